// Made by tools/content/guide_steps.py from the events of autocode/newbie_guide.json: run `make content`
// instead of editing it. An event that the table lacks has no hook.
#pragma once

#include "core/hook_types.h"

// The guide's events. Their steps are hooks too: the name, "_" and the step's number.
namespace tormelix::HOOK::HookType {

// clang-format off
inline constexpr Hook<> FirstBattle{"FirstBattle"};
inline constexpr Hook<> Rename{"Rename"};
inline constexpr Hook<> LotteryGold{"LotteryGold"};
inline constexpr Hook<> LotteryMoney{"LotteryMoney"};
inline constexpr Hook<> StartFB{"StartFB"};
inline constexpr Hook<> SecondBattle{"SecondBattle"};
inline constexpr Hook<> UseEquip{"UseEquip"};
inline constexpr Hook<> ThirdBattle{"ThirdBattle"};
inline constexpr Hook<> HeroUpGrade{"HeroUpGrade"};
inline constexpr Hook<> HeroSkillUp{"HeroSkillUp"};
inline constexpr Hook<> FourthBattle{"FourthBattle"};
inline constexpr Hook<> NewJujishou{"NewJujishou"};
inline constexpr Hook<> ArrangeJujishou{"ArrangeJujishou"};
inline constexpr Hook<> FifthBattle{"FifthBattle"};
inline constexpr Hook<> NewStarSkill{"NewStarSkill"};
inline constexpr Hook<> SetStarSkill{"SetStarSkill"};
inline constexpr Hook<> HeroUPStar{"HeroUPStar"};
inline constexpr Hook<> GetSkillPoint{"GetSkillPoint"};
inline constexpr Hook<> StarskillUpGrade{"StarskillUpGrade"};
inline constexpr Hook<> GetReward{"GetReward"};
inline constexpr Hook<> HeroEvolve{"HeroEvolve"};
inline constexpr Hook<> ArrangeNewYiLiaoJi{"ArrangeNewYiLiaoJi"};
inline constexpr Hook<> StartHeroic{"StartHeroic"};
inline constexpr Hook<> ArrangeFuwen{"ArrangeFuwen"};
inline constexpr Hook<> StartTianTi{"StartTianTi"};
inline constexpr Hook<> OpenShop{"OpenShop"};
inline constexpr Hook<> StartShiLian{"StartShiLian"};
inline constexpr Hook<> OpenPaiMai{"OpenPaiMai"};
inline constexpr Hook<> StartEnchantment{"StartEnchantment"};
inline constexpr Hook<> StartZodiac{"StartZodiac"};
inline constexpr Hook<> StartBeiDou{"StartBeiDou"};
inline constexpr Hook<> StartColony{"StartColony"};
// clang-format on

}  // namespace tormelix::HOOK::HookType
