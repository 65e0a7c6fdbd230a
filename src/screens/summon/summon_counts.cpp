/*
 * Reads item amounts and star skill grades from the current player, with 0 for a missing entry so
 * that callers can compare without a check, and stretches a looping effect over a node.
 */
#include "screens/summon/summon_counts.h"

#include <algorithm>

#include "player/item.h"
#include "player/user.h"
#include "ui/armature.h"

namespace tormelix::SUMMON_COUNTS {
namespace {

constexpr double kEffectScale = 1.1;

}  // namespace

int HeldOf(int itemId) {
  const auto item = USER::GetPlayer().FindItem(itemId);
  return item ? item->GetAmount() : 0;
}

int GradeOf(int skillId) {
  const auto& grades = USER::GetPlayer().GetStarSkillGrades();
  const auto found = grades.find(skillId);
  return found == grades.end() ? 0 : found->second;
}

std::shared_ptr<ARMATURE::clsArmature> LoopOver(engine::Node& node, std::string_view armature) {
  auto effect = ARMATURE::Create(armature);
  const engine::Size size = node.GetSize(), own = effect->GetCProto().GetSize();
  // Each axis is scaled on its own: over a node of 200 by 100, an effect of 100 by 100 gets 2.2
  // and 1.1. The floor of 1.0 prevents a division by zero for an effect without a size.
  effect->GetNode()->SetScale(kEffectScale * size.width / std::max(1.0, own.width),
                              kEffectScale * size.height / std::max(1.0, own.height));
  effect->SetPosition(size.At({0.5, 0.5}));
  effect->AddTo(node, 1);
  effect->Play({.name = "play1", .loop = 0});
  return effect;
}

}  // namespace tormelix::SUMMON_COUNTS
