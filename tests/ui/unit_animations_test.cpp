// The shipped roles, skills, animation tables and baked armatures, held against each other.
#include <map>

#include "content/tables/armature_table.h"
#include "content/tables/role_table.h"
#include "content/tables/skill_table.h"
#include "core/import.h"
#include "engine/director.h"
#include "engine/resources.h"
#include "engine/skeleton_data.h"
#include "support/runtime_test.h"

namespace tormelix {
namespace {

using UnitAnimationsTest = RuntimeTest;

const ArmatureAnimations& animationsOf(const std::string& armature) {
  return GetTables().Get<ArmatureInfoTable>().armatures.At(armature);
}

// An animation without a hit event gives an empty list, so that it can be compared with an
// expected count of zero.
std::vector<int> hitsOf(const ArmatureInfo& info) {
  const auto hits = info.event.find("hit");
  return hits == info.event.end() ? std::vector<int>{} : hits->second;
}

size_t firingsOf(int id, const SkillRow& skill) {
  // A charge repeats its main clip all the way, and strikes with the body.
  if (skill.CastCurve) return 0;
  // Skills that strike more than once. An id that isn't listed is expected to hit once, so a new
  // skill with several hits needs an entry here: 11011, for example, must carry five hit events. A
  // charge has already returned zero above.
  const std::map<int, size_t> described{{11011, 5}, {110115, 5}, {21042, 4}, {21072, 6}, {21082, 6}, {21092, 2}};
  return described.contains(id) ? described.at(id) : 1;
}

// Holds one animation against the table row of its skill. The main clip is required; the lookup of
// the other two may come back null.
void expectClipsFit(int id, const SkillRow& skill, const ArmatureInfo& info) {
  const ArmatureClip& main = info.clips.At("main");
  const ArmatureClip* forward = info.clips.Find("forward");
  const ArmatureClip* backward = info.clips.Find("backward");
  // This works both ways: a curve without its clip fails, and so does a clip without its curve.
  EXPECT_EQ(forward != nullptr, skill.ForwardCurve.has_value());
  EXPECT_EQ(backward != nullptr, skill.BackwardCurve.has_value());

  // A journey ends with a jump to the end of its clip, which must pass over no event.
  EXPECT_LT(forward ? forward->B : 0, main.A);
  // Where there is no backward clip the animation's duration takes its place, just as 0 stands in
  // for a missing forward clip. The comparisons are strict, so clips that merely touch already
  // fail.
  EXPECT_LT(main.B, backward ? backward->A : info.duration);
  EXPECT_LT(backward ? backward->B : 0, info.duration);

  EXPECT_EQ(hitsOf(info).size(), firingsOf(id, skill));
  // The bounds are excluded too: a hit exactly on either edge of the main clip fails.
  for (const int hit : hitsOf(info)) EXPECT_TRUE(main.A < hit && hit < main.B) << "a repeat skips the hit at " << hit;
}

// Walks from a role to its skills: the number mapped to a skill id picks the animation in the
// role's armature, so 3 stands for skill_3. The trace names skill and role, which the messages of
// the helper don't.
TEST_F(UnitAnimationsTest, EveryMappedSkillHasTheClipsAndHitsThatItsRowNeeds) {
  for (const auto& [roleId, role] : GetTables().Get<RoleTable>().Role) {
    for (const auto& [skillId, number] : role.SkillArmature) {
      SCOPED_TRACE(fmt::format("skill {} of role {}", skillId, roleId));
      expectClipsFit(skillId, GetTables().Get<SkillTable>().Skill.At(skillId),
                     animationsOf(role.ArmatureKey).At(fmt::format("skill_{}", number)));
    }
  }
}

TEST_F(UnitAnimationsTest, EveryRoleHasItsPicturesBonesAndEverydayAnimations) {
  engine::Resources& resources = GetDirector().GetResources();
  std::map<std::string, std::shared_ptr<const engine::SkeletonData>> skeletons;
  for (const auto& [id, role] : GetTables().Get<RoleTable>().Role) {
    SCOPED_TRACE(fmt::format("role {}", id));
    EXPECT_TRUE(resources.Exists(role.IconPath) && resources.Exists(role.ThumbnailPath));
    // A reference into the map, so the load below fills the entry. Roles may share an armature:
    // its skeleton is loaded and checked for the first of them, while the pictures above are
    // checked for every role.
    auto& skeleton = skeletons[role.ArmatureKey];
    if (skeleton) continue;
    skeleton =
        engine::SkeletonData::Load(resources, GetTables().Get<ArmatureTable>().Armature.At(role.ArmatureKey).Path);
    EXPECT_TRUE(skeleton->FindBone("attack") && skeleton->FindBone("hp"));
    for (const char* name : {"idle", "run", "smitten", "death", "revive", "win"}) {
      EXPECT_TRUE(animationsOf(role.ArmatureKey).contains(name)) << name;
    }
  }
}

TEST_F(UnitAnimationsTest, TheTablesAreInStepWithTheBakedArmatures) {
  for (const auto& [armature, row] : GetTables().Get<ArmatureTable>().Armature) {
    const auto skeleton = engine::SkeletonData::Load(GetDirector().GetResources(), row.Path);
    for (const auto& [name, info] : animationsOf(armature)) {
      const engine::SkeletonData::Animation* baked = skeleton->FindAnimation(name);
      // Duration and speed are compared without tolerance, so a table left over from an earlier
      // bake shows up even when the difference is tiny. The lookup result is tested first because
      // the baked file may lack the animation.
      EXPECT_TRUE(baked && baked->duration == info.duration && baked->speed == info.scale)
          << armature << " " << name << ": run `make content`";
    }
  }
}

}  // namespace
}  // namespace tormelix
