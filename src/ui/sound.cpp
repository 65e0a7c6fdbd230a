#include "ui/sound.h"

#include <map>
#include <set>
#include <string>

#include "content/tables/sound_table.h"
#include "core/const.h"
#include "core/event.h"
#include "core/global.h"
#include "core/import.h"
#include "core/log.h"
#include "engine/director.h"

namespace tormelix::SOUND {
namespace {

constexpr size_t kMaxClasses = 3;
// The table's priorities count down and the audio engine's count up.
constexpr int kPriorityBase = 500;

struct State {
  // The files of the battle effects that were admitted and have not been seen to finish, by priority class. The last
  // class is the least important.
  std::map<int, std::set<std::string>> classes;
};

engine::Audio& audio() { return GetDirector().GetAudio(); }

const SoundEffectRow* findEffect(std::string_view soundName) {
  const SoundEffectRow* row = GImport<SoundTable>().Armature.Find(soundName);
  return row && row->Path ? row : nullptr;
}

std::optional<std::string> locate(const std::string& path) {
  auto file = GetDirector().GetResources().Locate(path);
  if (!file) GPWarnf("sound file:{} not exist.", path);
  return file;
}

Switches* playerSwitches() {
  const auto& switches = Service<Switches>();
  return switches && switches->IsLoggedIn() ? switches.get() : nullptr;
}

bool isSwitchedOff(Switch which) { return playerSwitches() && playerSwitches()->Get(which) == false; }

// A switch that the player has never set is saved as on when it is first needed.
bool wantsSound(Switch which) {
  if (Switches* switches = playerSwitches(); switches && !switches->Get(which)) switches->Set(which, true);
  return !isSwitchedOff(which);
}

bool limitsBattleEffects() { return GIsWindows() || GIsApple(); }

// Admits a battle effect if its class is among the most important that are sounding.
bool ManageBattleEffectHeapWin32(int priority, const std::string& file) {
  auto& classes = ModuleState<State>().classes;
  if (!classes.contains(priority)) {
    for (auto& [known, files] : classes) {
      std::erase_if(files, [](const std::string& admitted) { return !audio().IsEffectPlaying(admitted); });
    }
    std::erase_if(classes, [](const auto& entry) { return entry.second.empty(); });
  }
  classes[priority].insert(file);
  if (classes.size() > kMaxClasses) classes.erase(std::prev(classes.end()));
  return classes.contains(priority);
}

}  // namespace

void PlayBg(int backgroundId) {
  StopBg();
  const MusicRow& row = GImport<SoundTable>().Background.At(backgroundId);
  Assert(row.Path, "the music has no file");
  if (!wantsSound(Switch::BackGroundMusic)) return;
  if (const auto file = locate(*row.Path)) audio().PlayMusic(*file);
}

void StopBg() { audio().StopMusic(); }

void PauseBg() {
  if (!isSwitchedOff(Switch::BackGroundMusic)) audio().PauseMusic();
}

void ResumeBg() {
  if (!isSwitchedOff(Switch::BackGroundMusic)) audio().ResumeMusic();
}

void PlayEffect(std::string_view soundName) {
  if (!wantsSound(Switch::GameSound)) return;
  const SoundEffectRow* row = findEffect(soundName);
  if (!row) return;
  const auto file = locate(*row->Path);
  if (!file) return;
  if (row->Battle && limitsBattleEffects() && !ManageBattleEffectHeapWin32(row->Priority, *file)) return;
  audio().PlayEffect(*file, kPriorityBase - row->Priority);
}

void StopAllEffects() { audio().StopAllEffects(); }

void PreloadBattleEffectHeap() { ModuleState<State>().classes.clear(); }

void UnloadBattleEffectHeap() {
  if (!limitsBattleEffects()) return;
  ModuleState<State>().classes.clear();
  audio().UnloadIdleEffects();
}

void Init() {
  clsObject& global = EVENT::GetGlobalTarget();
  EVENT::AddEventListener(nullptr, global, CONST::EVENT_APP_DID_ENTER_BACKGROUND, PauseBg);
  EVENT::AddEventListener(nullptr, global, CONST::EVENT_APP_WILL_ENTER_FOREGROUND, ResumeBg);
  EVENT::AddEventListener(nullptr, global, EVENT_BATTLE_WIN, [] { PlayEffect("shengli_sound"); });
}

}  // namespace tormelix::SOUND
