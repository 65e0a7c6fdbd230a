/*
 * Asks the server for the dipper's run, keeps what it answers, and turns enemy troops into roles
 * and teams. A reply updates the model's fields before the caller's callback runs, so the callback
 * already reads the new state. Enemy lists pass through CheckedEnemies before they are stored,
 * which is why the functions that build roles and teams use an entry's battle or snapshot without
 * checking it again. An entry's place in the list is all that ties it to its star.
 */
#include "screens/dipper/dipper_model.h"

#include "battle/fight/battle.h"
#include "battle/fight/team.h"
#include "battle/fight/troop.h"
#include "content/tables/vip_table.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/log.h"
#include "player/server_data.h"
#include "player/user.h"
#include "screens/battle/info/tianti_rival.h"

namespace tormelix::DIPPER {
namespace {

using namespace msg::dipper;

constexpr size_t kEntries = kStars * kTroopsPerStar;

// Keeps the cells whose hero the snapshot holds and the game knows; answers whether any is left.
bool keepKnownHeroes(TroopSaveData& troop) {
  // Cells are judged against the records as they were sent. A record that no cell names stays in
  // the snapshot.
  std::erase_if(troop.RoleTroopMap, [&](const auto& cell) {
    const auto record = troop.RoleSaveDataMap.find(cell.second);
    return record == troop.RoleSaveDataMap.end() || !IsKnownRole(cell.second);
  });
  // The map's key decides a record's type: it overwrites whatever TypeId was sent, before
  // DropUnknown looks at the record.
  for (auto& [typeId, record] : troop.RoleSaveDataMap) {
    record.TypeId = typeId;
    DropUnknown(record);
  }
  return !troop.RoleTroopMap.empty();
}

bool hasKnownBattle(const DipperEnemyData& enemy) {
  return enemy.BattleId && BATTLE::GetInfo(*enemy.BattleId) != nullptr;
}

}  // namespace

// The links between stars are copied out of the table once, so GetLineToMap can hand out a
// reference that lives as long as the model.
clsDipperModel::clsDipperModel(FEATURES::BackCb backCb) : backCb_(std::move(backCb)) {
  for (const auto& [starId, star] : getStarInfoMap()) lineToMap_[starId] = star.LineTo;
}

void clsDipperModel::OnRelease() {
  // Whatever the back callback captured is let go here, not when the last reference to the model
  // goes.
  backCb_ = nullptr;
  clsObject::OnRelease();
}

void clsDipperModel::InitData(std::function<void()> callback) {
  // The lambda holds a reference, so the model still exists when the reply comes. It may have been
  // released in the meantime, hence the check before any field is touched.
  SendUnlessRefused(RequestInitData{}, [self = Ref(this), callback = std::move(callback)](const auto& reply) {
    if (self->IsReleased()) return;
    self->starId_ = reply.starId;
    self->openBox_ = reply.openBox;
    self->takeEnemies(reply.enemyList);
    self->resetNum_ = reply.resetNum;
    if (callback) callback();
  });
}

void clsDipperModel::OccupyStar(int starId, std::vector<int> aliveList, std::vector<int> deadList,
                                std::function<void(const OccupyResult&)> callback) {
  const msg::dipper::OccupyStar request{starId, std::move(aliveList), std::move(deadList)};
  SendUnlessRefused(request, [self = Ref(this), starId, callback = std::move(callback)](const auto& reply) {
    if (self->IsReleased()) return;
    // The star taken is the one asked for; the reply's own star value goes into the result alone.
    self->starId_ = starId;
    self->takeResetNum(reply.refresh, reply.resetNum);
    const OccupyResult result{
        .star = reply.star, .grade = USER::GetPlayer().GetLevel(), .death = reply.fightLost, .exp = 0};
    if (callback) callback(result);
  });
}

void clsDipperModel::OpenBox(std::function<void(const TypedRewardMap&)> callback, std::function<void()> onFailure) {
  const auto onDone = [self = Ref(this), callback = std::move(callback)](const msg::dipper::OpenBox::Reply& reply) {
    if (self->IsReleased()) return;
    self->openBox_ = true;
    self->takeResetNum(reply.refresh, reply.resetNum);
    if (callback) callback(reply.rewardMap);
  };
  // The star is read at sending, so the box asked for is that of the star taken last. A refusal
  // never reaches onDone and leaves openBox_ as it was.
  SendUnlessRefused(msg::dipper::OpenBox{starId_}, onDone, std::move(onFailure));
}

void clsDipperModel::Restart(std::function<void()> callback) {
  SendUnlessRefused(msg::dipper::Restart{}, [self = Ref(this), callback = std::move(callback)](const auto& reply) {
    // A reply without a run changes nothing, and the callback does not run either.
    if (self->IsReleased() || !reply.dipperData) return;
    const DipperData& run = *reply.dipperData;
    self->starId_ = run.starId;
    self->openBox_ = run.openBox;
    self->resetNum_ = run.resetNum;
    self->takeEnemies(run.enemyList);
    if (callback) callback();
  });
}

void clsDipperModel::takeEnemies(std::vector<DipperEnemyData> enemies) {
  enemyList_ = CheckedEnemies(std::move(enemies));
}

// A reply of a new day carries the restarts counted since midnight.
void clsDipperModel::takeResetNum(bool refresh, std::optional<int> resetNum) {
  // Both are needed: with 2 restarts counted, a reply of 0 without the refresh flag leaves 2, and
  // with it sets 0.
  if (refresh && resetNum) resetNum_ = *resetNum;
}

std::vector<DipperEnemyData> clsDipperModel::GetEnemyListByStarId(int starId) const {
  // Stars count from 1: star 3 starts at (3 - 1) * 3 = 6 and takes entries 6 to 8, or just two of
  // them when the list holds eight. The clamp keeps a star below 1 from wrapping round to a huge
  // index; the next line then gives it an empty list.
  const size_t first = static_cast<size_t>(std::max(starId - 1, 0)) * kTroopsPerStar;
  if (starId < 1 || first >= enemyList_.size()) return {};
  const size_t last = std::min(first + kTroopsPerStar, enemyList_.size());
  return {enemyList_.begin() + static_cast<std::ptrdiff_t>(first),
          enemyList_.begin() + static_cast<std::ptrdiff_t>(last)};
}

// Worked out afresh from the tables and the present VIP level, so a change of level shows at the
// next call without a request.
int clsDipperModel::GetLeftResetNum() const {
  return DIPPER_RULES::LeftResets(GImport<DipperTable>(), GImport<VipTable>(), USER::GetPlayer().GetVipLevel(),
                                  resetNum_);
}

const Sheet<int, DipperStarRow>& getStarInfoMap() { return GImport<DipperTable>().Star; }

const DipperStarRow& getStarInfoById(int starId) { return getStarInfoMap().At(starId); }

const DipperConfig& getConfig() { return GImport<DipperTable>().Config; }

std::vector<DipperEnemyData> CheckedEnemies(std::vector<DipperEnemyData> enemies) {
  if (enemies.size() != kEntries) GPerrorf("the dipper's run has {} troops, not {}", enemies.size(), kEntries);
  // Entries are emptied in place and never erased, because GetEnemyListByStarId goes by position:
  // erasing the second would move star 2's first troop into star 1.
  for (size_t index = 0; index < enemies.size(); ++index) {
    DipperEnemyData& enemy = enemies[index];
    if (enemy.BattleId && !hasKnownBattle(enemy)) {
      GPerrorf("skipped the battle of dipper troop {}, which has no row", index + 1);
      // With its battle gone, the entry falls back on its snapshot, if it has one, in RolesOf and
      // makeFightTroop.
      enemy.BattleId.reset();
    }
    if (enemy.TroopSaveData && !keepKnownHeroes(*enemy.TroopSaveData)) enemy.TroopSaveData.reset();
    if (!enemy.BattleId && !enemy.TroopSaveData) GPerrorf("skipped dipper troop {}, which has no heroes", index + 1);
  }
  return enemies;
}

RoleMap createRolesBySaveData(const TroopSaveData& troopSaveData) {
  return TIAN_TI::createRolesBySaveData(troopSaveData);
}

// The battle goes before the snapshot, in the same order as in makeFightTroop, so that the page
// shows the team that is fought. An emptied entry gives no roles.
RoleMap RolesOf(const DipperEnemyData& enemy) {
  if (enemy.BattleId) return TEAM::CreateRolesById(BATTLE::GetBattleTeamId(*enemy.BattleId, -1));
  if (enemy.TroopSaveData) return createRolesBySaveData(*enemy.TroopSaveData);
  return {};
}

TroopRef makeFightTroop(const std::vector<DipperEnemyData>& enemyList) {
  std::vector<TeamRef> teams;
  // Entries left out close the gap: when the second of three is empty, the third troop's team
  // becomes the second.
  for (const DipperEnemyData& enemy : enemyList) {
    if (enemy.BattleId) {
      teams.push_back(TEAM::CreateById(BATTLE::GetBattleTeamId(*enemy.BattleId, -1)));
    } else if (enemy.TroopSaveData) {
      teams.push_back(TEAM::Create(createRolesBySaveData(*enemy.TroopSaveData)));
    }
  }
  // Null when no entry gave a team, so a caller has to test the troop before it starts a battle.
  if (teams.empty()) return nullptr;
  return TROOP::Create(std::move(teams), {});
}

// The coin's type comes from the dipper's config, the same one by which the box window counts the
// coins of a reward.
void addResource(int64_t value) { USER::GetPlayer().AddResourceByType(getConfig().ResourceType.Value, value); }

}  // namespace tormelix::DIPPER
