// The story that is told during campaign battles: chains of lines, each chain belonging to one Normal planet.
#pragma once

#include "content/tables/tables.h"
#include "content/tables/talk_side.h"

namespace tormelix {

enum class StoryMoment { FirstStand, BattleWin };
TORMELIX_ENUM_NAMES(StoryMoment, "TEAM.EVENT_FIRST_STAND", "BATTLE.EVENT_BATTLE_WIN")

enum class SpeakerKind { PlainUnit = 0, GroundHero = 1, AirHero = 2 };

struct ConversationRow {
  std::string Desc;
  std::optional<int> condition_1;  // The planet, on a chain's first line only.
  StoryMoment condition_2 = StoryMoment::FirstStand;
  bool condition_3 = false;  // Shown only until the planet is conquered.
  int iconId = 0;            // The portrait, unless the player's team supplies one.
  TalkSide iconPos = TalkSide::Left;
  bool isAttackArmy = false;  // A role of the player's team speaks, of the kind `isHero`.
  SpeakerKind isHero = SpeakerKind::PlainUnit;
  std::optional<int> nextItem;  // Line ids rise along a chain.
  std::optional<int> preItem;
  TORMELIX_FIELDS(Desc, condition_1, condition_2, condition_3, iconId, iconPos, isAttackArmy, isHero, nextItem, preItem)
};

struct PortraitRow {
  std::string IconPath;
  TORMELIX_FIELDS(IconPath)
};

struct ConversationTable {
  static constexpr std::string_view kPath = "autocode/nebular_conversation";
  static ConversationTable Load(const TableFile& file);

  Sheet<int, ConversationRow> Conversation;
  Sheet<int, PortraitRow> IconPath;  // By portrait id or role type id.
  TORMELIX_FIELDS(Conversation, IconPath)

  void Validate() const;

  // Each answers null when there is none.
  const std::string* GetIconPath(int iconId) const;
  const ConversationRow* GetPlanetConversationById(std::optional<int> id) const;
  const ConversationRow* GetFirstPlanetConversationByPlanet(int planetId) const;
  const ConversationRow* GetNextValidConversation(const ConversationRow& line, int planetId, int normalProgress) const;
};

// Whether a line of the planet's chain may be shown to a player whose Normal track stands at `normalProgress`.
bool CheckConversationForPlanet(const ConversationRow* line, int planetId, int normalProgress);

}  // namespace tormelix
