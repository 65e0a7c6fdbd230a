// Music and effects through SDL_mixer. Without a sound device it stays silent.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/platform.h"

namespace tormelix::backend {

class MixerAudio : public engine::Audio {
 public:
  // `onError` hears of each file that cannot be played.
  explicit MixerAudio(std::function<void(const std::string&)> onError);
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
