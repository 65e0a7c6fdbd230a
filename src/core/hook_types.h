// The hook types that several modules share, with what a firing passes.
#pragma once

#include <string_view>

namespace tormelix {
class clsObject;
}

namespace tormelix::HOOK {

// A hook type, with what its firing passes. A type is named where code declares it: its name cannot be made at run
// time, and the type does not turn into text.
template <class... Args>
struct Hook {
  consteval Hook(std::string_view name) : name(name) {}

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
