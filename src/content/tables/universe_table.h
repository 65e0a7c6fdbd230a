// The star map of the main scene, and the directory of game modes.
#pragma once

#include <array>

#include "content/tables/gameplay_entry_info.h"
#include "content/tables/tables.h"

namespace tormelix {

struct UniverseRow {
  std::string Name;
  std::string Desc;
  std::vector<int> NebularList;      // In the order of the carousel.
  std::array<double, 4> ShowArea{};  // The x, y, width and height of the map on the design screen.
  TORMELIX_FIELDS(Name, Desc, NebularList, ShowArea)

  void Validate() const;
};

enum class StarKind { STAR_TYPE_SINGLE = 1 };

struct UniverseNebularRow {
  std::string Name;
  std::vector<int> PlanetList;
  std::vector<int> StarList;
  StarKind StarType = StarKind::STAR_TYPE_SINGLE;
  double RadiusA = 0;  // The half-axes of the orbit.
  double RadiusB = 0;
  double Rotation = 0;  // Of the orbit on the screen, in degrees.
  double Theta = 0;     // The perspective, as core/geometry.h takes it.
  double Phi = 0;
  double ScreenDist = 0;
  double EyeDist = 0;
  std::optional<std::array<std::string, 2>> Pathway;  // Under all planets, and over the far ones.
  TORMELIX_FIELDS(Name, PlanetList, StarList, StarType, RadiusA, RadiusB, Rotation, Theta, Phi, ScreenDist, EyeDist,
                  Pathway)

  void Validate() const;
};

// What planets and stars have in common.
struct UniverseBodyRow : GameplayEntryInfo {
  std::string ArmatureName;
  std::string OpenIconPath;  // The name plate from the required level on, and below it.
  std::string CloseIconPath;
  // The catalogue's own columns, which no screen reads. An armature is found by its name.
  std::string ArmaturePath;
  std::optional<std::string> IconPath;
  std::optional<std::string> Desc;
};

struct UniversePlanetRow : UniverseBodyRow {
  double Scale = 1;
  double Rotation = 0;
  double RadiusScale = 1;  // Not read.
  TORMELIX_FIELDS(Name, LevelRequirement, CutScene, DoTouch, ArmatureName, OpenIconPath, CloseIconPath, ArmaturePath,
                  IconPath, Desc, Scale, Rotation, RadiusScale)
};

struct UniverseStarRow : UniverseBodyRow {
  std::optional<std::string> LightningName;
  double LightningScale = 1;
  std::optional<std::string> RedDotModule;
  // Not read.
  std::optional<std::string> LightningPath;
  double Scale = 1;
  double CloudScale = 1;
  TORMELIX_FIELDS(Name, LevelRequirement, DoTouch, ArmatureName, OpenIconPath, CloseIconPath, ArmaturePath, IconPath,
                  Desc, LightningName, LightningScale, RedDotModule, LightningPath, Scale, CloudScale)
};

enum class GameplayGroup { Battle = 1, Trade = 2, Alliance = 3 };

struct GameplayOverviewRow : GameplayEntryInfo {
  GameplayGroup GameType = GameplayGroup::Battle;
  std::string IconPath;
  std::string TextIcon;  // Its name from the required level on, and below it.
  std::string NotOpenTextPath;
  TORMELIX_FIELDS(Name, LevelRequirement, CutScene, DoTouch, GameType, IconPath, TextIcon, NotOpenTextPath)
};

// A button of the airship layout of the main screen. Nothing reads these rows.
struct MainAirshipRow : GameplayEntryInfo {
  std::string OpenIconPath;
  std::string CloseIconPath;
  std::optional<std::string> ArmatureName;
  int PositionType = 1;
  double PositionX = 0;
  double PositionY = 0;
  double Scale = 1;
  double Speed = 1;
  double IconOffset_Y = 0;
  int Tag = 0;
  int Type = 1;
  TORMELIX_FIELDS(Name, LevelRequirement, CutScene, DoTouch, OpenIconPath, CloseIconPath, ArmatureName, PositionType,
                  PositionX, PositionY, Scale, Speed, IconOffset_Y, Tag, Type)
};

struct UniverseTable {
  static constexpr std::string_view kPath = "autocode/universe";
  static UniverseTable Load(const TableFile& file);

  Sheet<int, UniverseRow> Universe;
  Sheet<int, UniverseNebularRow> Nebular;
  Sheet<int, UniversePlanetRow> Planet;
  Sheet<int, UniverseStarRow> Star;
  Sheet<int, GameplayOverviewRow> GameplayOverview;
  Sheet<std::string, std::string> CommonConst;
  Sheet<std::string, MainAirshipRow> MainAirship;
  TORMELIX_FIELDS(Universe, Nebular, Planet, Star, GameplayOverview, CommonConst, MainAirship)

  // Each is null for a key without a row.
  const UniverseRow* getUniverseInfoById(int universeId) const { return Universe.Find(universeId); }
  const UniverseNebularRow* getNebularInfoById(int nebularId) const { return Nebular.Find(nebularId); }
  const UniversePlanetRow* getPlanetInfoById(int planetId) const { return Planet.Find(planetId); }
  const UniverseStarRow* getStarInfoById(int starId) const { return Star.Find(starId); }
  const GameplayOverviewRow* getGameplayOverviewInfo(int uid) const { return GameplayOverview.Find(uid); }
  const Sheet<int, GameplayOverviewRow>& getAllGameplayOverviewInfo() const { return GameplayOverview; }
};

inline constexpr int kCampaignPlanetId = 1;

}  // namespace tormelix
