/*
 * Plays small skeletons step by step and checks their bone positions, events, drawn pictures and
 * hit tests, as well as the messages for broken files. The fixture shows one figure as the scene,
 * steps the director by hand and records events and draw calls. The first step of a play shows
 * frame 0, and later steps advance it, so step counts are one higher than the distance covered.
 * Expected positions come from the keys in the figure's JSON, added to each bone's own offset.
 */
#include "engine/skeleton.h"

#include <gmock/gmock.h>

#include "base/package.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "support/temp_dir.h"

namespace tormelix::engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Event = Skeleton::Event;

// "swing" names no scale and moves half a frame a step, while "idle" has a scale of 1 and moves a
// whole one. With a duration of 11 the last frame is 10, which "swing" reaches on its 21st step.
// The "in" easing squares the progress, so the hand's x at frame t of "idle" is 20 + 16 * (t /
// 4)^2.
constexpr std::string_view kFigure = R"({
  "bones": [
    {"name": "body", "y": 10, "z": 1, "images": [{"file": "ui/common/star_on.png", "anchorY": 0}]},
    {"name": "hand", "parent": "body", "x": 20},
    {"name": "flash", "parent": "hand", "x": 500, "opacity": 0, "additive": true, "color": "#7defff",
     "images": [{"file": "ui/common/lock.png"}]}],
  "animations": {
    "swing": {"duration": 11, "bones": {"body": {"rotation": [[0, 0], [10, 90]]},
                                        "flash": {"opacity": [[0, 1]], "image": [[0, -1], [10, 0]]}}},
    "idle": {"duration": 4, "scale": 1, "loop": true, "bones": {"hand": {"x": [[0, 0, "in"], [4, 16]]}}}}})";

// Stands in for the screen: it keeps the bare file name of each picture drawn, with marks for how
// it was painted, and ignores the other calls.
struct PictureLog : Renderer {
  struct File : LoadedImage {
    std::string name;
  };

  std::shared_ptr<const LoadedImage> LoadImage(const std::string& path) override {
    const auto file = std::make_shared<File>();
    // For a path without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is
    // kept.
    file->name = path.substr(path.rfind('/') + 1);
    return file;
  }
  void DrawImage(const LoadedImage& image, const ImageRegion&, const Quad&, const Paint& paint) override {
    // A picture drawn with a shader is marked "~", one tinted "*".
    const bool tinted = paint.color.r != 255 || paint.color.g != 255 || paint.color.b != 255;
    // The cast holds because the images drawn to this renderer come from its own LoadImage. A
    // leading "+" marks additive blending.
    drawn.push_back((paint.blend == Blend::Add ? "+" : "") + static_cast<const File&>(image).name +
                    (paint.shader ? "~" : "") + (tinted ? "*" : ""));
  }
  void DrawSolid(const Quad&, Color) override {}
  void DrawText(std::span<const PlacedGlyph>, const Transform&, const TextPaint&) override {}
  void PushClip(const Rect&) override {}
  void PopClip() override {}
  void BeginStencil(bool) override {}
  void EndStencil() override {}
  void PopStencil() override {}

  std::vector<std::string> drawn;
};

class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    director.GetStage().Replace(figure);
    // The replaced scene shows only after a step. It is taken before the handler is set, so tests
    // count steps and events from a figure already on stage.
    director.Step();
    figure->SetEventHandler([this](Event event) { events.push_back(event); });
  }

  std::shared_ptr<const SkeletonData> Load(std::string_view text) {
    package.Write("res/figure.json", text);
    return SkeletonData::Load(director.GetResources(), "figure.json");
  }

  void Steps(int count) {
    while (count-- > 0) director.Step();
  }

  void ExpectHandAt(double x, double y) {
    EXPECT_NEAR(figure->GetBonePosition("hand")->x, x, 1e-9);
    EXPECT_NEAR(figure->GetBonePosition("hand")->y, y, 1e-9);
  }

  std::vector<std::string> Drawn() {
    director.Draw(log);
    // Handing the list over empties it, so each call returns the pictures of a single draw.
    return std::exchange(log.drawn, {});
  }

  TempDir package;
  Headless devices;
  PictureLog log;
  // The order of these members matters: the director needs the package and the devices, and the
  // figure below needs the director. The temporary package receives the JSON, while pictures such
  // as those in ui/common come from the other root.
  Director director{devices.AsPlatform({package.Path(), PackageRoots().back()})};
  std::shared_ptr<Skeleton> figure = director.Make<Skeleton>(Load(kFigure));
  std::vector<Event> events;
};

TEST_F(SkeletonTest, APlayEndsOnceOnItsLastFrameAndWaitsWhilePaused) {
  figure->Play("swing");
  // Twenty steps reach frame 9.5, one short of the end. The paused steps must not count, so the
  // next one completes the play.
  Steps(20);
  figure->SetPaused(true);
  Steps(5);
  EXPECT_THAT(events, ElementsAre(Event::Began));
  figure->SetPaused(false);
  Steps(1);
  EXPECT_THAT(events, ElementsAre(Event::Began, Event::Completed));
  Steps(30);
  EXPECT_EQ(events.size(), 2u);
  // The body has turned 90 degrees clockwise, so the hand's offset of (20, 0) becomes (0, -20)
  // from the body at y 10.
  ExpectHandAt(0, -10);
  EXPECT_FALSE(figure->GetBonePosition("tail"));
}

TEST_F(SkeletonTest, LoopsEaseBlendAndHold) {
  figure->Play("idle");
  Steps(7);
  EXPECT_THAT(events, ElementsAre(Event::Began));
  // Seven steps show frames 0 to 6, and 6 loops to 2, where the hand is at 20 + 16 / 4 = 24.
  // Looping sends no event of its own.
  ExpectHandAt(24, 10);

  figure->Play("idle", {.blendFrames = 2});
  Steps(2);
  // The second step shows frame 1 of the new play, at 21, halfway through the blend from 24.
  ExpectHandAt((24 + 21) / 2.0, 10);

  figure->GoToFrame(3);
  Steps(10);
  // Going to a frame also stops the play: ten steps later the hand is still at 20 + 16 * 9 / 16 =
  // 29.
  ExpectHandAt(29, 10);
}

// A loop that nobody looks at rests, and catches up on just the steps that it would have taken.
TEST_F(SkeletonTest, AnUnwatchedLoopKeepsItsTimeThroughPausesSpeedsAndAbsences) {
  figure->Play("idle");
  Steps(3);  // It begins, then shows frames 1 and 2.
  figure->SetPaused(true);
  Steps(5);
  figure->SetPaused(false);
  director.SetTimeScale(0.5);
  Steps(3);  // 3.5
  director.SetTimeScale(2);
  Steps(1);  // 5.5, which loops to 1.5.
  director.GetStage().Replace(director.Make());
  Steps(4);  // The first still steps the figure, to 3.5, before the other scene shows.
  director.SetTimeScale(1);
  director.GetStage().Replace(figure);
  Steps(2);  // 4.5, which loops to 0.5.
  EXPECT_EQ(figure->GetFrame(), 0.5);
  EXPECT_THAT(events, ElementsAre(Event::Began));
}

// A stopped loop is caught up only when it is looked at, and then only to the step on which it stopped.
TEST_F(SkeletonTest, AStoppedLoopHoldsWhereItStoppedAndABlendStartsThere) {
  figure->Play("idle");
  director.SetTimeScale(0.5);
  Steps(4);  // It begins, then shows 0.5, 1 and 1.5.
  figure->StopPlaying();
  Steps(6);
  director.SetTimeScale(1);
  EXPECT_EQ(figure->GetFrame(), 1.5);

  figure->Play("idle", {.blendFrames = 2});
  Steps(2);  // Halfway from frame 1.5 of the hand's eased move to frame 1.
  // At frame 1.5 the hand is at 20 + 16 * 0.140625 = 22.25, and at frame 1 it is at 21.
  ExpectHandAt((22.25 + 21) / 2, 10);
}

TEST_F(SkeletonTest, AHandlerMayStartTheNextPlay) {
  figure->SetEventHandler([this](Event event) {
    if (event != Event::Completed) return;
    // The handler is taken away while it is running, and the play it starts must not be lost when
    // the old one ends.
    figure->SetEventHandler(nullptr);
    figure->Play("idle");
  });
  figure->Play("swing");
  Steps(24);
  // "swing" completes on step 21, so steps 22 to 24 show frames 0, 1 and 2 of "idle".
  EXPECT_EQ(figure->GetFrame(), 2);
}

TEST_F(SkeletonTest, ShowsTheKeyedAndReplacedPicturesInOrder) {
  const Size star = director.GetResources().GetFrame("ui/common/star_on.png").size;
  EXPECT_EQ(figure->GetBox(), (Rect{-star.width / 2, 10, star.width, star.height})) << "the hidden flash is left out";
  figure->Play("swing");
  figure->GoToFrame(9.5);
  // The image key of -1 hides the flash until frame 10, as keys for images switch and don't blend.
  EXPECT_THAT(Drawn(), ElementsAre("star_on.png"));
  figure->GoToFrame(10);
  figure->SetBoneImage("body", "ui/common/tick.png");
  // The flash has the lower z and so is drawn first, before the body.
  EXPECT_THAT(Drawn(), ElementsAre("+lock.png*", "tick.png"));
}

// A mark such as a unit's side keeps its own colours on a recoloured figure, and on a bone of a colour of its own.
TEST_F(SkeletonTest, APictureOfItsOwnColoursIgnoresTheFiguresShaderAndTint) {
  figure->SetShader(std::make_shared<Shader>());
  figure->SetColor({200, 120, 120});
  figure->Play("swing");
  figure->GoToFrame(10);
  EXPECT_THAT(Drawn(), ElementsAre("+lock.png~*", "star_on.png~*"));
  figure->SetBoneImage("body", "ui/common/tick.png", Skeleton::ImagePaint::Own);
  figure->SetBoneImage("flash", "ui/common/tick.png", Skeleton::ImagePaint::Own);
  // Own paint also drops the bone's colour from the file, but the additive blending stays.
  EXPECT_THAT(Drawn(), ElementsAre("+tick.png", "tick.png"));
  figure->SetBoneImage("body", "ui/common/tick.png");
  figure->SetBoneImage("flash", "ui/common/tick.png");
  EXPECT_THAT(Drawn(), ElementsAre("+tick.png~*", "tick.png~*"));
}

// A door whose picture is opaque in its top left quarter only, and a veil beside it that fades with it.
TEST_F(SkeletonTest, IsDrawnWhereThePictureOfItsPoseIsOpaqueEnough) {
  // A zero byte written inside a literal would end the text when it is joined to a string, so the
  // zeros are made apart. The picture gets a width and height of 2 here, and its alpha comes from
  // the reader below.
  const std::string zeros(3, '\0');
  package.Write("res/door.png", "\x89PNG\r\n\x1A\n" + zeros + "\rIHDR" + zeros + '\2' + zeros + '\2');
  director.GetResources().SetAlphaReader([](const std::string&) {
    return std::optional<AlphaMask>(AlphaMask{.width = 2, .height = 2, .alpha = {255, 0, 0, 0}});
  });
  const auto door = director.Make<Skeleton>(Load(R"({
    "bones": [{"name": "door", "images": [{"file": "door.png"}]},
              {"name": "veil", "parent": "door", "x": 10, "images": [{"file": "door.png"}]}],
    "animations": {"fade": {"duration": 3, "bones": {"door": {"opacity": [[0, 1], [2, 0.2]]}}}}})"));
  director.GetStage().Replace(door);
  door->SetPosition({300, 200});
  door->SetScale(10);
  // Scaled by 10, the door covers 290 to 310 by 190 to 210, so its top left quarter holds (295,
  // 205). The veil's offset of 10 becomes 100 and centres it at 400.
  const struct {
    const char* where;
    Vec2 point;
    bool drawn;
  } cases[] = {
      {"the opaque quarter", {295, 205}, true},           {"the clear quarter below it", {295, 195}, false},
      {"the clear quarter beside it", {305, 205}, false}, {"out of the box", {289, 205}, false},
      {"the veil's opaque quarter", {395, 205}, true},
  };
  for (const auto& looked : cases) {
    EXPECT_EQ(door->IsDrawnAt(looked.point, 0.5), looked.drawn) << looked.where;
  }
  door->Play("fade");
  door->GoToFrame(2);
  // The opacity scales the alpha before it is compared: 1 * 0.2 fails a threshold of 0.5 but
  // passes 0.1.
  EXPECT_FALSE(door->IsDrawnAt({295, 205}, 0.5)) << "faded to a fifth";
  EXPECT_FALSE(door->IsDrawnAt({395, 205}, 0.5)) << "faded with the bone it hangs on";
  EXPECT_TRUE(door->IsDrawnAt({395, 205}, 0.1));
}

TEST_F(SkeletonTest, ABrokenFileIsNamedWithThePlace) {
  // Bones are counted from 1 in messages. The file with unordered keys declares no bones at all,
  // so the order of keys has to be reported before the unknown bone.
  const std::pair<std::string, std::string> cases[] = {
      {"{\n\"bones\": [", "figure.json:2"},
      {R"({"bones": [{"name": "a", "parent": "a"}]})", "figure.json: bones.a.parent"},
      {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "two bones"},
      {R"({"bones": [{"name": "a", "color": "red"}]})", "bones.1.color"},
      {R"({"animations": {"run": {}}})", "animations.run: duration"},
      {R"({"animations": {"run": {"duration": 1, "bones": {"leg": {}}}}})", "no bone \"leg\""},
      {R"({"animations": {"run": {"duration": 1, "bones": {"a": {"x": [[2, 0], [1, 0]]}}}}})", "a.x: keys are out"},
      {R"({"bones": [{"name": "a"}], "animations": {"run": {"duration": 1, "bones": {"a": {"image": [[0, 0]]}}}}})",
       "has no image 0"},
  };
  for (const auto& broken : cases) {
    EXPECT_THAT([&] { Load(broken.first); }, testing::ThrowsMessage<Error>(HasSubstr(broken.second)));
  }
  EXPECT_THAT([&] { figure->Play("fly"); }, testing::ThrowsMessage<Error>(HasSubstr("figure.json has no animation")));
}

}  // namespace
}  // namespace tormelix::engine
