// What the skill and buff tables name, held against the baked files: a battle asks for each only when it is its turn.
#include <regex>

#include "battle/battle_test.h"
#include "content/tables/armature_table.h"
#include "engine/skeleton_data.h"

namespace tormelix {
namespace {

class AssetsTest : public UiTest {
 protected:
  static void ExpectFile(const std::string& path) { EXPECT_TRUE(GetDirector().GetResources().Exists(path)) << path; }

  // An empty name is a column that the row leaves out; without an animation the armature only stands.
  static void ExpectArmature(const std::string& name, const std::string& animation = {}) {
    if (name.empty()) return;
    const ArmatureRow* row = GImport<ArmatureTable>().Armature.Find(name);
    ASSERT_TRUE(row) << name;
    const auto baked = engine::SkeletonData::Load(GetDirector().GetResources(), row->Path);
    EXPECT_TRUE(animation.empty() || baked->FindAnimation(animation)) << name << " lacks " << animation;
  }
};

TEST_F(AssetsTest, EverySkillHasItsEffectsAndEveryManualOneItsBannerTitle) {
  for (const auto& [id, skill] : GImport<SkillTable>().Skill) {
    SCOPED_TRACE(id);
    ExpectArmature(skill.BulletArmature, "bullet");
    ExpectArmature(skill.BulletLineArmature);
    ExpectArmature(skill.RegionArmature, "smitten");
    ExpectArmature(skill.SpecialArmature, "effect");
    if (skill.SmittenArmature) ExpectArmature(skill.SmittenArmature->name, "smitten");
    if (skill.SkillType == SKILL::TYPE_MANUAL) ExpectFile(fmt::format("publish/ui/star_skill/{}.png", id));
    if (!skill.IconPath.empty()) ExpectFile(skill.IconPath);
  }
}

TEST_F(AssetsTest, EveryBuffHasWhatItsRowAndItsVerbsName) {
  for (const auto& [id, buff] : GImport<BuffTable>().Detail) {
    if (buff.LoopArmature) ExpectArmature(buff.LoopArmature->name, "buff");
  }

  const std::string table = TextOf<BuffTable>();
  const auto forEachCall = [&](const char* pattern, const auto& check) {
    const std::regex call(pattern);
    const std::sregex_iterator first(table.begin(), table.end(), call);
    EXPECT_TRUE(first != std::sregex_iterator()) << pattern;
    std::for_each(first, {}, check);
  };
  forEachCall(R"(playArmature\(\w, '(\w+)', '(\w+)')", [](const std::smatch& m) { ExpectArmature(m[1], m[2]); });
  forEachCall(R"(setArmatureKey\(\w, '(\w+)')", [](const std::smatch& m) { ExpectArmature(m[1], "idle"); });
  forEachCall(R"(setBackground\('([^']+)')", [](const std::smatch& m) { ExpectFile(m[1]); });
}

TEST_F(AssetsTest, EveryBattleHasItsBackgrounds) {
  std::set<int> backgrounds{1041};  // That of the opening battle, which has no row.
  for (const auto& [id, row] : GImport<BattleTable>().Battle)
    backgrounds.insert(row.FightBg.begin(), row.FightBg.end());
  for (const int background : backgrounds) ExpectFile(fmt::format("map/{}.png", background));
}

}  // namespace
}  // namespace tormelix
