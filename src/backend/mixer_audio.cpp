#include "backend/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "backend/handle.h"

namespace tormelix::backend {
namespace {

constexpr int kChannels = 24;
constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Leaves room for a battle's many effects to add up without clipping.
constexpr int kEffectVolume = MIX_MAX_VOLUME / 2;

}  // namespace

struct MixerAudio::Device {
  Device() = default;
  Device(const Device&) = delete;
  ~Device() {
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsPlaying(const Mix_Chunk* effect) const {
    for (int channel = 0; channel < kChannels; ++channel) {
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == effect) return true;
    }
    return false;
  }

  // A silent channel, or else that of the least important effect if it matters less.
  std::optional<int> ChannelFor(int priority) const {
    if (const int silent = Mix_GroupAvailable(-1); silent >= 0) return silent;
    const auto least = std::ranges::min_element(priorities);
    if (*least >= priority) return std::nullopt;
    return least - priorities.begin();
  }

  Handle<Mix_Music, Mix_FreeMusic> music;
  // A file that could not be loaded stays here as null, so that it is reported once.
  std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> effects;
  std::array<int, kChannels> priorities{};
};

bool MayHaveSound(const std::function<const char*(const char*)>& env, const std::filesystem::path& root) {
#ifdef __linux__
  namespace fs = std::filesystem;
  if (env("SDL_AUDIODRIVER") || env("PULSE_SERVER")) return true;
  std::error_code ignored;
  const auto exists = [&](const fs::path& path) { return fs::exists(root / path.relative_path(), ignored); };
  if (const char* runtime = env("XDG_RUNTIME_DIR")) {
    if (exists(fs::path(runtime) / "pulse/native") || exists(fs::path(runtime) / "pipewire-0")) return true;
  }
  if (const char* home = env("HOME"); home && exists(fs::path(home) / ".asoundrc")) return true;
  if (exists("/etc/asound.conf") || exists("/run/pulse/native")) return true;
  for (const fs::directory_entry& device : fs::directory_iterator(root / "dev/snd", ignored)) {
    if (device.path().filename().string().starts_with("pcm")) return true;
  }
  return false;
#else
  return true;
#endif
}

MixerAudio::MixerAudio(std::function<void(const std::string&)> onError, std::function<void(const std::string&)> onNote)
    : onError_(std::move(onError)) {
  // Asked to open a device that is not there, the system's sound library fills the terminal with complaints before
  // it gives up; where plainly there is none, the game does not ask.
  if (!MayHaveSound(SDL_getenv, "/")) {
    onNote("There is no sound device, so the game plays without sound.");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) != 0) {
    onNote(fmt::format("The sound device cannot be opened, so the game plays without sound: {}", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  device_ = std::make_unique<Device>();
  Mix_AllocateChannels(kChannels);
  Mix_Volume(-1, kEffectVolume);
}

MixerAudio::~MixerAudio() = default;

void MixerAudio::PlayMusic(const std::string& file) {
  if (!device_) return;
  // Read as a stream, its format is told by its content and not by its name.
  device_->music.reset(Mix_LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), /*freesrc=*/1));
  if (!device_->music) return reportUnplayable(file);
  Mix_PlayMusic(device_->music.get(), /*loops=*/-1);
  Mix_ResumeMusic();
}

void MixerAudio::StopMusic() {
  if (device_) device_->music.reset();
}

void MixerAudio::PauseMusic() {
  if (device_) Mix_PauseMusic();
}

void MixerAudio::ResumeMusic() {
  if (device_) Mix_ResumeMusic();
}

void MixerAudio::PlayEffect(const std::string& file, int priority) {
  if (!device_) return;
  const auto [entry, isNew] = device_->effects.try_emplace(file);
  auto& effect = entry->second;
  if (isNew) {
    effect.reset(Mix_LoadWAV(file.c_str()));
    if (!effect) reportUnplayable(file);
  }
  if (const auto channel = device_->ChannelFor(priority); effect && channel) {
    device_->priorities[*channel] = priority;
    Mix_PlayChannel(*channel, effect.get(), /*loops=*/0);
  }
}

bool MixerAudio::IsEffectPlaying(const std::string& file) {
  if (!device_) return false;
  const auto entry = device_->effects.find(file);
  return entry != device_->effects.end() && device_->IsPlaying(entry->second.get());
}

void MixerAudio::StopAllEffects() {
  if (device_) Mix_HaltChannel(-1);
}

void MixerAudio::UnloadIdleEffects() {
  if (!device_) return;
  std::erase_if(device_->effects, [this](const auto& entry) { return !device_->IsPlaying(entry.second.get()); });
}

void MixerAudio::reportUnplayable(const std::string& file) const {
  onError_(fmt::format("{}: cannot play the sound: {}", file, SDL_GetError()));
}

}  // namespace tormelix::backend
