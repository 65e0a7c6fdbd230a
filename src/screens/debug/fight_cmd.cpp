/*
 * Registers console commands that end the running battle, start test battles, or ask the server
 * for a campaign win. Both test battles take a battle id and an optional seed, reset the object
 * ids and timers, and start under the development configuration. They differ in the player's
 * troop: testBattle waits for the team panel to deliver one, while mirrorBattle builds it from the
 * battle's own NPC teams.
 */
#include "screens/debug/fight_cmd.h"

#include "battle/fight/battle.h"
#include "battle/fight/fight.h"
#include "battle/fight/team.h"
#include "battle/fight/troop.h"
#include "battle/skill/skill.h"
#include "battle/warrior/warrior.h"
#include "content/messages/gm.h"
#include "core/object.h"
#include "core/timer.h"
#include "net/network.h"
#include "player/chart_task.h"
#include "screens/battle/newbie_battle.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/common/cmd.h"
#include "screens/debug/gm_arguments.h"

namespace tormelix::FIGHT_CMD {
namespace {

constexpr int kMirrorSkills[] = {51007, 51012};

using GM_ARGUMENTS::Checked;
using GM_ARGUMENTS::WholeAt;

// The seed is the second argument of both test battles. When it is not typed, the empty value is
// passed on to BATTLE::Start as it is.
std::optional<int64_t> seedOf(const CMD::Arguments& arguments) { return GM_ARGUMENTS::WideAt(arguments, 1); }

// So that every test battle begins with the same ids and frame numbers.
void resetCounters() {
  ResetObjId();
  TIMER::Reset();
}

// The running battle with a fight on, or a note that there is none.
BATTLE::clsBattle* runningBattle() {
  // A battle may exist without a fight, so both are tested. The note is shown here, and callers
  // just stop on null.
  BATTLE::clsBattle* battle = BATTLE::GetCurrent();
  if (!battle || !battle->IfFight()) CMD::TellMe("no battle is running");
  return battle && battle->IfFight() ? battle : nullptr;
}

void killAll(const std::string&, const CMD::Arguments&) {
  BATTLE::clsBattle* battle = runningBattle();
  if (!battle) return;
  // The living are gathered into a list of their own first, so that deaths during the loop do not
  // disturb what it walks over.
  const TEAM::WarriorList alive = battle->IfFight()->GetDefendTeam().GetAlives();
  for (WARRIOR::clsWarrior* warrior : alive) warrior->DoDie(nullptr);
}

void win(const std::string&, const CMD::Arguments&) {
  if (BATTLE::clsBattle* battle = runningBattle()) battle->ExitAsWin();
}

void testBattle(const std::string&, const CMD::Arguments& arguments) {
  const int battleId = WholeAt(arguments, 0).value_or(0);
  const std::optional<int64_t> seed = seedOf(arguments);
  // Comes after the arguments are read: a refused number throws before any counter has been
  // touched.
  resetCounters();
  const auto panel = TEAM_PANEL::Create("test");
  // The handler runs after this command has returned, so it holds copies of the id and the seed.
  EVENT::AddEventListener(
      nullptr, *panel, TEAM_PANEL::EVENT_EXIT_CONFIRM, [battleId, seed](const TeamConfirmData& team) {
        // A confirmation without a troop starts nothing.
        if (!team.Troop) return;
        team.Troop->InitMp(1);
        BATTLE::Start(BattleId(battleId), BattleConfigId::BATTLE_CONFIG_DEV, team.Troop, nullptr, seed);
      });
  panel->Show();
}

void mirrorBattle(const std::string&, const CMD::Arguments& arguments) {
  const BattleId battleId(WholeAt(arguments, 0).value_or(0));
  const std::optional<int64_t> seed = seedOf(arguments);
  resetCounters();
  const BattleRow* row = BATTLE::GetInfo(battleId);
  if (!row) return CMD::TellMe("battle is not existed");
  const std::vector<TeamId> teams(row->NPCTeam.begin(), row->NPCTeam.end());
  SKILL::SkillList skills;
  for (const int skillId : kMirrorSkills) skills.push_back(SKILL::CreateVirtualSkill(skillId, 1));
  // The troop stands where testBattle passes the player's, so the player fights the battle with
  // its own NPC teams.
  BATTLE::Start(battleId, BattleConfigId::BATTLE_CONFIG_DEV, TROOP::CreateByTeamIds(teams, skills), nullptr, seed);
}

// The tag is typed in quote marks, as "Normal" or "Ace".
void chart(const std::string&, const CMD::Arguments& arguments) {
  const std::string* tag = arguments.size() > 1 ? arguments[1].IfText() : nullptr;
  NETWORK::Send(msg::gm::MakeChartWin{.planetId = WholeAt(arguments, 0).value_or(0), .tag = tag ? *tag : ""},
                [](const msg::gm::MakeChartWin::Reply& reply) {
                  // The campaign's data is updated before the note, and only when the server
                  // agreed and sent some.
                  if (reply.ok && reply.taskSaveData) CHART_TASK::GetTask()->UpdateSaveData(*reply.taskSaveData);
                  CMD::TellMe(reply.ok ? "chart succeeded" : "chart failed");
                });
}

}  // namespace

void Init() {
  CMD::RegisterCommandFile("cmd/fight", [](CMD::CmdTbl& table) {
    // This command and the next read no arguments, so they cannot throw a Refusal and go without
    // Checked.
    table["killall"] = {.Func = killAll, .Desc = "kill all enemy"};
    table["win"] = {.Func = win, .Desc = "kill all enemy"};
    table["b"] = {.Func = Checked(testBattle), .argtype = {"number", "number"}, .Desc = "start battle"};
    table["nb"] = {.Func = Checked(mirrorBattle), .argtype = {"number", "number"}, .Desc = "start battle"};
    // The guide's first battle, under the configuration that the ladder fights with.
    table["newbiebattle"] = {
        .Func = [](const std::string&,
                   const CMD::Arguments&) { NEWBIE::NewbieBattleTest(static_cast<BattleConfigId>(2)); },
        .Desc = "start newbie first battle"};
    table["chart"] = {.Func = Checked(chart), .argtype = {"number", "number"}, .Desc = "make chart win quickly"};
  });
}

}  // namespace tormelix::FIGHT_CMD
