/*
 * Plays a planet's story in a talk window over a battle on the Normal track. The hook at the start
 * of a battle picks the first line and creates a Story, which waits for that line's moment, opens
 * the window and pauses the fight. Each tap moves to the next valid line. When none is left, or
 * the next one belongs to the victory, the fight resumes and the window closes.
 */
#include "screens/campaign/nebular_conversation.h"

#include "battle/fight/battle.h"
#include "battle/fight/fight.h"
#include "battle/fight/team.h"
#include "content/tables/conversation_table.h"
#include "core/hook.h"
#include "core/import.h"
#include "screens/campaign/chart_progress.h"
#include "screens/campaign/planet_road.h"
#include "screens/common/common_talk_window.h"

namespace tormelix::NEBULAR_CONVERSATION {
namespace {

using TalkWindow = COMMON_TALK_WINDOW::clsCommonTalkWindow;

const ConversationTable& table() { return GImport<ConversationTable>(); }

SpeakerKind kindOf(const RoleRow& role) {
  if (role.CharType != CharKind::CHAR_TYPE_HERO) return SpeakerKind::PlainUnit;
  return role.AirGround == Floor::FLOOR_AIR ? SpeakerKind::AirHero : SpeakerKind::GroundHero;
}

// Despite its name, isHero holds a kind of speaker. The first attacker of that kind, in the map's
// order, lends its type id. A line for an air hero in a team with none falls back to the row's
// iconId, as do lines of the other side.
int speakerOf(const ConversationRow& line, const RoleMap& attackers) {
  for (const auto& [cell, role] : attackers) {
    if (line.isAttackArmy && kindOf(*role->row) == line.isHero) return role->typeId;
  }
  return line.iconId;
}

// One planet's chain in one battle. Only its listeners and its window hold it, so it ends with the battle.
class Story : public std::enable_shared_from_this<Story> {
 public:
  Story(BATTLE::clsBattle& battle, int planetId, ConversationRow first)
      : battle_(Ref(&battle)), planetId_(planetId), line_(std::move(first)) {}

  // Waits for the moment of the current line.
  void Await() {
    waiting_ = true;
    // The moment is copied, since line_ may have moved on by the time an old listener fires.
    const auto onMoment = [self = shared_from_this(), moment = line_.condition_2] { self->begin(moment); };
    if (line_.condition_2 == StoryMoment::BattleWin) {
      EVENT::AddEventListener(nullptr, *battle_, BATTLE::EVENT_PLANET_BATTLE_WIN, onMoment);
      return;
    }
    for (TEAM::clsTeam* team : {&battle_->GetFight().GetAttackTeam(), &battle_->GetFight().GetDefendTeam()}) {
      EVENT::AddEventListener(nullptr, *team, TEAM::EVENT_FIRST_STAND, onMoment);
    }
  }

 private:
  // Both sides take their stand, and again in each stage, but only the first time counts.
  void begin(StoryMoment moment) {
    // The moment is compared first, so a stale event cannot use up the wait. While the story waits
    // for the victory, a new stage's first stand fails the comparison and leaves waiting_ set; the
    // second team's stand passes it but finds waiting_ already cleared.
    if (moment != line_.condition_2 || !std::exchange(waiting_, false)) return;
    COMMON_TALK_WINDOW::Open(shownLine());
    battle_->Pause();
  }

  void onTap(TalkWindow& window) {
    // Read before line_ is replaced, as the step below compares the old moment with the new.
    const StoryMoment moment = line_.condition_2;
    if (const auto* next =
            table().GetNextValidConversation(line_, planetId_, CHART::GetProgress(ChartTag::TAG_NORMAL))) {
      line_ = *next;
      const bool isForLater = moment == StoryMoment::FirstStand && line_.condition_2 == StoryMoment::BattleWin;
      // Lines of the same moment follow one another in the open window while the battle stays
      // paused.
      if (!isForLater) return window.Reset(shownLine());
      // The listener is in place before the battle resumes, so the victory cannot slip by.
      Await();
    }
    // Reached at the end of the chain and also when the rest has to wait for the victory.
    battle_->Resume();
    window.Close();
  }

  COMMON_TALK_WINDOW::Line shownLine() {
    const std::string* portrait = table().GetIconPath(speakerOf(line_, battle_->GetFight().GetAttackTeam().GetRoles()));
    return {.DialogueContent = line_.Desc,
            .IconPath = portrait ? *portrait : "",
            .IconPos = line_.iconPos,
            .TouchEndFunc = [self = shared_from_this()](TalkWindow& window) { self->onTap(window); }};
  }

  std::shared_ptr<BATTLE::clsBattle> battle_;
  int planetId_;
  ConversationRow line_;
  bool waiting_ = false;
};

void onPlanetBattle(ChartTag tag, int planetId, BATTLE::clsBattle& battle) {
  if (tag == ChartTag::TAG_ACE) return;
  const ConversationRow* first = table().GetFirstPlanetConversationByPlanet(planetId);
  if (!CheckConversationForPlanet(first, planetId, CHART::GetProgress(tag))) return;
  // Await calls shared_from_this, so the story must already be held by a shared pointer. That
  // pointer ends with this line, and the listeners carry the story on.
  std::make_shared<Story>(battle, planetId, *first)->Await();
}

}  // namespace

void registerConversation() {
  HOOK::AddHook(CHART_NEBULAR_LAYER::kPlanetBattleHook, "PlanetBattleBegin", onPlanetBattle);
}

}  // namespace tormelix::NEBULAR_CONVERSATION
