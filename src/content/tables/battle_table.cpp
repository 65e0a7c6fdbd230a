/*
 * Loads the battle table and looks up its shakes and teams. A bad shake index, or a stage for
 * which the battle has no team, fails instead of giving a default.
 */
#include "content/tables/battle_table.h"

#include "base/codec.h"

namespace tormelix {

Value BattleId::ToValue() const {
  // "101" is written as the number 101, "bh_1001" as a text.
  const std::optional<int64_t> number = ParseInt(Text());
  return number ? Value(*number) : Value(Text());
}

BattleTable BattleTable::Load(const TableFile& file) { return DecodeAs<BattleTable>(file.root, file.name); }

const ShakeSheet& BattleTable::GetShakeInfo(int index) const {
  if (index < 1 || index > 3) Fail(fmt::format("no sheet Shake_{}", index));
  return index == 1 ? Shake_1 : index == 2 ? Shake_2 : Shake_3;
}

const std::string& BattleTable::GetBattleTeamId(const BattleId& battleId, int stage) const {
  Assert(stage != 0, "there is no stage 0");
  const BattleRow* row = GetInfo(battleId);
  const int count = row ? static_cast<int>(row->NPCTeam.size()) : 0;
  // With three teams, stage 1 gives position 0, stage -1 gives 2, and stage -4 gives -1, which
  // fails. An unknown battle counts 0 teams, so it fails before `row` is read.
  const int position = stage > 0 ? stage - 1 : count + stage;
  if (position < 0 || position >= count) {
    Fail(fmt::format("battleTypeId={},fightCount={},teamId is nil!", battleId.Text(), stage));
  }
  return row->NPCTeam[position];
}

}  // namespace tormelix
