// Made by tools/content/guide_steps.py from the events of autocode/newbie_guide.json: run `make content`
// instead of editing it. An event that the table lacks has no hook.
#pragma once

#include "core/hook_types.h"

// The guide's events. Their steps are hooks too: the name, "_" and the step's number.
namespace tormelix::HOOK::HookType {

// clang-format off
inline constexpr Hook<> FirstBattle{"FirstBattle"};
// The registry files functions under the text, not under the constant, so two constants with one
// text would share their registrations. The names in this first group have no underscore, so the
// compile-time check of Hook accepts them without looking through the guide's step names.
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
// From here to StartColony the events have no "_Login" hook and no row in kLessonLogins, as is
// also true of FirstBattle to ThirdBattle.
inline constexpr Hook<> StartTianTi{"StartTianTi"};
inline constexpr Hook<> OpenShop{"OpenShop"};
inline constexpr Hook<> StartShiLian{"StartShiLian"};
inline constexpr Hook<> OpenPaiMai{"OpenPaiMai"};
inline constexpr Hook<> StartEnchantment{"StartEnchantment"};
inline constexpr Hook<> StartZodiac{"StartZodiac"};
inline constexpr Hook<> StartBeiDou{"StartBeiDou"};
inline constexpr Hook<> StartColony{"StartColony"};
// clang-format on

// What starts a lesson again after a login: the lesson's name and "_Login".
// clang-format off
inline constexpr Hook<> HeroUpGrade_Login{"HeroUpGrade_Login"};
// The underscore sends these names through the whole check: each is compared with both lists of
// step names while compiling, and a step called "HeroSkillUp_Login" would stop the build here. A
// firing of the lesson's own hook does not reach functions registered under its login hook, since
// the two texts differ.
inline constexpr Hook<> HeroSkillUp_Login{"HeroSkillUp_Login"};
inline constexpr Hook<> FourthBattle_Login{"FourthBattle_Login"};
inline constexpr Hook<> NewJujishou_Login{"NewJujishou_Login"};
inline constexpr Hook<> ArrangeJujishou_Login{"ArrangeJujishou_Login"};
inline constexpr Hook<> FifthBattle_Login{"FifthBattle_Login"};
inline constexpr Hook<> NewStarSkill_Login{"NewStarSkill_Login"};
inline constexpr Hook<> SetStarSkill_Login{"SetStarSkill_Login"};
inline constexpr Hook<> HeroUPStar_Login{"HeroUPStar_Login"};
inline constexpr Hook<> GetSkillPoint_Login{"GetSkillPoint_Login"};
inline constexpr Hook<> StarskillUpGrade_Login{"StarskillUpGrade_Login"};
inline constexpr Hook<> GetReward_Login{"GetReward_Login"};
inline constexpr Hook<> HeroEvolve_Login{"HeroEvolve_Login"};
inline constexpr Hook<> ArrangeNewYiLiaoJi_Login{"ArrangeNewYiLiaoJi_Login"};
inline constexpr Hook<> StartHeroic_Login{"StartHeroic_Login"};
inline constexpr Hook<> ArrangeFuwen_Login{"ArrangeFuwen_Login"};
// clang-format on

}  // namespace tormelix::HOOK::HookType

namespace tormelix::HOOK {

// clang-format off
inline constexpr Hook<> kGuideEvents[] = {
    HookType::FirstBattle,
    HookType::Rename,
    HookType::LotteryGold,
    HookType::LotteryMoney,
    HookType::StartFB,
    HookType::SecondBattle,
    HookType::UseEquip,
    HookType::ThirdBattle,
    HookType::HeroUpGrade,
    HookType::HeroSkillUp,
    HookType::FourthBattle,
    HookType::NewJujishou,
    HookType::ArrangeJujishou,
    HookType::FifthBattle,
    HookType::NewStarSkill,
    HookType::SetStarSkill,
    HookType::HeroUPStar,
    HookType::GetSkillPoint,
    HookType::StarskillUpGrade,
    HookType::GetReward,
    HookType::HeroEvolve,
    HookType::ArrangeNewYiLiaoJi,
    HookType::StartHeroic,
    HookType::ArrangeFuwen,
    HookType::StartTianTi,
    HookType::OpenShop,
    HookType::StartShiLian,
    HookType::OpenPaiMai,
    HookType::StartEnchantment,
    HookType::StartZodiac,
    HookType::StartBeiDou,
    HookType::StartColony,
};

// Ties a lesson's hook to the hook that starts it again. Both are hooks without arguments, so a
// hook whose firing passes something cannot be entered. The members are copies, but they fire the
// same registrations as the constants, because only the name counts.
struct LessonLogin {
  Hook<> lesson;
  Hook<> login;
};
// Sixteen of the 32 events have a row, in the order of kGuideEvents. Code that holds a lesson has
// to find its login hook through this table: Hook's constructor runs only at compile time, so a
// name put together at run time, such as "HeroSkillUp" plus "_Login", cannot become a Hook. For
// HeroSkillUp the second row gives HeroSkillUp_Login. An event without a row, such as OpenShop,
// has to be handled as having no login hook, and a search needs an answer for that case.
inline constexpr LessonLogin kLessonLogins[] = {
    {HookType::HeroUpGrade, HookType::HeroUpGrade_Login},
    {HookType::HeroSkillUp, HookType::HeroSkillUp_Login},
    {HookType::FourthBattle, HookType::FourthBattle_Login},
    {HookType::NewJujishou, HookType::NewJujishou_Login},
    {HookType::ArrangeJujishou, HookType::ArrangeJujishou_Login},
    {HookType::FifthBattle, HookType::FifthBattle_Login},
    {HookType::NewStarSkill, HookType::NewStarSkill_Login},
    {HookType::SetStarSkill, HookType::SetStarSkill_Login},
    {HookType::HeroUPStar, HookType::HeroUPStar_Login},
    {HookType::GetSkillPoint, HookType::GetSkillPoint_Login},
    {HookType::StarskillUpGrade, HookType::StarskillUpGrade_Login},
    {HookType::GetReward, HookType::GetReward_Login},
    {HookType::HeroEvolve, HookType::HeroEvolve_Login},
    {HookType::ArrangeNewYiLiaoJi, HookType::ArrangeNewYiLiaoJi_Login},
    {HookType::StartHeroic, HookType::StartHeroic_Login},
    {HookType::ArrangeFuwen, HookType::ArrangeFuwen_Login},
};
// clang-format on

}  // namespace tormelix::HOOK
