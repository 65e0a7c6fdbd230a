/*
 * Turns the paths and names the game uses into files, textures, sheet frames, bitmap fonts and
 * opacity masks, and caches them. A path is reduced to a key, which the search paths and package
 * roots resolve to a full path; the caches of textures, sheets and fonts use the same key.
 * GetFrame answers from the frames that LoadSheet has registered before it tries an image file, so
 * a sheet must be loaded before its frames can be asked for. A missing image is logged once and
 * gives an empty frame, while a broken sheet or font fails with its path and line.
 */
#include "engine/resources.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <utility>

#include "base/error.h"
#include "base/json.h"
#include "base/utf8.h"

namespace tormelix::engine {
namespace {

namespace fs = std::filesystem;

// The size stands at a fixed place near the start of the file, so nothing need be decoded.
std::optional<Size> readPngSize(const std::string& file) {
  // The explicit length keeps the zero bytes, at which a plain literal would end. Width and height
  // follow these 16 bytes, four bytes each.
  constexpr std::string_view kSignature{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
  std::array<char, kSignature.size() + 8> header{};
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(header.data(), header.size()) || std::string_view(header.data(), kSignature.size()) != kSignature)
    return {};
  const auto bigEndianAt = [&](size_t offset) {
    double number = 0;
    // Bytes 0, 0, 5, 0 give 5 * 256 = 1280. Without the cast, a byte above 127 could count as
    // negative.
    for (const char byte : std::span(header).subspan(offset, 4))
      number = number * 256 + static_cast<unsigned char>(byte);
    return number;
  };
  const Size size{bigEndianAt(kSignature.size()), bigEndianAt(kSignature.size() + 4)};
  if (size.width == 0 || size.height == 0) return {};
  return size;
}

// The description of a sheet or a bitmap font: an image, and named boxes in it.
class SheetFile {
 public:
  SheetFile(std::string_view path, std::string_view text) : path_(path), root_(JSON::Decode(text, path)) {}

  // The image is named relative to its sheet: "ui/a.json" with image "b.png" gives "ui/b.png",
  // which still has to be located.
  std::string ImagePath() const {
    return fs::path(path_).replace_filename(Field("image", &Value::IsString).AsString()).string();
  }

  const Value& Field(std::string_view key, bool (Value::*isRightKind)() const) const {
    const Value* field = root_.Find(key);
    if (!field || !(field->*isRightKind)())
      fail(field ? *field : root_, fmt::format("\"{}\" is missing or wrong", key));
    return *field;
  }

  // More than four numbers are allowed, because a glyph may add its advance as a fifth. With an
  // empty image there is no size to check against, so the box is taken as it stands.
  Rect Box(const Value& entry, const Frame& image) const {
    if (!entry.IsArray() || entry.AsArray().size() < 4 || !std::ranges::all_of(entry.AsArray(), &Value::IsNumber)) {
      fail(entry, "expected [x, y, width, height]");
    }
    const Value::Array& numbers = entry.AsArray();
    const Rect box{numbers[0].AsNumber(), numbers[1].AsNumber(), numbers[2].AsNumber(), numbers[3].AsNumber()};
    const Rect whole = Rect::Of(image.size);
    if (image && !(whole.Contains({box.x, box.y}) && whole.Contains({box.Right(), box.Top()}))) {
      fail(entry, "the box lies outside the image");
    }
    return box;
  }

  char32_t Character(const Value& key, const Value& entry) const {
    const std::u32string characters = DecodeUtf8(key.AsString());
    if (characters.size() != 1) fail(entry, "a glyph's key must be one character");
    return characters.front();
  }

 private:
  [[noreturn]] void fail(const Value& place, std::string_view problem) const {
    Fail(fmt::format("{}:{}: {}", path_, place.Line(), problem));
  }

  std::string path_;
  Value root_;
};

}  // namespace

Resources::Resources(std::vector<std::string> packageRoots, ErrorLog log)
    : packageRoots_(std::move(packageRoots)), log_(std::move(log)) {}

// Each prefix is tried once, in this order: "res/publish/a.png" becomes "a.png", but
// "publish/res/a.png" becomes "res/a.png". The result is a view into the argument and lives no
// longer than it.
std::string_view Resources::KeyOf(std::string_view path) {
  for (const std::string_view prefix : {"res/", "publish/"}) {
    if (path.starts_with(prefix)) path.remove_prefix(prefix.size());
  }
  return path;
}

// The same key may now lead to another file, so whatever was found by key is dropped. Sheet frames
// stay, since they hold only an image path and a box, and the path is located anew.
void Resources::SetSearchPaths(std::vector<std::string> folders) {
  searchPaths_ = std::move(folders);
  located_.clear();
  textures_.clear();
  bitmapFonts_.clear();
}

std::optional<std::string> Resources::Locate(std::string_view path) {
  const std::string_view key = KeyOf(path);
  if (const auto known = located_.find(key); known != located_.end()) return known->second;
  // A miss is not remembered: a download may yet bring the file.
  std::optional<std::string> file = search(key);
  if (file) located_.emplace(key, *file);
  return file;
}

std::optional<std::string> Resources::search(std::string_view key) const {
  // Folders rank above roots: with folders a, b and roots p, q the order is p/a, q/a, p/b, q/b.
  for (const std::string& folder : searchPaths_) {
    for (const std::string& root : packageRoots_) {
      // Joining an absolute path drops what came before it.
      const fs::path file = fs::path(root) / folder / key;
      // With an error code, a place that cannot be examined counts as a miss instead of throwing.
      std::error_code ignored;
      if (fs::is_regular_file(file, ignored)) return file.string();
    }
  }
  return {};
}

std::string Resources::Read(std::string_view path) {
  const std::optional<std::string> file = Locate(path);
  if (!file) Fail(fmt::format("missing file: {}", path));
  std::ifstream stream(*file, std::ios::binary);
  if (!stream) Fail(fmt::format("cannot read {}", *file));
  return {std::istreambuf_iterator<char>(stream), {}};
}

Frame Resources::GetFrame(std::string_view name) {
  if (name.empty()) return {};
  const auto inSheet = sheetFrames_.find(name);
  if (inSheet == sheetFrames_.end()) return wholeImage(name);
  return wholeImage(inSheet->second.image).Cropped(inSheet->second.box);
}

Frame Resources::wholeImage(std::string_view path) {
  auto cached = textures_.find(KeyOf(path));
  if (cached == textures_.end()) {
    const std::optional<std::string> file = Locate(path);
    const std::optional<Size> size = file ? readPngSize(*file) : std::nullopt;
    // A failure is not cached, so each later call tries the file again, though the log hears of it
    // once.
    if (!size) {
      reportOnce(file ? fmt::format("{}: not a PNG image", *file) : fmt::format("missing image: {}", KeyOf(path)));
      return {};
    }
    cached = textures_.emplace(KeyOf(path), std::make_shared<Texture>(*file, *size, drawingProblems_)).first;
  }
  return {.texture = cached->second, .size = cached->second->GetSize()};
}

// A null result is stored too, so the reader is asked only once for each file, even one it cannot
// read.
std::shared_ptr<const AlphaMask> Resources::GetAlphaMask(const std::string& file) {
  if (!readAlpha_) return nullptr;
  auto cached = alphaMasks_.find(file);
  if (cached == alphaMasks_.end()) {
    std::optional<AlphaMask> mask = readAlpha_(file);
    cached = alphaMasks_.emplace(file, mask ? std::make_shared<const AlphaMask>(std::move(*mask)) : nullptr).first;
  }
  return cached->second;
}

std::optional<uint8_t> Resources::GetAlphaAt(const Frame& frame, Vec2 share) {
  if (!frame) return std::nullopt;
  const std::shared_ptr<const AlphaMask> mask = GetAlphaMask(frame.texture->GetFile());
  if (!mask || mask->width <= 0 || mask->height <= 0) return std::nullopt;
  const ImageRegion& region = frame.region;
  const double u = region.left + (region.right - region.left) * std::clamp(share.x, 0.0, 1.0);
  // The share counts from the bottom left, but image rows count from the top, hence 1 - share.y.
  const double v = region.top + (region.bottom - region.top) * std::clamp(1 - share.y, 0.0, 1.0);
  // A share of 1 at the image's right edge gives u = 1, which is one past the last column: 100 of
  // 100 becomes 99.
  const int x = std::clamp(static_cast<int>(u * mask->width), 0, mask->width - 1);
  const int y = std::clamp(static_cast<int>(v * mask->height), 0, mask->height - 1);
  return mask->At(x, y);
}

bool Resources::IsOpaqueAt(const Frame& frame, Vec2 share, double opacity, double leastOpacity) {
  const std::optional<uint8_t> alpha = GetAlphaAt(frame, share);
  // Without a mask the point counts as opaque. Alpha 128 at opacity 0.5 gives 64, which passes a
  // least opacity of 0.2 (51) but not 0.3 (76.5).
  return !alpha || *alpha * opacity >= leastOpacity * 255;
}

std::shared_ptr<const Texture> Resources::LoadSheet(std::string_view path) {
  if (const auto known = sheetImages_.find(KeyOf(path)); known != sheetImages_.end()) {
    // The sheet is not read again, but its image may have been purged since, so it goes through
    // the cache.
    return wholeImage(known->second).texture;
  }
  const SheetFile sheet(path, Read(path));
  const std::string imagePath = sheet.ImagePath();
  const Frame image = wholeImage(imagePath);
  for (const auto& [name, entry] : sheet.Field("frames", &Value::IsMap).AsMap()) {
    // A name that an earlier sheet also used now means this sheet's box.
    sheetFrames_[name.AsString()] = {imagePath, sheet.Box(entry, image)};
  }
  // Marked as loaded only after every entry was accepted, so a sheet that failed midway is read
  // again next time.
  sheetImages_.emplace(KeyOf(path), imagePath);
  return image.texture;
}

std::shared_ptr<const BitmapFont> Resources::GetBitmapFont(std::string_view path) {
  if (const auto cached = bitmapFonts_.find(KeyOf(path)); cached != bitmapFonts_.end()) return cached->second;
  const SheetFile sheet(path, Read(path));
  const Frame image = wholeImage(sheet.ImagePath());
  auto font = std::make_shared<BitmapFont>();
  font->lineHeight = sheet.Field("lineHeight", &Value::IsNumber).AsNumber();
  for (const auto& [key, entry] : sheet.Field("glyphs", &Value::IsMap).AsMap()) {
    const Rect box = sheet.Box(entry, image);
    // [0, 0, 12, 20, 14] advances the pen by 14; without the fifth number it would be the box's
    // width, 12.
    const double advance = entry.AsArray().size() > 4 ? entry.AsArray()[4].AsNumber() : box.width;
    font->glyphs[sheet.Character(key, entry)] = {image.Cropped(box), advance};
  }
  bitmapFonts_.emplace(KeyOf(path), font);
  return font;
}

void Resources::PurgeUnused() {
  // A count of 1 means that the cache is the only holder.
  const auto unused = [](const auto& entry) { return entry.second.use_count() == 1; };
  // Fonts go first, since they hold textures.
  std::erase_if(bitmapFonts_, unused);
  std::erase_if(textures_, unused);
}

std::string Resources::DescribeTextures() const {
  std::string text;
  double totalKilobytes = 0;
  for (const auto& [key, texture] : textures_) {
    const Size size = texture->GetSize();
    // Reckoned at four bytes a pixel: 1024x1024 makes 4096 KB. The holder count below leaves out
    // the cache itself.
    const double kilobytes = size.width * size.height * 4 / 1024;
    totalKilobytes += kilobytes;
    text += fmt::format("{} {}x{} holders={} {:.0f} KB\n", key, size.width, size.height, texture.use_count() - 1,
                        kilobytes);
  }
  return text + fmt::format("{} textures, {:.2f} MB\n", textures_.size(), totalKilobytes / 1024);
}

void Resources::ReportDrawingProblems() {
  // Textures share this list from their creation. It is emptied before the first message is
  // logged, so a problem added meanwhile waits for the next call.
  for (const std::string& problem : std::exchange(*drawingProblems_, {})) reportOnce(problem);
}

void Resources::reportOnce(const std::string& message) {
  if (reported_.insert(message).second) log_(message);
}

}  // namespace tormelix::engine
