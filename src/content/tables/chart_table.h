// The campaign's chart: 18 chapters of four nebulae, each a row of planets that is fought on two tracks.
// Nebula id = chapter x 100 + n, planet id = nebula id x 100 + k; ascending ids are the order of both tracks.
#pragma once

#include <utility>

#include "content/save_data.h"
#include "content/tables/tables.h"

namespace tormelix {

struct ChapterRow {
  std::string Name;
  int LevelLimit = 0;    // The player level from which it is open.
  std::string JsonPath;  // The layout of its page.
  TORMELIX_FIELDS(Name, LevelLimit, JsonPath)
};

struct NebularTrack {
  int Energy = 0;  // The price of one battle or one sweep.
  int Reward = 0;  // The technology points for all the nebula's stars.
  TORMELIX_FIELDS(Energy, Reward)
};

struct NebularRow {
  int ChapterId = 0;
  std::string Name;
  std::string JsonPath;  // The layout of its planet map.
  std::string UIName;    // Its button in the chapter's page; no other nebula has the same.
  NebularTrack Normal;
  NebularTrack Ace;
  double NPCEXPCo = 1;  // Factors for the server, on the experience of heroes and of the player.
  double TeamEXPCo = 1;
  TORMELIX_FIELDS(ChapterId, Name, JsonPath, UIName, Normal, Ace, NPCEXPCo, TeamEXPCo)

  const NebularTrack& On(ChartTag tag) const { return tag == ChartTag::TAG_ACE ? Ace : Normal; }
};

struct PlanetTrack {
  std::optional<int> BattleId;
  std::optional<std::string> Reward;  // The reward id of its drops.
  std::optional<std::string> Hint;    // The Normal track's serves both.
  TORMELIX_FIELDS(BattleId, Reward, Hint)
};

struct PlanetRow {
  int Nebular = 0;
  std::string Name;
  std::string UIName;  // Its button in the nebula's layout.
  std::optional<std::string> ArmatureName;
  std::vector<int> LineTo;  // Planets of the same nebula.
  PlanetTrack Normal;
  PlanetTrack Ace;
  TORMELIX_FIELDS(Nebular, Name, UIName, ArmatureName, LineTo, Normal, Ace)

  const PlanetTrack& On(ChartTag tag) const { return tag == ChartTag::TAG_ACE ? Ace : Normal; }
};

struct ChartTable {
  static constexpr std::string_view kPath = "autocode/fight_nebular";
  static ChartTable Load(const TableFile& file);

  Sheet<int, ChapterRow> Chapter;
  Sheet<int, NebularRow> Nebular;
  Sheet<int, PlanetRow> Planet;
  TORMELIX_FIELDS(Chapter, Nebular, Planet)

  void Validate() const;

  // A progress is a planet id. One without a row, such as the 0 of a closed track, lies nowhere and leads nowhere.
  std::optional<int> GetNextProgress(int progress) const;
  bool IsLastPassOfChapter(int progress) const;
  std::optional<int> GetNebularIdByProgress(int progress) const;
  std::optional<int> GetChapterIdByProgress(int progress) const;

  // Throws for an unknown nebula.
  int GetChapterIdByNebularId(int nebularId) const { return Nebular.At(nebularId).ChapterId; }
  // Empty for an unknown nebula.
  std::string_view GetNebularNameById(int nebularId) const;

  // Across chapters; none at either end and for an unknown nebula.
  std::optional<int> GetPrevNebularId(int nebularId) const;
  std::optional<int> GetNextNebularId(int nebularId) const;
  bool IsLastNebularOfChapter(int nebularId) const;

  // Both ascending.
  std::vector<int> NebulaeOf(int chapterId) const;
  std::vector<int> PlanetsOf(int nebularId) const;

  // The lines of a nebula's map, each once, as the lower and the higher planet id.
  std::set<std::pair<int, int>> LinksOf(int nebularId) const;
};

}  // namespace tormelix
