// Made by tools/content/guide_steps.py from the steps of autocode/newbie_guide.json and the step hooks of
// tools/content/step_hooks.py: run `make content` instead of editing it. These two tables are the only makers
// of a `GuideStepName`, so that a step that the table lacks has no name.
#pragma once

#include "content/tables/guide_step_name.h"

namespace tormelix {

// The moments that screens mark though no row of the table is made for them yet: firing one does nothing. A row
// added under one of these names moves it into GUIDE_STEP.
struct UNWAITED_STEP {
  // clang-format off
  static constexpr GuideStepName ArrangeJujishou_11{"ArrangeJujishou_11"};
  // The order is that of the text, not of the numbers: `_11` stands before `_8` because "1" sorts
  // before "8". Both names fill gaps that the `ArrangeJujishou` rows of GUIDE_STEP leave, and both
  // are in `kFiredByScreens`, so a row added under either finds its hook in place.
  static constexpr GuideStepName ArrangeJujishou_8{"ArrangeJujishou_8"};
  // `GUIDE_STEP::HeroSkillUp_8` does not compile while the name stands here. `kFiredByScreens`
  // therefore takes it from this struct, between `_5` and `_9` of the other. Both structs make the
  // same type, so a name from either fits wherever a `GuideStepName` is taken.
  static constexpr GuideStepName HeroSkillUp_8{"HeroSkillUp_8"};
  // Once a row moves this name, a use spelled `UNWAITED_STEP::HeroUPStar_6` stops compiling and
  // needs the other qualifier. The value stays equal to what it was, since two step names are
  // equal when their texts are.
  static constexpr GuideStepName HeroUPStar_6{"HeroUPStar_6"};
  // Fills the gap between `NewJujishou_4` and `NewJujishou_6`, and stands between those two in
  // `kFiredByScreens`.
  static constexpr GuideStepName NewJujishou_5{"NewJujishou_5"};
  // The identifier and the text must be spelled alike. The compiler checks the uses of the first
  // but not the second, so a slip in the text would still compile and would name another step.
  static constexpr GuideStepName NewStarSkill_5{"NewStarSkill_5"};
  // The "s" of "skill" is small here, unlike in `NewStarSkill` and `SetStarSkill`. Texts are
  // compared by case, so the spelling has to be kept as it is.
  static constexpr GuideStepName StarskillUpGrade_4{"StarskillUpGrade_4"};

  // Their names, in order.
  static constexpr std::string_view kNames[] = {
      "ArrangeJujishou_11",
      "ArrangeJujishou_8",
      "HeroSkillUp_8",
      "HeroUPStar_6",
      "NewJujishou_5",
      "NewStarSkill_5",
      "StarskillUpGrade_4",
  };
  // clang-format on
};

// A name for each row of sheet `EventSpecific`.
struct GUIDE_STEP {
  // clang-format off
  static constexpr GuideStepName ArrangeFuwen{"ArrangeFuwen"};
  // The name without a number and the numbered ones are rows of their own. Equality takes the
  // whole text, so `ArrangeFuwen` does not stand for `ArrangeFuwen_1` or for the family.
  static constexpr GuideStepName ArrangeFuwen_1{"ArrangeFuwen_1"};
  static constexpr GuideStepName ArrangeFuwen_2{"ArrangeFuwen_2"};
  static constexpr GuideStepName ArrangeFuwen_3{"ArrangeFuwen_3"};
  static constexpr GuideStepName ArrangeFuwen_4{"ArrangeFuwen_4"};
  static constexpr GuideStepName ArrangeFuwen_5{"ArrangeFuwen_5"};
  // Has a row but is not in `kFiredByScreens`, and neither are `ArrangeFuwen` and
  // `ArrangeFuwen_1`. A name in this struct tells that the row exists, not that a screen fires it.
  static constexpr GuideStepName ArrangeFuwen_6{"ArrangeFuwen_6"};
  static constexpr GuideStepName ArrangeFuwen_7{"ArrangeFuwen_7"};
  static constexpr GuideStepName ArrangeFuwen_8{"ArrangeFuwen_8"};
  // The numbers run to 14 without 8 and 11, which are found in UNWAITED_STEP. Code that follows
  // this family through needs both structs.
  static constexpr GuideStepName ArrangeJujishou{"ArrangeJujishou"};
  static constexpr GuideStepName ArrangeJujishou_1{"ArrangeJujishou_1"};
  // Sorted as text, so `_10` to `_14` come before `_2`. `kNames` below keeps the same order;
  // neither list can be read as the order in which steps are shown.
  static constexpr GuideStepName ArrangeJujishou_10{"ArrangeJujishou_10"};
  static constexpr GuideStepName ArrangeJujishou_12{"ArrangeJujishou_12"};
  // `_12`, `_13` and `_14` are not in `kFiredByScreens`, whose last entry for this family is the
  // unwaited `_11`.
  static constexpr GuideStepName ArrangeJujishou_13{"ArrangeJujishou_13"};
  static constexpr GuideStepName ArrangeJujishou_14{"ArrangeJujishou_14"};
  static constexpr GuideStepName ArrangeJujishou_2{"ArrangeJujishou_2"};
  static constexpr GuideStepName ArrangeJujishou_3{"ArrangeJujishou_3"};
  static constexpr GuideStepName ArrangeJujishou_4{"ArrangeJujishou_4"};
  // Left out of `kFiredByScreens`, as `_7` is, while `_6` between them is in it.
  static constexpr GuideStepName ArrangeJujishou_5{"ArrangeJujishou_5"};
  static constexpr GuideStepName ArrangeJujishou_6{"ArrangeJujishou_6"};
  static constexpr GuideStepName ArrangeJujishou_7{"ArrangeJujishou_7"};
  // In `kFiredByScreens` this one and `_10` stand between the two unwaited names, `_8` before them
  // and `_11` after.
  static constexpr GuideStepName ArrangeJujishou_9{"ArrangeJujishou_9"};
  // Neither this name nor `_1` is in `kFiredByScreens`; the family's entries there begin at `_2`.
  static constexpr GuideStepName ArrangeNewYiLiaoJi{"ArrangeNewYiLiaoJi"};
  static constexpr GuideStepName ArrangeNewYiLiaoJi_1{"ArrangeNewYiLiaoJi_1"};
  // The family's highest number, though it sorts third. `kFiredByScreens` has it last of the
  // family, after `_8`.
  static constexpr GuideStepName ArrangeNewYiLiaoJi_10{"ArrangeNewYiLiaoJi_10"};
  static constexpr GuideStepName ArrangeNewYiLiaoJi_2{"ArrangeNewYiLiaoJi_2"};
  static constexpr GuideStepName ArrangeNewYiLiaoJi_3{"ArrangeNewYiLiaoJi_3"};
  static constexpr GuideStepName ArrangeNewYiLiaoJi_4{"ArrangeNewYiLiaoJi_4"};
  static constexpr GuideStepName ArrangeNewYiLiaoJi_5{"ArrangeNewYiLiaoJi_5"};
  // A row that `kFiredByScreens` passes over: its entries go from `_5` to `_7`.
  static constexpr GuideStepName ArrangeNewYiLiaoJi_6{"ArrangeNewYiLiaoJi_6"};
  static constexpr GuideStepName ArrangeNewYiLiaoJi_7{"ArrangeNewYiLiaoJi_7"};
  // No `_9` follows, in this struct or in UNWAITED_STEP, so code that names one does not compile.
  static constexpr GuideStepName ArrangeNewYiLiaoJi_8{"ArrangeNewYiLiaoJi_8"};
  // The numbers start at 2: there is no `FifthBattle_1` to name. `kFiredByScreens` holds `_3` to
  // `_6`, and neither this name nor `_2`.
  static constexpr GuideStepName FifthBattle{"FifthBattle"};
  static constexpr GuideStepName FifthBattle_2{"FifthBattle_2"};
  static constexpr GuideStepName FifthBattle_3{"FifthBattle_3"};
  static constexpr GuideStepName FifthBattle_4{"FifthBattle_4"};
  static constexpr GuideStepName FifthBattle_5{"FifthBattle_5"};
  static constexpr GuideStepName FifthBattle_6{"FifthBattle_6"};
  // No name of this family is in `kFiredByScreens`, be it plain, numbered or one of the
  // `BattleStart` names. A search of that list alone would miss the family.
  static constexpr GuideStepName FirstBattle{"FirstBattle"};
  static constexpr GuideStepName FirstBattle_1{"FirstBattle_1"};
  static constexpr GuideStepName FirstBattle_10{"FirstBattle_10"};
  static constexpr GuideStepName FirstBattle_11{"FirstBattle_11"};
  static constexpr GuideStepName FirstBattle_12{"FirstBattle_12"};
  static constexpr GuideStepName FirstBattle_13{"FirstBattle_13"};
  static constexpr GuideStepName FirstBattle_14{"FirstBattle_14"};
  static constexpr GuideStepName FirstBattle_2{"FirstBattle_2"};
  // There is no `FirstBattle_3` in either struct, so the numbers step from 2 to 4. A gap is no
  // error; the names follow the rows.
  static constexpr GuideStepName FirstBattle_4{"FirstBattle_4"};
  static constexpr GuideStepName FirstBattle_5{"FirstBattle_5"};
  static constexpr GuideStepName FirstBattle_6{"FirstBattle_6"};
  static constexpr GuideStepName FirstBattle_7{"FirstBattle_7"};
  static constexpr GuideStepName FirstBattle_8{"FirstBattle_8"};
  static constexpr GuideStepName FirstBattle_9{"FirstBattle_9"};
  // Letters sort after digits, which puts these six behind `FirstBattle_9`. Their own number
  // follows without an underscore, so `FirstBattle_BattleStart_1` would be an unknown name.
  static constexpr GuideStepName FirstBattle_BattleStart1{"FirstBattle_BattleStart1"};
  static constexpr GuideStepName FirstBattle_BattleStart2{"FirstBattle_BattleStart2"};
  static constexpr GuideStepName FirstBattle_BattleStart3{"FirstBattle_BattleStart3"};
  static constexpr GuideStepName FirstBattle_BattleStart4{"FirstBattle_BattleStart4"};
  static constexpr GuideStepName FirstBattle_BattleStart5{"FirstBattle_BattleStart5"};
  static constexpr GuideStepName FirstBattle_BattleStart6{"FirstBattle_BattleStart6"};
  // Shaped like `FifthBattle` and `ThirdBattle`: no `_1`, and `_3` to `_6` in `kFiredByScreens`.
  // The battles sort by their spelling, so the fifth comes first and the third last.
  static constexpr GuideStepName FourthBattle{"FourthBattle"};
  static constexpr GuideStepName FourthBattle_2{"FourthBattle_2"};
  static constexpr GuideStepName FourthBattle_3{"FourthBattle_3"};
  static constexpr GuideStepName FourthBattle_4{"FourthBattle_4"};
  static constexpr GuideStepName FourthBattle_5{"FourthBattle_5"};
  static constexpr GuideStepName FourthBattle_6{"FourthBattle_6"};
  // Not in `kFiredByScreens` itself; `_1`, `_2` and `_3` are.
  static constexpr GuideStepName GetReward{"GetReward"};
  static constexpr GuideStepName GetReward_1{"GetReward_1"};
  static constexpr GuideStepName GetReward_2{"GetReward_2"};
  static constexpr GuideStepName GetReward_3{"GetReward_3"};
  // The last row of the family, and one that `kFiredByScreens` lacks.
  static constexpr GuideStepName GetReward_4{"GetReward_4"};
  // This name and its two numbered ones are all absent from `kFiredByScreens`, as the
  // `FirstBattle` and `Rename` families are.
  static constexpr GuideStepName GetSkillPoint{"GetSkillPoint"};
  static constexpr GuideStepName GetSkillPoint_1{"GetSkillPoint_1"};
  static constexpr GuideStepName GetSkillPoint_2{"GetSkillPoint_2"};
  // `kFiredByScreens` takes `_2` to `_6` of this family, and leaves out this name, `_1` and `_8`.
  static constexpr GuideStepName HeroEvolve{"HeroEvolve"};
  static constexpr GuideStepName HeroEvolve_1{"HeroEvolve_1"};
  static constexpr GuideStepName HeroEvolve_2{"HeroEvolve_2"};
  static constexpr GuideStepName HeroEvolve_3{"HeroEvolve_3"};
  static constexpr GuideStepName HeroEvolve_4{"HeroEvolve_4"};
  static constexpr GuideStepName HeroEvolve_5{"HeroEvolve_5"};
  static constexpr GuideStepName HeroEvolve_6{"HeroEvolve_6"};
  // Follows `_6` directly, there being no `_7` in either struct.
  static constexpr GuideStepName HeroEvolve_8{"HeroEvolve_8"};
  // The rows lack 6 and 8. Only 8 has a name elsewhere, in UNWAITED_STEP; 6 cannot be named at
  // all.
  static constexpr GuideStepName HeroSkillUp{"HeroSkillUp"};
  static constexpr GuideStepName HeroSkillUp_1{"HeroSkillUp_1"};
  static constexpr GuideStepName HeroSkillUp_10{"HeroSkillUp_10"};
  static constexpr GuideStepName HeroSkillUp_11{"HeroSkillUp_11"};
  static constexpr GuideStepName HeroSkillUp_2{"HeroSkillUp_2"};
  static constexpr GuideStepName HeroSkillUp_3{"HeroSkillUp_3"};
  static constexpr GuideStepName HeroSkillUp_4{"HeroSkillUp_4"};
  static constexpr GuideStepName HeroSkillUp_5{"HeroSkillUp_5"};
  // Absent from `kFiredByScreens`, which goes from `_5` to the unwaited `_8`. Of the numbered rows
  // here, `_1` is the other one that it lacks.
  static constexpr GuideStepName HeroSkillUp_7{"HeroSkillUp_7"};
  static constexpr GuideStepName HeroSkillUp_9{"HeroSkillUp_9"};
  // "UP" is in capitals here and "Up" in `HeroUpGrade`. Capitals sort before small letters, hence
  // this family comes first.
  static constexpr GuideStepName HeroUPStar{"HeroUPStar"};
  static constexpr GuideStepName HeroUPStar_1{"HeroUPStar_1"};
  static constexpr GuideStepName HeroUPStar_2{"HeroUPStar_2"};
  static constexpr GuideStepName HeroUPStar_3{"HeroUPStar_3"};
  static constexpr GuideStepName HeroUPStar_4{"HeroUPStar_4"};
  // Has a row but no entry in `kFiredByScreens`, while the unwaited `_6` has an entry but no row.
  // Neither set holds the other.
  static constexpr GuideStepName HeroUPStar_5{"HeroUPStar_5"};
  // Comes straight after `_5`, since `_6` is in UNWAITED_STEP until the table gains its row.
  static constexpr GuideStepName HeroUPStar_7{"HeroUPStar_7"};
  static constexpr GuideStepName HeroUPStar_8{"HeroUPStar_8"};
  static constexpr GuideStepName HeroUPStar_9{"HeroUPStar_9"};
  // Of this family, `kFiredByScreens` has `_2`, `_3`, `_5`, `_6` and `_7`.
  static constexpr GuideStepName HeroUpGrade{"HeroUpGrade"};
  static constexpr GuideStepName HeroUpGrade_1{"HeroUpGrade_1"};
  static constexpr GuideStepName HeroUpGrade_2{"HeroUpGrade_2"};
  static constexpr GuideStepName HeroUpGrade_3{"HeroUpGrade_3"};
  // No `_4` exists in either struct, so the step from 3 to 5 is a gap in the names themselves.
  static constexpr GuideStepName HeroUpGrade_5{"HeroUpGrade_5"};
  static constexpr GuideStepName HeroUpGrade_6{"HeroUpGrade_6"};
  static constexpr GuideStepName HeroUpGrade_7{"HeroUpGrade_7"};
  // This row and `_9` come after the family's last entry in `kFiredByScreens`, `_7`.
  static constexpr GuideStepName HeroUpGrade_8{"HeroUpGrade_8"};
  static constexpr GuideStepName HeroUpGrade_9{"HeroUpGrade_9"};
  // The fired entries of this family start only at `_3`, the first entry of the whole list; this
  // name, `_1` and `_2` are not among them.
  static constexpr GuideStepName LotteryGold{"LotteryGold"};
  static constexpr GuideStepName LotteryGold_1{"LotteryGold_1"};
  static constexpr GuideStepName LotteryGold_2{"LotteryGold_2"};
  static constexpr GuideStepName LotteryGold_3{"LotteryGold_3"};
  static constexpr GuideStepName LotteryGold_4{"LotteryGold_4"};
  static constexpr GuideStepName LotteryGold_5{"LotteryGold_5"};
  // `_6` is missing from both structs, though `LotteryMoney` has a row of that number. The
  // families are not numbered alike, so a number that is good for one may be none for the other.
  static constexpr GuideStepName LotteryGold_7{"LotteryGold_7"};
  static constexpr GuideStepName LotteryGold_8{"LotteryGold_8"};
  static constexpr GuideStepName LotteryGold_9{"LotteryGold_9"};
  // Unlike `LotteryGold`, this family has each number from 1 to 9, and `kFiredByScreens` takes it
  // up from `_1`.
  static constexpr GuideStepName LotteryMoney{"LotteryMoney"};
  static constexpr GuideStepName LotteryMoney_1{"LotteryMoney_1"};
  static constexpr GuideStepName LotteryMoney_2{"LotteryMoney_2"};
  static constexpr GuideStepName LotteryMoney_3{"LotteryMoney_3"};
  static constexpr GuideStepName LotteryMoney_4{"LotteryMoney_4"};
  static constexpr GuideStepName LotteryMoney_5{"LotteryMoney_5"};
  // Has a row, yet `kFiredByScreens` goes from `_5` to `_7`; `_9` is left out too.
  static constexpr GuideStepName LotteryMoney_6{"LotteryMoney_6"};
  static constexpr GuideStepName LotteryMoney_7{"LotteryMoney_7"};
  static constexpr GuideStepName LotteryMoney_8{"LotteryMoney_8"};
  static constexpr GuideStepName LotteryMoney_9{"LotteryMoney_9"};
  // `kFiredByScreens` runs from `_2` to `_7` for this family without a gap, but only by taking
  // `_5` from UNWAITED_STEP.
  static constexpr GuideStepName NewJujishou{"NewJujishou"};
  static constexpr GuideStepName NewJujishou_1{"NewJujishou_1"};
  static constexpr GuideStepName NewJujishou_2{"NewJujishou_2"};
  static constexpr GuideStepName NewJujishou_3{"NewJujishou_3"};
  static constexpr GuideStepName NewJujishou_4{"NewJujishou_4"};
  // The next row after `_4` here, with the unwaited `_5` between them by number.
  static constexpr GuideStepName NewJujishou_6{"NewJujishou_6"};
  static constexpr GuideStepName NewJujishou_7{"NewJujishou_7"};
  static constexpr GuideStepName NewJujishou_8{"NewJujishou_8"};
  // Has the same numbers as `NewJujishou`, with 5 in UNWAITED_STEP and 8 as the last row.
  static constexpr GuideStepName NewStarSkill{"NewStarSkill"};
  static constexpr GuideStepName NewStarSkill_1{"NewStarSkill_1"};
  static constexpr GuideStepName NewStarSkill_2{"NewStarSkill_2"};
  static constexpr GuideStepName NewStarSkill_3{"NewStarSkill_3"};
  static constexpr GuideStepName NewStarSkill_4{"NewStarSkill_4"};
  static constexpr GuideStepName NewStarSkill_6{"NewStarSkill_6"};
  static constexpr GuideStepName NewStarSkill_7{"NewStarSkill_7"};
  // Not in `kFiredByScreens`, whose entries for the family end at `_7`.
  static constexpr GuideStepName NewStarSkill_8{"NewStarSkill_8"};
  // The numbers are 1, 2 and 6; of these `_2` and `_6` are in `kFiredByScreens`.
  static constexpr GuideStepName OpenPaiMai{"OpenPaiMai"};
  static constexpr GuideStepName OpenPaiMai_1{"OpenPaiMai_1"};
  static constexpr GuideStepName OpenPaiMai_2{"OpenPaiMai_2"};
  // Nothing is named for 3, 4 or 5 in either struct. A loop that built names by counting would
  // meet texts that match no row.
  static constexpr GuideStepName OpenPaiMai_6{"OpenPaiMai_6"};
  // Only `_4`, `_5` and `_7` of this family are in `kFiredByScreens`.
  static constexpr GuideStepName OpenShop{"OpenShop"};
  static constexpr GuideStepName OpenShop_1{"OpenShop_1"};
  // Comes next after `_1`: 2 and 3 have no name, nor has 6.
  static constexpr GuideStepName OpenShop_4{"OpenShop_4"};
  static constexpr GuideStepName OpenShop_5{"OpenShop_5"};
  static constexpr GuideStepName OpenShop_7{"OpenShop_7"};
  // Neither this name nor `Rename_1` is in `kFiredByScreens`.
  static constexpr GuideStepName Rename{"Rename"};
  static constexpr GuideStepName Rename_1{"Rename_1"};
  // The one battle family with both a `_1` and an entry for it in `kFiredByScreens`, which holds
  // `_1` to `_7`.
  static constexpr GuideStepName SecondBattle{"SecondBattle"};
  static constexpr GuideStepName SecondBattle_1{"SecondBattle_1"};
  static constexpr GuideStepName SecondBattle_2{"SecondBattle_2"};
  static constexpr GuideStepName SecondBattle_3{"SecondBattle_3"};
  static constexpr GuideStepName SecondBattle_4{"SecondBattle_4"};
  static constexpr GuideStepName SecondBattle_5{"SecondBattle_5"};
  static constexpr GuideStepName SecondBattle_6{"SecondBattle_6"};
  static constexpr GuideStepName SecondBattle_7{"SecondBattle_7"};
  // This row and `_9` have no entry in `kFiredByScreens`.
  static constexpr GuideStepName SecondBattle_8{"SecondBattle_8"};
  static constexpr GuideStepName SecondBattle_9{"SecondBattle_9"};
  // The only name of its family that `kFiredByScreens` lacks; each numbered row is in it.
  static constexpr GuideStepName SetStarSkill{"SetStarSkill"};
  static constexpr GuideStepName SetStarSkill_1{"SetStarSkill_1"};
  // Follows `_8` in `kFiredByScreens`, which goes by number within a family where this struct goes
  // by text. There is no `_9`.
  static constexpr GuideStepName SetStarSkill_10{"SetStarSkill_10"};
  static constexpr GuideStepName SetStarSkill_2{"SetStarSkill_2"};
  static constexpr GuideStepName SetStarSkill_3{"SetStarSkill_3"};
  static constexpr GuideStepName SetStarSkill_4{"SetStarSkill_4"};
  static constexpr GuideStepName SetStarSkill_5{"SetStarSkill_5"};
  static constexpr GuideStepName SetStarSkill_6{"SetStarSkill_6"};
  static constexpr GuideStepName SetStarSkill_7{"SetStarSkill_7"};
  static constexpr GuideStepName SetStarSkill_8{"SetStarSkill_8"};
  // Sorts after `SetStarSkill` and ahead of the `Start` families, because "s" comes before "t" in
  // the fifth letter.
  static constexpr GuideStepName StarskillUpGrade{"StarskillUpGrade"};
  static constexpr GuideStepName StarskillUpGrade_1{"StarskillUpGrade_1"};
  static constexpr GuideStepName StarskillUpGrade_2{"StarskillUpGrade_2"};
  static constexpr GuideStepName StarskillUpGrade_3{"StarskillUpGrade_3"};
  // A row without an entry in `kFiredByScreens`, which passes from the unwaited `_4` to `_7`. No
  // `_6` exists in either struct.
  static constexpr GuideStepName StarskillUpGrade_5{"StarskillUpGrade_5"};
  static constexpr GuideStepName StarskillUpGrade_7{"StarskillUpGrade_7"};
  // `kFiredByScreens` has `_2`, `_3` and `_4`, but neither this name nor `_1`.
  static constexpr GuideStepName StartBeiDou{"StartBeiDou"};
  static constexpr GuideStepName StartBeiDou_1{"StartBeiDou_1"};
  static constexpr GuideStepName StartBeiDou_2{"StartBeiDou_2"};
  static constexpr GuideStepName StartBeiDou_3{"StartBeiDou_3"};
  static constexpr GuideStepName StartBeiDou_4{"StartBeiDou_4"};
  // As with `StartBeiDou`, the entries in `kFiredByScreens` begin at `_2`.
  static constexpr GuideStepName StartColony{"StartColony"};
  static constexpr GuideStepName StartColony_1{"StartColony_1"};
  static constexpr GuideStepName StartColony_2{"StartColony_2"};
  static constexpr GuideStepName StartColony_3{"StartColony_3"};
  // Missing from `kFiredByScreens`, which has `_3` and `_5` on either side of it.
  static constexpr GuideStepName StartColony_4{"StartColony_4"};
  static constexpr GuideStepName StartColony_5{"StartColony_5"};
  static constexpr GuideStepName StartColony_6{"StartColony_6"};
  // Of the numbered rows, `_2` and `_4` are in `kFiredByScreens` and `_1` is not.
  static constexpr GuideStepName StartEnchantment{"StartEnchantment"};
  static constexpr GuideStepName StartEnchantment_1{"StartEnchantment_1"};
  static constexpr GuideStepName StartEnchantment_2{"StartEnchantment_2"};
  // No `_3` stands before it in either struct.
  static constexpr GuideStepName StartEnchantment_4{"StartEnchantment_4"};
  // Each number from 1 to 13 has a row, so here a gap in `kFiredByScreens` is a row left out and
  // not a missing name.
  static constexpr GuideStepName StartFB{"StartFB"};
  static constexpr GuideStepName StartFB_1{"StartFB_1"};
  // One of the three numbered rows that `kFiredByScreens` leaves out; `_6` and `_12` are the
  // others. `_11` and `_13` are in it.
  static constexpr GuideStepName StartFB_10{"StartFB_10"};
  static constexpr GuideStepName StartFB_11{"StartFB_11"};
  static constexpr GuideStepName StartFB_12{"StartFB_12"};
  static constexpr GuideStepName StartFB_13{"StartFB_13"};
  static constexpr GuideStepName StartFB_2{"StartFB_2"};
  static constexpr GuideStepName StartFB_3{"StartFB_3"};
  static constexpr GuideStepName StartFB_4{"StartFB_4"};
  static constexpr GuideStepName StartFB_5{"StartFB_5"};
  static constexpr GuideStepName StartFB_6{"StartFB_6"};
  static constexpr GuideStepName StartFB_7{"StartFB_7"};
  static constexpr GuideStepName StartFB_8{"StartFB_8"};
  static constexpr GuideStepName StartFB_9{"StartFB_9"};
  // `_1`, `_2`, `_5` and `_8` are in `kFiredByScreens`; this name, `_3` and `_6` are not.
  static constexpr GuideStepName StartHeroic{"StartHeroic"};
  static constexpr GuideStepName StartHeroic_1{"StartHeroic_1"};
  static constexpr GuideStepName StartHeroic_2{"StartHeroic_2"};
  static constexpr GuideStepName StartHeroic_3{"StartHeroic_3"};
  // Neither 4 nor 7 has a name in either struct.
  static constexpr GuideStepName StartHeroic_5{"StartHeroic_5"};
  static constexpr GuideStepName StartHeroic_6{"StartHeroic_6"};
  static constexpr GuideStepName StartHeroic_8{"StartHeroic_8"};
  // `kFiredByScreens` holds `_2`, `_3`, `_4` and `_6`.
  static constexpr GuideStepName StartShiLian{"StartShiLian"};
  static constexpr GuideStepName StartShiLian_1{"StartShiLian_1"};
  static constexpr GuideStepName StartShiLian_2{"StartShiLian_2"};
  static constexpr GuideStepName StartShiLian_3{"StartShiLian_3"};
  static constexpr GuideStepName StartShiLian_4{"StartShiLian_4"};
  // Stands next to `_4` there as here, since there is no `_5`.
  static constexpr GuideStepName StartShiLian_6{"StartShiLian_6"};
  // The numbers run from 1 to 5 without a gap, yet `kFiredByScreens` has only `_2`, `_3` and `_5`.
  static constexpr GuideStepName StartTianTi{"StartTianTi"};
  static constexpr GuideStepName StartTianTi_1{"StartTianTi_1"};
  static constexpr GuideStepName StartTianTi_2{"StartTianTi_2"};
  static constexpr GuideStepName StartTianTi_3{"StartTianTi_3"};
  static constexpr GuideStepName StartTianTi_4{"StartTianTi_4"};
  static constexpr GuideStepName StartTianTi_5{"StartTianTi_5"};
  // Has the same three numbers in `kFiredByScreens` as `StartTianTi`: 2, 3 and 5. There it is
  // because `_4` is left out, here because no `_4` exists.
  static constexpr GuideStepName StartZodiac{"StartZodiac"};
  static constexpr GuideStepName StartZodiac_1{"StartZodiac_1"};
  static constexpr GuideStepName StartZodiac_2{"StartZodiac_2"};
  static constexpr GuideStepName StartZodiac_3{"StartZodiac_3"};
  static constexpr GuideStepName StartZodiac_5{"StartZodiac_5"};
  // No `_1` here either; `_2` has a row but is not in `kFiredByScreens`.
  static constexpr GuideStepName ThirdBattle{"ThirdBattle"};
  static constexpr GuideStepName ThirdBattle_2{"ThirdBattle_2"};
  static constexpr GuideStepName ThirdBattle_3{"ThirdBattle_3"};
  static constexpr GuideStepName ThirdBattle_4{"ThirdBattle_4"};
  static constexpr GuideStepName ThirdBattle_5{"ThirdBattle_5"};
  static constexpr GuideStepName ThirdBattle_6{"ThirdBattle_6"};
  // Two kinds of name share this beginning: `UseEquip_2` has its number after the underscore,
  // `UseEquip2_1` before it. They are different steps, and both are in `kFiredByScreens`.
  static constexpr GuideStepName UseEquip{"UseEquip"};
  // There is no plain `UseEquip2`, though 3 to 7 each have a plain name beside their `_1`.
  static constexpr GuideStepName UseEquip2_1{"UseEquip2_1"};
  // In `kFiredByScreens` the plain names from 3 to 7 stand together, and then the `_1` names from
  // 2 to 7. Here each pair is side by side, by the order of the text.
  static constexpr GuideStepName UseEquip3{"UseEquip3"};
  static constexpr GuideStepName UseEquip3_1{"UseEquip3_1"};
  static constexpr GuideStepName UseEquip4{"UseEquip4"};
  static constexpr GuideStepName UseEquip4_1{"UseEquip4_1"};
  static constexpr GuideStepName UseEquip5{"UseEquip5"};
  static constexpr GuideStepName UseEquip5_1{"UseEquip5_1"};
  static constexpr GuideStepName UseEquip6{"UseEquip6"};
  static constexpr GuideStepName UseEquip6_1{"UseEquip6_1"};
  static constexpr GuideStepName UseEquip7{"UseEquip7"};
  static constexpr GuideStepName UseEquip7_1{"UseEquip7_1"};
  // Digits sort before the underscore, so this follows `UseEquip7_1`. It is the only name with the
  // underscore first that `kFiredByScreens` lacks.
  static constexpr GuideStepName UseEquip_1{"UseEquip_1"};
  static constexpr GuideStepName UseEquip_2{"UseEquip_2"};
  static constexpr GuideStepName UseEquip_3{"UseEquip_3"};
  static constexpr GuideStepName UseEquip_4{"UseEquip_4"};
  static constexpr GuideStepName UseEquip_5{"UseEquip_5"};
  // `_6` is missing from both structs; `kFiredByScreens` also goes from `_5` to `_7`.
  static constexpr GuideStepName UseEquip_7{"UseEquip_7"};
  static constexpr GuideStepName UseEquip_8{"UseEquip_8"};
  static constexpr GuideStepName UseEquip_9{"UseEquip_9"};

  // Their names, in order.
  static constexpr std::string_view kNames[] = {
      "ArrangeFuwen",
      "ArrangeFuwen_1",
      "ArrangeFuwen_2",
      "ArrangeFuwen_3",
      "ArrangeFuwen_4",
      "ArrangeFuwen_5",
      "ArrangeFuwen_6",
      "ArrangeFuwen_7",
      "ArrangeFuwen_8",
      "ArrangeJujishou",
      "ArrangeJujishou_1",
      "ArrangeJujishou_10",
      "ArrangeJujishou_12",
      "ArrangeJujishou_13",
      "ArrangeJujishou_14",
      "ArrangeJujishou_2",
      "ArrangeJujishou_3",
      "ArrangeJujishou_4",
      "ArrangeJujishou_5",
      "ArrangeJujishou_6",
      "ArrangeJujishou_7",
      "ArrangeJujishou_9",
      "ArrangeNewYiLiaoJi",
      "ArrangeNewYiLiaoJi_1",
      "ArrangeNewYiLiaoJi_10",
      "ArrangeNewYiLiaoJi_2",
      "ArrangeNewYiLiaoJi_3",
      "ArrangeNewYiLiaoJi_4",
      "ArrangeNewYiLiaoJi_5",
      "ArrangeNewYiLiaoJi_6",
      "ArrangeNewYiLiaoJi_7",
      "ArrangeNewYiLiaoJi_8",
      "FifthBattle",
      "FifthBattle_2",
      "FifthBattle_3",
      "FifthBattle_4",
      "FifthBattle_5",
      "FifthBattle_6",
      "FirstBattle",
      "FirstBattle_1",
      "FirstBattle_10",
      "FirstBattle_11",
      "FirstBattle_12",
      "FirstBattle_13",
      "FirstBattle_14",
      "FirstBattle_2",
      "FirstBattle_4",
      "FirstBattle_5",
      "FirstBattle_6",
      "FirstBattle_7",
      "FirstBattle_8",
      "FirstBattle_9",
      "FirstBattle_BattleStart1",
      "FirstBattle_BattleStart2",
      "FirstBattle_BattleStart3",
      "FirstBattle_BattleStart4",
      "FirstBattle_BattleStart5",
      "FirstBattle_BattleStart6",
      "FourthBattle",
      "FourthBattle_2",
      "FourthBattle_3",
      "FourthBattle_4",
      "FourthBattle_5",
      "FourthBattle_6",
      "GetReward",
      "GetReward_1",
      "GetReward_2",
      "GetReward_3",
      "GetReward_4",
      "GetSkillPoint",
      "GetSkillPoint_1",
      "GetSkillPoint_2",
      "HeroEvolve",
      "HeroEvolve_1",
      "HeroEvolve_2",
      "HeroEvolve_3",
      "HeroEvolve_4",
      "HeroEvolve_5",
      "HeroEvolve_6",
      "HeroEvolve_8",
      "HeroSkillUp",
      "HeroSkillUp_1",
      "HeroSkillUp_10",
      "HeroSkillUp_11",
      "HeroSkillUp_2",
      "HeroSkillUp_3",
      "HeroSkillUp_4",
      "HeroSkillUp_5",
      "HeroSkillUp_7",
      "HeroSkillUp_9",
      "HeroUPStar",
      "HeroUPStar_1",
      "HeroUPStar_2",
      "HeroUPStar_3",
      "HeroUPStar_4",
      "HeroUPStar_5",
      "HeroUPStar_7",
      "HeroUPStar_8",
      "HeroUPStar_9",
      "HeroUpGrade",
      "HeroUpGrade_1",
      "HeroUpGrade_2",
      "HeroUpGrade_3",
      "HeroUpGrade_5",
      "HeroUpGrade_6",
      "HeroUpGrade_7",
      "HeroUpGrade_8",
      "HeroUpGrade_9",
      "LotteryGold",
      "LotteryGold_1",
      "LotteryGold_2",
      "LotteryGold_3",
      "LotteryGold_4",
      "LotteryGold_5",
      "LotteryGold_7",
      "LotteryGold_8",
      "LotteryGold_9",
      "LotteryMoney",
      "LotteryMoney_1",
      "LotteryMoney_2",
      "LotteryMoney_3",
      "LotteryMoney_4",
      "LotteryMoney_5",
      "LotteryMoney_6",
      "LotteryMoney_7",
      "LotteryMoney_8",
      "LotteryMoney_9",
      "NewJujishou",
      "NewJujishou_1",
      "NewJujishou_2",
      "NewJujishou_3",
      "NewJujishou_4",
      "NewJujishou_6",
      "NewJujishou_7",
      "NewJujishou_8",
      "NewStarSkill",
      "NewStarSkill_1",
      "NewStarSkill_2",
      "NewStarSkill_3",
      "NewStarSkill_4",
      "NewStarSkill_6",
      "NewStarSkill_7",
      "NewStarSkill_8",
      "OpenPaiMai",
      "OpenPaiMai_1",
      "OpenPaiMai_2",
      "OpenPaiMai_6",
      "OpenShop",
      "OpenShop_1",
      "OpenShop_4",
      "OpenShop_5",
      "OpenShop_7",
      "Rename",
      "Rename_1",
      "SecondBattle",
      "SecondBattle_1",
      "SecondBattle_2",
      "SecondBattle_3",
      "SecondBattle_4",
      "SecondBattle_5",
      "SecondBattle_6",
      "SecondBattle_7",
      "SecondBattle_8",
      "SecondBattle_9",
      "SetStarSkill",
      "SetStarSkill_1",
      "SetStarSkill_10",
      "SetStarSkill_2",
      "SetStarSkill_3",
      "SetStarSkill_4",
      "SetStarSkill_5",
      "SetStarSkill_6",
      "SetStarSkill_7",
      "SetStarSkill_8",
      "StarskillUpGrade",
      "StarskillUpGrade_1",
      "StarskillUpGrade_2",
      "StarskillUpGrade_3",
      "StarskillUpGrade_5",
      "StarskillUpGrade_7",
      "StartBeiDou",
      "StartBeiDou_1",
      "StartBeiDou_2",
      "StartBeiDou_3",
      "StartBeiDou_4",
      "StartColony",
      "StartColony_1",
      "StartColony_2",
      "StartColony_3",
      "StartColony_4",
      "StartColony_5",
      "StartColony_6",
      "StartEnchantment",
      "StartEnchantment_1",
      "StartEnchantment_2",
      "StartEnchantment_4",
      "StartFB",
      "StartFB_1",
      "StartFB_10",
      "StartFB_11",
      "StartFB_12",
      "StartFB_13",
      "StartFB_2",
      "StartFB_3",
      "StartFB_4",
      "StartFB_5",
      "StartFB_6",
      "StartFB_7",
      "StartFB_8",
      "StartFB_9",
      "StartHeroic",
      "StartHeroic_1",
      "StartHeroic_2",
      "StartHeroic_3",
      "StartHeroic_5",
      "StartHeroic_6",
      "StartHeroic_8",
      "StartShiLian",
      "StartShiLian_1",
      "StartShiLian_2",
      "StartShiLian_3",
      "StartShiLian_4",
      "StartShiLian_6",
      "StartTianTi",
      "StartTianTi_1",
      "StartTianTi_2",
      "StartTianTi_3",
      "StartTianTi_4",
      "StartTianTi_5",
      "StartZodiac",
      "StartZodiac_1",
      "StartZodiac_2",
      "StartZodiac_3",
      "StartZodiac_5",
      "ThirdBattle",
      "ThirdBattle_2",
      "ThirdBattle_3",
      "ThirdBattle_4",
      "ThirdBattle_5",
      "ThirdBattle_6",
      "UseEquip",
      "UseEquip2_1",
      "UseEquip3",
      "UseEquip3_1",
      "UseEquip4",
      "UseEquip4_1",
      "UseEquip5",
      "UseEquip5_1",
      "UseEquip6",
      "UseEquip6_1",
      "UseEquip7",
      "UseEquip7_1",
      "UseEquip_1",
      "UseEquip_2",
      "UseEquip_3",
      "UseEquip_4",
      "UseEquip_5",
      "UseEquip_7",
      "UseEquip_8",
      "UseEquip_9",
  };

  // Every step that screens and the guide's overlays fire, each at the moment at which it can be shown.
  static constexpr GuideStepName kFiredByScreens[] = {
      GUIDE_STEP::LotteryGold_3,
      GUIDE_STEP::LotteryGold_4,
      GUIDE_STEP::LotteryGold_5,
      GUIDE_STEP::LotteryGold_7,
      GUIDE_STEP::LotteryGold_8,
      GUIDE_STEP::LotteryMoney_1,
      GUIDE_STEP::LotteryMoney_2,
      GUIDE_STEP::LotteryMoney_3,
      GUIDE_STEP::LotteryMoney_4,
      GUIDE_STEP::LotteryMoney_5,
      GUIDE_STEP::LotteryMoney_7,
      GUIDE_STEP::LotteryMoney_8,
      GUIDE_STEP::StartFB_1,
      GUIDE_STEP::StartFB_2,
      GUIDE_STEP::StartFB_3,
      GUIDE_STEP::StartFB_4,
      GUIDE_STEP::StartFB_5,
      GUIDE_STEP::StartFB_7,
      GUIDE_STEP::StartFB_8,
      GUIDE_STEP::StartFB_9,
      GUIDE_STEP::StartFB_11,
      GUIDE_STEP::StartFB_13,
      GUIDE_STEP::SecondBattle_1,
      GUIDE_STEP::SecondBattle_2,
      GUIDE_STEP::SecondBattle_3,
      GUIDE_STEP::SecondBattle_4,
      GUIDE_STEP::SecondBattle_5,
      GUIDE_STEP::SecondBattle_6,
      GUIDE_STEP::SecondBattle_7,
      GUIDE_STEP::UseEquip_2,
      GUIDE_STEP::UseEquip_3,
      GUIDE_STEP::UseEquip_4,
      GUIDE_STEP::UseEquip_5,
      GUIDE_STEP::UseEquip_7,
      GUIDE_STEP::UseEquip_8,
      GUIDE_STEP::UseEquip_9,
      GUIDE_STEP::ThirdBattle_3,
      GUIDE_STEP::ThirdBattle_4,
      GUIDE_STEP::ThirdBattle_5,
      GUIDE_STEP::ThirdBattle_6,
      GUIDE_STEP::HeroUpGrade_2,
      GUIDE_STEP::HeroUpGrade_3,
      GUIDE_STEP::HeroUpGrade_5,
      GUIDE_STEP::HeroUpGrade_6,
      GUIDE_STEP::HeroUpGrade_7,
      GUIDE_STEP::HeroSkillUp_2,
      GUIDE_STEP::HeroSkillUp_3,
      GUIDE_STEP::HeroSkillUp_4,
      GUIDE_STEP::HeroSkillUp_5,
      UNWAITED_STEP::HeroSkillUp_8,
      GUIDE_STEP::HeroSkillUp_9,
      GUIDE_STEP::HeroSkillUp_10,
      GUIDE_STEP::HeroSkillUp_11,
      GUIDE_STEP::FourthBattle_3,
      GUIDE_STEP::FourthBattle_4,
      GUIDE_STEP::FourthBattle_5,
      GUIDE_STEP::FourthBattle_6,
      GUIDE_STEP::NewJujishou_2,
      GUIDE_STEP::NewJujishou_3,
      GUIDE_STEP::NewJujishou_4,
      UNWAITED_STEP::NewJujishou_5,
      GUIDE_STEP::NewJujishou_6,
      GUIDE_STEP::NewJujishou_7,
      GUIDE_STEP::ArrangeJujishou_1,
      GUIDE_STEP::ArrangeJujishou_2,
      GUIDE_STEP::ArrangeJujishou_3,
      GUIDE_STEP::ArrangeJujishou_4,
      GUIDE_STEP::ArrangeJujishou_6,
      UNWAITED_STEP::ArrangeJujishou_8,
      GUIDE_STEP::ArrangeJujishou_9,
      GUIDE_STEP::ArrangeJujishou_10,
      UNWAITED_STEP::ArrangeJujishou_11,
      GUIDE_STEP::FifthBattle_3,
      GUIDE_STEP::FifthBattle_4,
      GUIDE_STEP::FifthBattle_5,
      GUIDE_STEP::FifthBattle_6,
      GUIDE_STEP::NewStarSkill_2,
      GUIDE_STEP::NewStarSkill_3,
      GUIDE_STEP::NewStarSkill_4,
      UNWAITED_STEP::NewStarSkill_5,
      GUIDE_STEP::NewStarSkill_6,
      GUIDE_STEP::NewStarSkill_7,
      GUIDE_STEP::SetStarSkill_1,
      GUIDE_STEP::SetStarSkill_2,
      GUIDE_STEP::SetStarSkill_3,
      GUIDE_STEP::SetStarSkill_4,
      GUIDE_STEP::SetStarSkill_5,
      GUIDE_STEP::SetStarSkill_6,
      GUIDE_STEP::SetStarSkill_7,
      GUIDE_STEP::SetStarSkill_8,
      GUIDE_STEP::SetStarSkill_10,
      GUIDE_STEP::HeroUPStar_2,
      GUIDE_STEP::HeroUPStar_3,
      GUIDE_STEP::HeroUPStar_4,
      UNWAITED_STEP::HeroUPStar_6,
      GUIDE_STEP::HeroUPStar_7,
      GUIDE_STEP::HeroUPStar_8,
      GUIDE_STEP::HeroUPStar_9,
      GUIDE_STEP::StarskillUpGrade_1,
      GUIDE_STEP::StarskillUpGrade_2,
      GUIDE_STEP::StarskillUpGrade_3,
      UNWAITED_STEP::StarskillUpGrade_4,
      GUIDE_STEP::StarskillUpGrade_7,
      GUIDE_STEP::GetReward_1,
      GUIDE_STEP::GetReward_2,
      GUIDE_STEP::GetReward_3,
      GUIDE_STEP::HeroEvolve_2,
      GUIDE_STEP::HeroEvolve_3,
      GUIDE_STEP::HeroEvolve_4,
      GUIDE_STEP::HeroEvolve_5,
      GUIDE_STEP::HeroEvolve_6,
      GUIDE_STEP::ArrangeNewYiLiaoJi_2,
      GUIDE_STEP::ArrangeNewYiLiaoJi_3,
      GUIDE_STEP::ArrangeNewYiLiaoJi_4,
      GUIDE_STEP::ArrangeNewYiLiaoJi_5,
      GUIDE_STEP::ArrangeNewYiLiaoJi_7,
      GUIDE_STEP::ArrangeNewYiLiaoJi_8,
      GUIDE_STEP::ArrangeNewYiLiaoJi_10,
      GUIDE_STEP::StartHeroic_1,
      GUIDE_STEP::StartHeroic_2,
      GUIDE_STEP::StartHeroic_5,
      GUIDE_STEP::StartHeroic_8,
      GUIDE_STEP::ArrangeFuwen_2,
      GUIDE_STEP::ArrangeFuwen_3,
      GUIDE_STEP::ArrangeFuwen_4,
      GUIDE_STEP::ArrangeFuwen_5,
      GUIDE_STEP::ArrangeFuwen_7,
      GUIDE_STEP::ArrangeFuwen_8,
      GUIDE_STEP::StartTianTi_2,
      GUIDE_STEP::StartTianTi_3,
      GUIDE_STEP::StartTianTi_5,
      GUIDE_STEP::OpenShop_4,
      GUIDE_STEP::OpenShop_5,
      GUIDE_STEP::OpenShop_7,
      GUIDE_STEP::StartShiLian_2,
      GUIDE_STEP::StartShiLian_3,
      GUIDE_STEP::StartShiLian_4,
      GUIDE_STEP::StartShiLian_6,
      GUIDE_STEP::OpenPaiMai_2,
      GUIDE_STEP::OpenPaiMai_6,
      GUIDE_STEP::StartEnchantment_2,
      GUIDE_STEP::StartEnchantment_4,
      GUIDE_STEP::StartZodiac_2,
      GUIDE_STEP::StartZodiac_3,
      GUIDE_STEP::StartZodiac_5,
      GUIDE_STEP::StartBeiDou_2,
      GUIDE_STEP::StartBeiDou_3,
      GUIDE_STEP::StartBeiDou_4,
      GUIDE_STEP::StartColony_2,
      GUIDE_STEP::StartColony_3,
      GUIDE_STEP::StartColony_5,
      GUIDE_STEP::StartColony_6,
      GUIDE_STEP::UseEquip3,
      GUIDE_STEP::UseEquip4,
      GUIDE_STEP::UseEquip5,
      GUIDE_STEP::UseEquip6,
      GUIDE_STEP::UseEquip7,
      GUIDE_STEP::UseEquip2_1,
      GUIDE_STEP::UseEquip3_1,
      GUIDE_STEP::UseEquip4_1,
      GUIDE_STEP::UseEquip5_1,
      GUIDE_STEP::UseEquip6_1,
      GUIDE_STEP::UseEquip7_1,
  };
  // clang-format on
};

}  // namespace tormelix
