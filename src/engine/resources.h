// Where the game's files are found and its images cached.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform.h"
#include "engine/texture.h"

namespace tormelix::engine {

// Finds the game's files and caches its images, sheets and bitmap fonts. A picture that is missing or broken is
// reported to the error log, once, and comes back empty.
class Resources {
 public:
  using ErrorLog = std::function<void(const std::string& message)>;

  Resources(std::vector<std::string> packageRoots, ErrorLog log);

  // "res/publish/ui/a.png", "publish/ui/a.png" and "ui/a.png" all have the key "ui/a.png".
  static std::string_view KeyOf(std::string_view path);

  // Folders are searched in the order given, a relative one under each package root. At first they are "res" and
  // "res/publish".
  void SetSearchPaths(std::vector<std::string> folders);
  // The full path of a file, if it exists.
  std::optional<std::string> Locate(std::string_view path);
  bool Exists(std::string_view path) { return Locate(path).has_value(); }
  // Throws if the file cannot be read.
  std::string Read(std::string_view path);

  // The picture of that name in a loaded sheet, or else the whole image file at that path. An empty name gives an
  // empty frame and no error.
  Frame GetFrame(std::string_view name);

  // Makes the pictures of a sheet known to GetFrame. The file is JSON, its image lies beside it, and boxes count from
  // the top left: {"image": "a.png", "frames": {"name.png": [x, y, width, height]}}. Throws if it is broken.
  // The sheet's image stays loaded while the result is held.
  std::shared_ptr<const Texture> LoadSheet(std::string_view path);

  // The file is like a sheet: {"image": "a.png", "lineHeight": 40, "glyphs": {"7": [x, y, width, height, advance]}}.
  // The advance defaults to the width. Throws if the file is broken.
  std::shared_ptr<const BitmapFont> GetBitmapFont(std::string_view path);

  // The opacity of an image file; null when there is no reader, or it cannot read the file. Read once, and kept.
  void SetAlphaReader(AlphaReader reader) { readAlpha_ = std::move(reader); }
  std::shared_ptr<const AlphaMask> GetAlphaMask(const std::string& file);
  // The opacity of a frame at a point given in fractions of its size from its lower left, clamped to the frame; none
  // when its file's opacity cannot be read.
  std::optional<uint8_t> GetAlphaAt(const Frame& frame, Vec2 share);
  // Whether the frame, drawn at that opacity, is at least `leastOpacity` opaque at such a point; both are fractions of
  // full opacity. The one rule by which a touch tells a picture from what lies around it: a frame whose opacity cannot
  // be read counts as opaque everywhere.
  bool IsOpaqueAt(const Frame& frame, Vec2 share, double opacity, double leastOpacity);

  // Lets go of the textures and fonts that no node holds. They are loaded again when next asked for.
  void PurgeUnused();
  // Logs the images that turned out to be broken when they were drawn.
  void ReportDrawingProblems();
  // One line for each cached texture, and a total.
  std::string DescribeTextures() const;

 private:
  struct SheetFrame {
    std::string image;
    Rect box;
  };
  template <class T>
  using Cache = std::map<std::string, T, std::less<>>;

  std::optional<std::string> search(std::string_view key) const;
  Frame wholeImage(std::string_view path);
  void reportOnce(const std::string& message);

  std::vector<std::string> packageRoots_;
  std::vector<std::string> searchPaths_{"res", "res/publish"};
  ErrorLog log_;
  std::set<std::string> reported_;
  std::shared_ptr<Texture::Problems> drawingProblems_ = std::make_shared<Texture::Problems>();
  Cache<std::string> located_;
  Cache<std::shared_ptr<const Texture>> textures_;
  Cache<std::string> sheetImages_;
  Cache<SheetFrame> sheetFrames_;
  Cache<std::shared_ptr<const BitmapFont>> bitmapFonts_;
  AlphaReader readAlpha_;
  Cache<std::shared_ptr<const AlphaMask>> alphaMasks_;
};

}  // namespace tormelix::engine
