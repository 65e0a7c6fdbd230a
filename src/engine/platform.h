// What the engine needs of the machine, apart from drawing (renderer.h). The backend implements these interfaces, and
// headless.h has versions that need no device. They outlive every Director.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace tormelix::engine {

// One face at one size.
struct Font {
  double size = 24;
  bool bold = false;

  bool operator==(const Font&) const = default;
};

// Measures the game's typeface, in design units. Every font name in the game is an alias of that one typeface.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual double Advance(const Font& font, char32_t character) = 0;
  virtual double LineHeight(const Font& font) = 0;
  // From the top of a line down to its baseline.
  virtual double Ascent(const Font& font) = 0;
};

// One music track and any number of effects. Files are full paths, as Resources::Locate gives them.
class Audio {
 public:
  virtual ~Audio() = default;
  // Replaces the current track, and loops.
  virtual void PlayMusic(const std::string& file) = 0;
  virtual void StopMusic() = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  // When the channels run out, an effect may displace one of a lower priority.
  virtual void PlayEffect(const std::string& file, int priority) = 0;
  virtual bool IsEffectPlaying(const std::string& file) = 0;
  virtual void StopAllEffects() = 0;
  virtual void UnloadIdleEffects() = 0;
};

// Shows the pages of a WebView. On the desktop that is the system's browser, which keeps its own history.
class Browser {
 public:
  virtual ~Browser() = default;
  // `area` is where the view lies on the screen, in design units.
  virtual void Load(const std::string& url, const Rect& area) = 0;
  virtual void StopLoading() = 0;
  virtual bool CanGoBack() = 0;
  virtual void GoBack() = 0;
};

// The on-screen keyboard or input method. What is typed comes back through Input.
class TextInput {
 public:
  virtual ~TextInput() = default;
  // `area` is where the field lies on the screen, in design units, for placing the candidate list.
  virtual void Start(const Rect& area) = 0;
  virtual void Stop() = 0;
};

// The opacity of each pixel of an image, row by row from the top left.
struct AlphaMask {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;

  uint8_t At(int x, int y) const { return alpha[static_cast<size_t>(y) * width + x]; }
};

// Reads an image's opacity from its file, which Resources::Locate has found; none for a file that it cannot read.
using AlphaReader = std::function<std::optional<AlphaMask>(const std::string& file)>;

struct Platform {
  FontMetrics& fonts;
  Audio& audio;
  Browser& browser;
  TextInput& textInput;
  // The folders that hold a "res" folder, searched in this order.
  std::vector<std::string> packageRoots;
  // In pixels; only its shape matters to the engine.
  Size screenSize{1280, 720};
  // Without one, a widget that hits by its picture's opacity takes touches on its whole box.
  AlphaReader readAlpha = {};
};

}  // namespace tormelix::engine
