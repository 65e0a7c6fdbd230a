// The classes of the battle, which all refer to one another.
#pragma once

#include <memory>
#include <vector>

namespace tormelix {

// clang-format off
namespace engine { class Node; }
namespace ARMATURE { class clsArmature; }
namespace BATTLE { class clsBattle; }
namespace BATTLE_ENTITY { class clsBase; }
namespace BUFF { class clsBuff; }
namespace COMMAND { class clsBase; }
namespace COMMAND_MANAGER { class clsCommandManager; }
namespace CURVE { class clsBase; }
namespace FIGHT { class clsFight; }
namespace REGION { class clsBase; }
namespace SKILL { class clsBaseSkill; }
namespace TEAM { class clsTeam; }
namespace TROOP { class clsTroop; }
namespace WARRIOR { class clsWarrior; }
// clang-format on

enum class SkillKind;

using Entity = BATTLE_ENTITY::clsBase;
using EntityRef = std::shared_ptr<Entity>;
using ArmatureRef = std::shared_ptr<ARMATURE::clsArmature>;
using SkillRef = std::shared_ptr<SKILL::clsBaseSkill>;
using TeamRef = std::shared_ptr<TEAM::clsTeam>;
using TroopRef = std::shared_ptr<TROOP::clsTroop>;
using WarriorRef = std::shared_ptr<WARRIOR::clsWarrior>;

// Candidates and targets. Unless it says otherwise a list is in the order of object ids, which every replay shares.
using EntityList = std::vector<Entity*>;

}  // namespace tormelix
