// Background music and sound effects, under the player's two switches.
#pragma once

#include <optional>
#include <string_view>

#include "core/event_type.h"

namespace tormelix::SOUND {

inline constexpr int MAIN_PANEL_BG = 1;
inline constexpr int LOGIN_BG = 2;
inline constexpr int PAOTU_BG = 3;
inline constexpr int TIANTI_BG = 4;  // Also the music of every battle.

// The battle dispatches it on the global target, and the fanfare plays.
inline constexpr EventType<> EVENT_BATTLE_WIN{"EVENT_BATTLE_WIN"};

enum class Switch { BackGroundMusic, GameSound };

// The logged-in player's saved switches, provided through Service<>(). Before login everything plays.
struct Switches {
  virtual ~Switches() = default;
  virtual bool IsLoggedIn() const = 0;
  virtual std::optional<bool> Get(Switch which) const = 0;
  virtual void Set(Switch which, bool on) = 0;
};

// Loops, in place of the current music.
void PlayBg(int backgroundId);
void StopBg();
void PauseBg();
void ResumeBg();

// A name without a row or a file in the sound table is silent.
void PlayEffect(std::string_view soundName);
void StopAllEffects();

// For entering and leaving a battle. Everywhere but on Android only three priority classes sound at once.
void PreloadBattleEffectHeap();
void UnloadBattleEffectHeap();

void Init();

}  // namespace tormelix::SOUND
