/*
 * Draws small scenes off screen and checks single pixels of the result. The fixture begins a
 * frame, a test issues its draws, and At ends the frame and reads a colour back. Expected colours
 * follow from blending arithmetic, so most scenes lay plain red, green and blue over each other. A
 * test that wants a second picture has to begin another frame itself. ShelfPacker is tested on its
 * own, without a screen.
 */
#include "backend/gl/gl_renderer.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "backend/gl/shelf_packer.h"
#include "backend/screen.h"
#include "backend/typeface.h"
#include "base/package.h"
#include "support/temp_dir.h"

namespace tormelix::backend {
namespace {

using engine::Color;
using engine::Quad;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

MATCHER_P(Is, color, fmt::format("is near {},{},{}", color.r, color.g, color.b)) {
  // Allows 2 steps per channel for rounding in the blending; alpha is not compared.
  return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

// A world of 100 by 100 units, on twice as many pixels.
class GlRendererTest : public testing::Test {
 protected:
  GlRendererTest() { renderer.BeginFrame(screen.GetWindow().GetViewport(), {100, 100}); }

  static Quad Box(double x, double y, double width, double height) { return Quad::Of({x, y, width, height}, {}); }

  static engine::Shader Look(const std::string& type, std::array<float, 4> param) {
    const std::string folder = PackageDir() + "/res/shader/";
    return {folder + "normal.vsh", folder + type + ".fsh", {{"param", param}}};
  }

  std::shared_ptr<const engine::LoadedImage> Load(const Bitmap& bitmap) {
    SavePng(bitmap, folder / "image.png");
    return renderer.LoadImage(folder / "image.png");
  }

  Color At(double x, double y) {
    renderer.EndFrame();
    // World y grows upwards while bitmap rows count from the top, and a unit is two pixels: (5, 5)
    // is read at column 10, row 199 - 10 = 189.
    return renderer.ReadPixels().At(static_cast<int>(2 * x), 199 - static_cast<int>(2 * y));
  }

  TempDir folder;
  Typeface typeface;
  Screen screen{{200, 200}, Window::Kind::OffScreen, typeface};
  // Refers into screen, so it has to be declared after it.
  GlRenderer& renderer = screen.GetRenderer();
};

TEST_F(GlRendererTest, PicturesBlendsLooksAndTextShareOneCall) {
  const auto red = Load({4, 4, kRed});
  const auto faintGreen = Load({4, 4, {0, 255, 0, 128}});
  const auto grey = Look("warrior", {1, 0, 0, 0}), turned = Look("warrior", {0, 120, 0, 0}), plain = Look("normal", {});
  renderer.DrawSolid(Box(0, 0, 100, 100), kBlue);
  // Alpha 128 of 255 over blue gives green 128 and leaves blue 255 - 128 = 127.
  renderer.DrawImage(*faintGreen, {}, Box(0, 0, 10, 10), {});
  renderer.DrawImage(*red, {}, Box(10, 0, 10, 10), {.blend = engine::Blend::Add});
  // Red turned grey keeps its luma weight, 0.299 * 255, or about 76 in each channel.
  renderer.DrawImage(*red, {}, Box(20, 0, 10, 10), {.shader = &grey});
  // A hue turn of 120 degrees takes red to green.
  renderer.DrawImage(*red, {}, Box(30, 0, 10, 10), {.shader = &turned});
  // The colour's alpha of 64 leaves 255 - 64 = 191 of the blue below.
  renderer.DrawImage(*red, {}, Box(40, 0, 10, 10), {.color = {255, 255, 255, 64}, .shader = &plain});
  renderer.PushClip({0, 40, 100, 60});
  const engine::PlacedGlyph square{U'■', 0, 0};
  renderer.DrawText({&square, 1}, {.tx = 20, .ty = 50}, {{40}, kGreen, 4, kRed});
  renderer.PopClip();

  EXPECT_THAT(At(5, 5), Is(Color{0, 128, 127}));
  EXPECT_THAT(At(19.5, 0), Is(Color{255, 0, 255})) << "a neighbour in the atlas must not bleed into the corner";
  EXPECT_THAT(At(25, 5), Is(Color{76, 76, 76}));
  EXPECT_THAT(At(35, 5), Is(kGreen));
  EXPECT_THAT(At(45, 5), Is(Color{64, 0, 191}));
  EXPECT_THAT(At(40, 65), Is(kGreen));
  EXPECT_THAT(At(22, 65), Is(kRed));
  // Blend modes, shaders, the clip and the text must not split the batch. The count is read after
  // At has ended the frame.
  EXPECT_EQ(renderer.GetDrawCalls(), 1);
}

TEST_F(GlRendererTest, ImagesStandUprightAndAShardLosesItsCorners) {
  Bitmap backdrop(800, 800, kBlue);
  // The first 400 rows are the upper half of the picture, so green has to appear at the top, at y
  // = 90.
  std::fill_n(backdrop.pixels.begin(), 800 * 400, kGreen);
  const auto large = Load(backdrop), red = Load({4, 4, kRed});
  const auto shard = Look("item", {0, 0.8f, 0, 0});
  renderer.DrawImage(*large, {}, Box(0, 0, 100, 100), {});
  renderer.DrawImage(*red, {}, Box(0, 0, 40, 40), {.shader = &shard});
  renderer.DrawImage(*red, {}, Box(50, 0, 10, 10), {.grey = true});

  EXPECT_THAT(At(50, 90), Is(kGreen));
  // The corner of the shard is cut away and shows the backdrop's blue lower half, while the middle
  // of its edge stays red.
  EXPECT_THAT(At(1, 1), Is(kBlue));
  EXPECT_THAT(At(20, 1), Is(kRed));
  EXPECT_THAT(At(55, 5), Is(Color{76, 76, 76}));
}

TEST_F(GlRendererTest, ClipsAndStencilsNest) {
  const Quad all = Box(0, 0, 100, 100);
  const auto clear = Load({4, 4, engine::kClear});
  renderer.PushClip({0, 0, 90, 100});
  // Nested clips intersect: what follows is limited to x below 90 and y below 80.
  renderer.PushClip({0, 0, 100, 80});
  renderer.BeginStencil(/*inverted=*/true);
  renderer.DrawSolid(Box(40, 0, 20, 100), kBlue);
  // A fully transparent picture must add nothing to the stencil. If it counted, the inverted
  // stencil would shut out the whole area.
  renderer.DrawImage(*clear, {}, all, {});
  renderer.EndStencil();
  renderer.DrawSolid(all, kRed);
  // The second stencil works within the first: green appears below y = 20, but not between x = 40
  // and 60.
  renderer.BeginStencil(/*inverted=*/false);
  renderer.DrawSolid(Box(0, 0, 100, 20), kBlue);
  renderer.EndStencil();
  renderer.DrawSolid(all, kGreen);
  renderer.PopStencil();
  renderer.PopStencil();
  renderer.PopClip();
  // With both stencils and the inner clip gone, the strip crosses x = 50 again and is cut just at
  // x = 90.
  renderer.DrawSolid(Box(0, 90, 100, 10), kBlue);
  renderer.PopClip();

  EXPECT_THAT(At(10, 50), Is(kRed));
  EXPECT_THAT(At(10, 10), Is(kGreen));
  EXPECT_THAT(At(50, 95), Is(kBlue));
  // In order: the hole of the first stencil, the same hole inside the second, right of the outer
  // clip, above the inner clip but below the strip, and the strip's end beyond the outer clip.
  for (const auto& [x, y] : {std::pair{50, 50}, {50, 10}, {95, 50}, {10, 85}, {95, 95}}) {
    EXPECT_THAT(At(x, y), Is(engine::kBlack)) << x << "," << y;
  }
}

TEST_F(GlRendererTest, EveryLookCompilesAndShowsItsPicture) {
  const auto picture = Load({4, 4, {200, 160, 120}});
  for (const auto& file : std::filesystem::directory_iterator(PackageDir() + "/res/shader")) {
    if (file.path().extension() != ".fsh") continue;
    const engine::Shader look = Look(file.path().stem(), {});
    // At ends the frame, so each look needs one of its own.
    renderer.BeginFrame(screen.GetWindow().GetViewport(), {100, 100});
    renderer.DrawImage(*picture, {}, Box(0, 0, 100, 100), {.shader = &look});
    EXPECT_THAT(At(50, 50), testing::Not(Is(engine::kBlack))) << file.path();
  }
}

TEST_F(GlRendererTest, BrokenFilesAreNamed) {
  folder.Write("cut.png", "\x89PNG\r\n");
  EXPECT_THAT([&] { renderer.LoadImage(folder / "cut.png"); }, ThrowsMessage<Error>(HasSubstr("cut.png")));
  EXPECT_THAT([&] { Typeface(folder.Path()); }, ThrowsMessage<Error>(HasSubstr("install fonts-noto-cjk")));

  folder.Write("bad.fsh", "vec4 look(vec4 texel) {\n  return nothing;\n}");
  engine::Shader broken = Look("normal", {});
  broken.fragmentFile = folder / "bad.fsh";
  const auto red = Load({4, 4, kRed});
  const auto draw = [&] { renderer.DrawImage(*red, {}, Box(0, 0, 10, 10), {.shader = &broken}); };
  // The undeclared name stands on the second line of the file, and the message has to give that
  // line.
  EXPECT_THAT(draw, ThrowsMessage<Error>(HasSubstr("bad.fsh: 0:2")));
  // The error is thrown once; from then on the picture is drawn without the broken look, in its
  // plain red.
  draw();
  EXPECT_THAT(At(5, 5), Is(kRed));
}

TEST(ShelfPackerTest, BoxesNeverOverlapAndAllRoomComesBack) {
  constexpr PixelBox kPage{0, 0, 256, 256};
  ShelfPacker packer(kPage.width);
  // A fixed seed makes each run take the same boxes.
  std::mt19937 random(1);
  std::vector<PixelBox> taken;
  for (int round = 0; round < 2000; ++round) {
    const int width = 1 + random() % 60, height = 1 + random() % 60;
    if (const auto box = packer.Take(width, height)) {
      ASSERT_EQ(box->Intersection(kPage), *box);
      for (const PixelBox& other : taken) {
        // Boxes may touch, so an intersection may have a width or a height, but no area.
        const PixelBox shared = box->Intersection(other);
        ASSERT_EQ(shared.width * shared.height, 0);
      }
      taken.push_back(*box);
    } else {
      // Swapping the chosen box to the end lets it be removed without moving the others. Boxes are
      // at most 60 wide and high, so one is refused only when others are taken, and the modulo is
      // never by zero.
      std::swap(taken[random() % taken.size()], taken.back());
      packer.GiveBack(taken.back());
      taken.pop_back();
    }
  }
  for (const PixelBox& box : taken) packer.GiveBack(box);
  // The whole page fits only if the returned boxes have merged back into one free area.
  EXPECT_EQ(packer.Take(256, 256), kPage);
}

}  // namespace
}  // namespace tormelix::backend
