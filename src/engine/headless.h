// The platform interfaces without any device behind them.
#pragma once

#include <string>
#include <vector>

#include "engine/platform.h"

namespace tormelix::engine {

// Narrow characters are 0.55 of the font size wide, all others a whole one.
class ApproximateFontMetrics : public FontMetrics {
 public:
  double Advance(const Font& font, char32_t character) override { return font.size * (character < 0x2000 ? 0.55 : 1); }
  double LineHeight(const Font& font) override { return font.size * 1.25; }
  double Ascent(const Font& font) override { return font.size; }
};

class SilentAudio : public Audio {
 public:
  void PlayMusic(const std::string&) override {}
  void StopMusic() override {}
  void PauseMusic() override {}
  void ResumeMusic() override {}
  void PlayEffect(const std::string&, int) override {}
  bool IsEffectPlaying(const std::string&) override { return false; }
  void StopAllEffects() override {}
  void UnloadIdleEffects() override {}
};

// Shows nothing, and remembers where it has been.
class HeadlessBrowser : public Browser {
 public:
  void Load(const std::string& url, const Rect&) override { history.push_back(url); }
  void StopLoading() override {}
  bool CanGoBack() override { return history.size() > 1; }
  void GoBack() override { history.pop_back(); }

  std::vector<std::string> history;
};

class HeadlessTextInput : public TextInput {
 public:
  void Start(const Rect&) override { active = true; }
  void Stop() override { active = false; }

  bool active = false;
};

// A machine with no devices, for tests and tools.
struct Headless {
  ApproximateFontMetrics fonts;
  SilentAudio audio;
  HeadlessBrowser browser;
  HeadlessTextInput textInput;

  Platform AsPlatform(std::vector<std::string> packageRoots, Size screenSize = {1280, 720}) {
    return {fonts, audio, browser, textInput, std::move(packageRoots), screenSize};
  }
};

}  // namespace tormelix::engine
