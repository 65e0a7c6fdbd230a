// What the cards of the summon screens read of the player, and the effect that they loop over a card.
#pragma once

#include <memory>
#include <string_view>

namespace tormelix::engine {
class Node;
}
namespace tormelix::ARMATURE {
class clsArmature;
}

namespace tormelix::SUMMON_COUNTS {

// 0 for an item that the player lacks.
int HeldOf(int itemId);
// 0 for a star skill that the player has not gained.
int GradeOf(int skillId);
// Loops the armature over the whole node, a tenth larger than it.
std::shared_ptr<ARMATURE::clsArmature> LoopOver(engine::Node& node, std::string_view armature);

}  // namespace tormelix::SUMMON_COUNTS
