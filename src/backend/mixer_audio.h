// Music and effects through SDL_mixer. Without a sound device it stays silent.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform.h"

namespace tormelix::backend {

// Whether the desktop may have a sound device: a driver named in SDL_AUDIODRIVER, a sound server's socket, a sound
// card's playback device, or a configuration of the system's sound library. `env` reads a variable (null when unset);
// the files are looked for under `root`. Elsewhere than on Linux the answer is always yes.
bool MayHaveSound(const std::function<const char*(const char*)>& env, const std::filesystem::path& root);

class MixerAudio : public engine::Audio {
 public:
  // `onError` hears of each file that cannot be played; `onNote` hears once, at the start, when there is no sound.
  MixerAudio(std::function<void(const std::string&)> onError, std::function<void(const std::string&)> onNote);
  ~MixerAudio() override;

  void PlayMusic(const std::string& file) override;
  void StopMusic() override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void PlayEffect(const std::string& file, int priority) override;
  bool IsEffectPlaying(const std::string& file) override;
  void StopAllEffects() override;
  void UnloadIdleEffects() override;

 private:
  struct Device;

  void reportUnplayable(const std::string& file) const;

  std::function<void(const std::string&)> onError_;
  std::unique_ptr<Device> device_;  // Null when there is none.
};

}  // namespace tormelix::backend
