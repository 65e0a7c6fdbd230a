/*
 * Draws the scene into a recorder that turns each renderer call into a line of text, then compares
 * the lines. The lines give boxes in scene coordinates, image parts as fractions of the whole
 * image, and colours after inheritance. Image files carry little more than their size, which is
 * enough because the recorder decodes nothing. The recorder also refuses certain images and
 * shaders, to show how the director deals with a renderer that throws.
 */
#include <fmt/format.h>

#include "base/utf8.h"
#include "engine/engine_test.h"
#include "engine/shapes.h"
#include "engine/sprite.h"
#include "engine/widgets/bars.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"

namespace tormelix::engine {
namespace {

// Writes down what it is asked to draw.
class Recorder : public Renderer {
 public:
  std::shared_ptr<const LoadedImage> LoadImage(const std::string& file) override {
    // Plays a file whose header reads well but whose picture cannot be loaded.
    Assert(!file.ends_with("corrupt.png"), file + " is corrupt");
    // Kept in the list, so that its length tells how many loads were asked for.
    return loaded.emplace_back(std::make_shared<LoadedImage>());
  }
  void DrawImage(const LoadedImage&, const ImageRegion& part, const Quad& quad, const Paint& paint) override {
    Assert(!paint.shader, "the shader does not compile");
    calls.push_back(fmt::format("{} from {},{}..{},{}", describe(quad), part.left, part.top, part.right, part.bottom));
  }
  void DrawSolid(const Quad& quad, Color color) override {
    calls.push_back(fmt::format("{} in {},{},{},{}", describe(quad), color.r, color.g, color.b, color.a));
  }
  void DrawText(std::span<const PlacedGlyph> glyphs, const Transform&, const TextPaint&) override {
    std::u32string text;
    for (size_t i = 0; i < glyphs.size(); ++i) {
      // The y axis points up, so a glyph lower than the one before it starts a new line. An empty
      // line leaves no mark.
      if (i > 0 && glyphs[i].y < glyphs[i - 1].y) text += U'/';
      text += glyphs[i].character;
    }
    calls.push_back(EncodeUtf8(text));
  }
  void PushClip(const Rect&) override { calls.push_back("clip"); }
  void PopClip() override { calls.push_back("unclip"); }
  void BeginStencil(bool inverted) override { calls.push_back(inverted ? "hole" : "stencil"); }
  void EndStencil() override { calls.push_back("through"); }
  void PopStencil() override { calls.push_back("whole"); }

  std::vector<std::string> calls;
  std::vector<std::shared_ptr<const LoadedImage>> loaded;

 private:
  static std::string describe(const Quad& quad) {
    // Two opposite corners describe an upright box fully; a turned one could not be told from
    // them.
    return fmt::format("{},{}..{},{}", quad.corners[0].x, quad.corners[0].y, quad.corners[2].x, quad.corners[2].y);
  }
};

class DrawingTest : public EngineTest {
 protected:
  std::vector<std::string> Drawn() {
    // A fresh recorder starts with no calls, so the result covers just this one drawing.
    Recorder recorder;
    director_.Draw(recorder);
    return recorder.calls;
  }

  Resources& resources_ = director_.GetResources();
};

TEST_F(DrawingTest, DrawsBackToFrontWithInheritedColourInsideClips) {
  Panel& panel = AddBox<Panel>(*scene_, {10, 10, 50, 50});
  panel.SetFill(kWhite);
  panel.SetClipping(true);
  panel.SetColor({255, 0, 255});
  panel.SetOpacity(51);
  const auto square = [&](double side) {
    const auto layer = director_.Make<ColorLayer>(Color{255, 255, 0});
    layer->SetSize({side, side});
    return layer;
  };
  // The first square is the stencil, cut out because of the true; the second is what gets drawn
  // through it.
  AddTo<StencilClip>(panel, square(1), true).AddChild(square(2));
  panel.AddChild(square(3), -1);
  AddTo<ColorLayer>(panel, kBlack).SetVisible(false);
  // The square at -1 comes before the panel's own fill. Yellow under the panel's magenta
  // multiplies to red with opacity 51, while the stencil shape keeps its own colour, as only its
  // outline counts. The invisible layer draws nothing.
  EXPECT_THAT(Drawn(),
              ElementsAre("clip", "10,10..13,13 in 255,0,0,51", "10,10..60,60 in 255,0,255,51", "hole",
                          "10,10..11,11 in 255,255,0,255", "through", "10,10..12,12 in 255,0,0,51", "whole", "unclip"));
}

TEST_F(DrawingTest, SlicesKeepTheirBordersAndPlainBarsAreCutOff) {
  WriteImage("res/bar.png", 40, 10);
  ProgressBar& bar = AddBox<ProgressBar>(*scene_, {0, 0, 200, 10});
  bar.SetBarImage("bar.png");
  // Half of 200 is 100, and the plain image is cut at its half instead of being squeezed.
  bar.SetPercent(50);
  EXPECT_THAT(Drawn(), ElementsAre("0,0..100,10 from 0,0..0.5,1"));
  // Borders of 10 in an image 40 wide end at 0.25 and 0.75. They keep their 10 units on screen,
  // and the middle stretches from 10 to 90.
  bar.SetBarSlice({.left = 10, .right = 10});
  EXPECT_THAT(Drawn(), ElementsAre("0,0..10,10 from 0,0..0.25,1", "10,0..90,10 from 0.25,0..0.75,1",
                                   "90,0..100,10 from 0.75,0..1,1"));
  // Now the bar is 10 wide, too narrow for both borders, so each is pressed into 5.
  bar.SetPercent(5);
  EXPECT_THAT(Drawn(), ElementsAre("0,0..5,10 from 0,0..0.25,1", "5,0..10,10 from 0.75,0..1,1"));
}

TEST_F(DrawingTest, LinesBreakBetweenWordsNeverBeforeClosingPunctuationNorBeforeALoneLastWord) {
  Label& label = AddTo<Label>(*scene_, "", 20);
  // At size 20 a line holds four Chinese characters; the height of 0 leaves it to the text.
  label.SetSize({80, 0});
  // A Latin letter or digit is 11 wide, so "1234" no longer fits after two Chinese characters and
  // moves down whole, while a word longer than a line is cut after seven letters. The full stop
  // may not start a line and takes the character before it along. A character broken off after two
  // of its three bytes shows one replacement mark per byte.
  const std::pair<std::string, std::string> kCases[] = {{"一二三四五", "一二三四/五"},
                                                        {"一二三四。五", "一二三/四。五"},
                                                        {"一二1234", "一二/1234"},
                                                        {"abcdefghi", "abcdefg/hi"},
                                                        {"一\n二", "一/二"},
                                                        {"a\xE4\xB8", "a��"},
                                                        {"一，二三四五", "一，/二三四五"},
                                                        {"一，二三四五六", "一，二三/四五六"},
                                                        {"一二三，四五", "一二三，/四五"}};
  for (const auto& [text, lines] : kCases) {
    label.SetText(text);
    EXPECT_THAT(Drawn(), ElementsAre(lines));
  }
  label.SetText("一\n\n二\n");
  // Four lines of 25: the empty one and the one after the last break count too.
  EXPECT_EQ(label.GetSize(), (Size{80, 100}));

  label.SetStyle({.font = {20}, .wrap = false, .shrink = true});
  label.SetText("一二三四五");
  // Five characters are 100 wide. Shrinking them to 80 takes the line height from 25 to 20 as
  // well.
  EXPECT_EQ(label.GetTextSize(), (Size{80, 20}));
}

TEST_F(DrawingTest, EverySpellingOfAPathIsOneTextureUntilNobodyHoldsIt) {
  WriteImage("res/publish/ui/a.png", 30, 20);
  Sprite& sprite = AddTo<Sprite>(*scene_, "ui/a.png");
  // A weak pointer watches the texture without keeping it alive.
  const std::weak_ptr texture = sprite.GetFrame().texture;
  resources_.PurgeUnused();
  for (const char* path : {"publish/ui/a.png", "res/publish/ui/a.png"})
    EXPECT_EQ(resources_.GetFrame(path).texture, texture.lock());
  EXPECT_EQ(sprite.GetSize(), (Size{30, 20}));
  // The scene held the last reference to the sprite, and the sprite held the texture, so the purge
  // can now drop it.
  sprite.RemoveFromParent();
  resources_.PurgeUnused();
  EXPECT_TRUE(texture.expired());

  WriteImage("patch/res/publish/ui/a.png", 60, 40);
  // The first path wins. The file is found in the patch although the name asked for begins with
  // the second path.
  resources_.SetSearchPaths({package_ / "patch/res/publish", "res/publish"});
  EXPECT_EQ(resources_.GetFrame("res/publish/ui/a.png").size, (Size{60, 40}));
}

// A check may look at what the screen draws before the screen is first drawn.
TEST_F(DrawingTest, ARendererThatOnlyLooksLeavesEachImageToTheScreensRenderer) {
  struct Looker : Recorder {
    bool OnlyLooks() const override { return true; }
  };
  WriteImage("res/a.png", 4, 4);
  AddTo<Sprite>(*scene_, "a.png");
  for (int look = 0; look < 2; ++look) {
    Looker looker;
    director_.Draw(looker);
    EXPECT_THAT(looker.calls, ElementsAre("-2,-2..2,2 from 0,0..1,1"));
    // The second look loads the image anew, so nothing was kept from the first.
    EXPECT_EQ(looker.loaded.size(), 1);
  }
  // The screen's renderer loads the image once, for itself, and keeps it.
  Recorder screen;
  director_.Draw(screen);
  director_.Draw(screen);
  EXPECT_EQ(screen.calls.size(), 2);
  EXPECT_EQ(screen.loaded.size(), 1);
}

TEST_F(DrawingTest, SheetsAndBitmapFontsCutUpTheirImage) {
  WriteImage("res/share/all.png", 40, 20);
  package_.Write("res/share/all.plist", R"({"image": "all.png", "frames": {"crit.png": [20, 0, 20, 10]}})");
  package_.Write("res/share/all.fnt", R"({"image": "all.png", "lineHeight": 20, "glyphs": {"7": [0, 0, 10, 20, 8]}})");
  resources_.LoadSheet("share/all.plist");
  // No node uses the sheet yet, but its frames must survive the purge.
  resources_.PurgeUnused();
  AddTo<Sprite>(*scene_, "crit.png");
  // The last number of a glyph is its advance, so two sevens make 16. The "?" has no glyph and
  // takes no room.
  EXPECT_EQ(AddTo<BitmapLabel>(*scene_, "7?7", "share/all.fnt").GetSize(), (Size{16, 20}));
  // The glyph is 10 wide on an advance of 8 and sits in its middle, which moves it one unit to the
  // left: -9 instead of -8.
  EXPECT_THAT(Drawn(), ElementsAre("-10,-5..10,5 from 0.5,0..1,0.5", "-9,-10..1,10 from 0,0..0.25,1",
                                   "-1,-10..9,10 from 0,0..0.25,1"));

  // The frame would end at 30 + 20 = 50 in an image 40 wide. It stands on the second line of the
  // file, which the message names.
  package_.Write("res/share/bad.plist", "{\"image\": \"all.png\",\n\"frames\": {\"x\": [30, 0, 20, 10]}}");
  EXPECT_THAT([&] { resources_.LoadSheet("share/bad.plist"); }, ThrowsMessage<Error>(HasSubstr("bad.plist:2")));
}

TEST_F(DrawingTest, BadImagesAreReportedOnceAndDrawNothing) {
  package_.Write("res/text.png", "no picture at all, only some words");
  WriteImage("res/corrupt.png", 8, 8);
  // The second round asks for the same three files with new sprites and a new recorder, and must
  // add no errors.
  for (int twice = 0; twice < 2; ++twice) {
    for (const char* path : {"gone.png", "text.png", "corrupt.png"}) AddTo<Sprite>(*scene_, path);
    EXPECT_THAT(Drawn(), IsEmpty());
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("gone.png"), HasSubstr("text.png"), HasSubstr("corrupt.png")));
}

TEST_F(DrawingTest, WhatTheRendererThrowsIsLogged) {
  WriteImage("res/a.png", 4, 4);
  AddTo<Sprite>(*scene_, "a.png").SetShader(std::make_shared<Shader>());
  // The recorder throws on any shader. The error ends up in the log and does not leave Draw.
  Drawn();
  EXPECT_THAT(TakeErrors(), ElementsAre("the shader does not compile"));
}

TEST_F(DrawingTest, TheStatisticsAverageTheFramesAndLieOverTheScene) {
  AddTo<Polygon>(*scene_, std::vector<Vec2>{{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  director_.SetStatsVisible(true);
  for (const double seconds : {0.125, 0.25, 0.125}) director_.ReportFrame(seconds, 7);
  // Three frames in half a second make 6.0. The polygon is drawn as two triangles, whose third
  // corners are 4,4 and 0,4.
  EXPECT_THAT(Drawn(), ElementsAre(HasSubstr("0,0..4,4"), HasSubstr("0,0..0,4"), "6.0fps7draws3nodes"));
  director_.SetStatsVisible(false);
  director_.ReportFrame(1, 7);
  EXPECT_EQ(Drawn().size(), 2);
}

}  // namespace
}  // namespace tormelix::engine
