// The hook types that several modules share, with what a firing passes.
#pragma once

#include <string_view>

#include "content/tables/guide_steps.h"

namespace tormelix {
class clsObject;
}

namespace tormelix::HOOK {

// Whether the name is that of a step after an event's first: such a step is fired and awaited by its `GuideStepName`
// alone. An event's first step bears the event's name, and its hook is the event's own.
consteval bool NamesALaterStep(std::string_view name) {
  if (name.find('_') == std::string_view::npos) return false;
  for (const std::string_view step : GUIDE_STEP::kNames) {
    if (step == name) return true;
  }
  for (const std::string_view step : UNWAITED_STEP::kNames) {
    if (step == name) return true;
  }
  return false;
}

// A hook type, with what its firing passes. A type is named where code declares it: its name cannot be made at run
// time, and the type does not turn into text. A type that bears the name of a later step of the guide does not compile.
template <class... Args>
struct Hook {
  consteval Hook(std::string_view name) : name(name) {
    if (NamesALaterStep(name)) throw "a step of the guide is named by its GuideStepName";
  }

  std::string_view name;
};

namespace HookType {

// With the path of the table that was reloaded.
inline constexpr Hook<std::string_view> ModuleUpdated{"ModuleUpdated"};

inline constexpr Hook<> AppDidEnterBackground{"AppDidEnterBackground"};
inline constexpr Hook<> AppWillEnterForeground{"AppWillEnterForeground"};

// With the scene.
inline constexpr Hook<clsObject&> CreateLoadScene{"CreateLoadScene"};
inline constexpr Hook<clsObject&> DidLoadScene{"DidLoadScene"};
inline constexpr Hook<clsObject&> ReleaseScene{"ReleaseScene"};
inline constexpr Hook<clsObject&> ReplaceScene{"ReplaceScene"};
inline constexpr Hook<clsObject&> PushScene{"PushScene"};
inline constexpr Hook<clsObject&> RunScene{"RunScene"};

// With the host's tag.
inline constexpr Hook<std::string_view> NetworkConnect{"NetworkConnect"};
inline constexpr Hook<std::string_view> NetworkDisconnect{"NetworkDisconnect"};

inline constexpr Hook<> AuthSuccess{"AuthSuccess"};
inline constexpr Hook<> AuthFail{"AuthFail"};
inline constexpr Hook<> UserLogin{"UserLogin"};
inline constexpr Hook<> UserLogout{"UserLogout"};
inline constexpr Hook<> MailUpdated{"MailUpdated"};
inline constexpr Hook<> ExitBattle{"ExitBattle"};

// With the battle.
inline constexpr Hook<clsObject&> EnterBattle{"EnterBattle"};
inline constexpr Hook<clsObject&> NewbieEnterBattle{"NewbieEnterBattle"};
inline constexpr Hook<clsObject&> NewbieEnterNotFirstBattle{"NewbieEnterNotFirstBattle"};

// With the manual skill that has become charged.
inline constexpr Hook<clsObject&> NewbieBaseSkillMax{"NewbieBaseSkillMax"};
inline constexpr Hook<clsObject&> NewbieNotFirstBattleSkillMax{"NewbieNotFirstBattleSkillMax"};

// What moves the guide on.
inline constexpr Hook<> OptionalGuideEventNext{"OptionalGuideEventNext"};
inline constexpr Hook<> LevelGuideEventNext{"LevelGuideEventNext"};
inline constexpr Hook<> BackToMainLayer{"BackToMainLayer"};
inline constexpr Hook<> NewbieEventNext{"NewbieEventNext"};
inline constexpr Hook<> NewbieBattleNext{"NewbieBattleNext"};
inline constexpr Hook<> NewbieFightOneOver{"NewbieFightOneOver"};
inline constexpr Hook<> NewbieFightOver{"NewbieFightOver"};
inline constexpr Hook<> NewbieFightTwoOver{"NewbieFightTwoOver"};
inline constexpr Hook<> NewbieNotFirstBattleClick{"NewbieNotFirstBattleClick"};
inline constexpr Hook<> PlayStarSkill{"PlayStarSkill"};
// The ladder's opening animation has ended: the guide's dialogue takes taps again.
inline constexpr Hook<> TianTiEnterAnimateEnd{"TianTiEnterAnimateEnd"};

}  // namespace HookType
}  // namespace tormelix::HOOK
