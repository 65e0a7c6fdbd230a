// The player's save record, as the server keeps it and the login reply carries it. Times are epoch seconds. A field
// is optional where being absent means something other than 0, false or empty.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "base/value.h"
#include "content/lost_ruins_data.h"
#include "content/resource.h"
#include "content/tables/growth.h"

namespace tormelix {

class Decoder;

struct EquipmentSaveData {
  std::optional<std::string> SId;  // Absent in other players' troops.
  int64_t UserId = 0;
  int RoleId = 0;
  int TypeId = 0;
  int EquipPos = 0;
  int Exp = 0;    // Enchant points toward the next level; at the top level, the last threshold.
  int Level = 0;  // Enchant levels reached.

  bool operator==(const EquipmentSaveData&) const = default;
  TORMELIX_FIELDS(SId, UserId, RoleId, TypeId, EquipPos, Exp, Level)
};

// By slot, from 1.
using WornEquipment = std::map<int, EquipmentSaveData>;

struct RoleSaveData {
  std::optional<std::string> SId;  // Only the player's own heroes have one.
  std::optional<int64_t> UserId;
  int TypeId = 0;
  int64_t Exp = 0;
  int Level = 1;
  int Amount = 1;
  std::map<int, int> SkillGrades;
  int Star = 1;
  int Quality = 1;
  std::optional<int64_t> ReviveTime;
  WornEquipment Equipment;
  std::map<std::string, double> EquipmentAttribute;
  bool IsNpc = false;

  bool operator==(const RoleSaveData&) const = default;
  TORMELIX_FIELDS(SId, UserId, TypeId, Exp, Level, Amount, SkillGrades, Star, Quality, ReviveTime, Equipment,
                  EquipmentAttribute, IsNpc)

  RoleRank Rank() const { return {Level, Star, Quality}; }
};

struct ItemSaveData {
  int64_t UserId = 0;
  int TypeId = 0;
  int Amount = 0;

  bool operator==(const ItemSaveData&) const = default;
  TORMELIX_FIELDS(UserId, TypeId, Amount)
};

struct TaskSaveData {
  int64_t TotalScore = 0;
  int64_t Score = 0;
  std::optional<int64_t> AcquireTime;
  std::optional<int64_t> CommitTime;
  Value UserData;  // Each kind of task has its own form; the campaign's is ChartTracks.

  bool operator==(const TaskSaveData&) const = default;
  TORMELIX_FIELDS(TotalScore, Score, AcquireTime, CommitTime, UserData)
};

inline constexpr std::string_view kChartTaskKey = "chart";

enum class ChartTag { TAG_NORMAL, TAG_ACE };
TORMELIX_ENUM_NAMES(ChartTag, "Normal", "Ace")

// Today's attempts on one Ace planet.
struct AceAttempts {
  int LeftCnt = 0;
  int BuyCnt = 0;

  bool operator==(const AceAttempts&) const = default;
  TORMELIX_FIELDS(LeftCnt, BuyCnt)
};

struct ChartTagData {
  int Progress = 0;                       // The planet to clear next; 0 while the track is closed.
  std::map<int, int> AssessMap;           // Planet to its best stars.
  std::map<int, bool> RewardMap;          // Nebula to whether its full-star reward was claimed; absent until earned.
  std::map<int, AceAttempts> RefreshMap;  // By planet, on the Ace track only.

  bool operator==(const ChartTagData&) const = default;
  TORMELIX_FIELDS(Progress, AssessMap, RewardMap, RefreshMap)
};

struct ChartTracks {
  ChartTagData Normal;
  ChartTagData Ace;

  bool operator==(const ChartTracks&) const = default;
  TORMELIX_FIELDS(Normal, Ace)

  ChartTagData& operator[](ChartTag tag) { return tag == ChartTag::TAG_ACE ? Ace : Normal; }
  const ChartTagData& operator[](ChartTag tag) const { return tag == ChartTag::TAG_ACE ? Ace : Normal; }
};

enum class ShopType { Normal, Auction, Black, TianTi, BlackHole, Dipper, Zodiac };
TORMELIX_ENUM_NAMES(ShopType, "Normal", "Auction", "Black", "TianTi", "BlackHole", "Dipper", "Zodiac")

// One slot of a shop.
struct SellStatus {
  int index = 0;
  int infoIndex = 0;  // The row of the shop's goods sheet.
  bool soldout = false;

  bool operator==(const SellStatus&) const = default;
  TORMELIX_FIELDS(index, infoIndex, soldout)
};

struct ShopSaveData {
  ShopType TypeString = ShopType::Normal;
  std::map<int, SellStatus> SellStatusList;
  std::optional<int64_t> RefreshTime;
  int RefreshCount = 0;  // Manual refreshes since `RefreshTime`.
  std::optional<int64_t> AutoRefreshTime;

  bool operator==(const ShopSaveData&) const = default;
  TORMELIX_FIELDS(TypeString, SellStatusList, RefreshTime, RefreshCount, AutoRefreshTime)
};

inline constexpr int MAIL_AFTER_READ_REMOVE = 1;

struct MailRecord {
  int64_t Id = 0;
  int64_t Time = 0;
  bool IsRead = false;
  int AfterReadType = 0;
  std::string Title;
  std::string Sender;
  std::string Msg;
  ItemCounts Item;
  ResourceAmounts Resource;

  bool operator==(const MailRecord&) const = default;
  TORMELIX_FIELDS(Id, Time, IsRead, AfterReadType, Title, Sender, Msg, Item, Resource)
};

// Mail type to mail id to mail. An id is unique across the types.
using MailBox = std::map<int, std::map<int64_t, MailRecord>>;

// Its fields travel as texts ("2015", "03", "05"); numbers are accepted too.
struct CalendarDay {
  int Year = 0;
  int Month = 0;
  int Day = 0;

  auto operator<=>(const CalendarDay&) const = default;
  bool DecodeFrom(const Value& value, Decoder& decoder);
  Value ToValue() const;
};

// One result that a server update adds to the star records.
struct StarRecord {
  int planetId = 0;
  int star = 0;
  int consName = 0;   // In the zodiac.
  int diffLevel = 0;  // In the trial.
  TORMELIX_FIELDS(planetId, star, consName, diffLevel)
};

// The stars won in each mode, which the achievements are judged by. It travels as one map from mode name to results.
struct StarRecords {
  using Stars = std::map<int, int>;
  static constexpr int kTrialZones = 5;

  Stars dipper;                                   // By planet.
  std::map<int, Stars> zodiac;                    // By constellation, then planet.
  std::map<int, std::variant<int, Stars>> trial;  // By zone, then difficulty; a number while a zone has no result.
  // By mode, then the first three digits of the planet, then planet.
  std::map<std::string, std::map<std::string, Stars>> others;

  bool operator==(const StarRecords&) const = default;
  bool DecodeFrom(const Value& value, Decoder& decoder);
  Value ToValue() const;

  void Store(std::string_view mode, const StarRecord& record);
};

struct OnlineRecord {
  int RewardId = 1;  // The row of the online table to claim next.

  bool operator==(const OnlineRecord&) const = default;
  TORMELIX_FIELDS(RewardId)
};

struct ChatRecord {
  int freeChatTimes = 0;  // Used so far.

  bool operator==(const ChatRecord&) const = default;
  TORMELIX_FIELDS(freeChatTimes)
};

// The colony: the planets that the player holds and those that enemies hold around its base, its defence, and what
// enemies have done to it. The values of the enums are those of the records.
enum class ColonyEnemyType { ENEMY_TYPE_NPC = 1, ENEMY_TYPE_USER = 2 };
enum class ColonyInfoType { INFO_TYPE_ENEMY_NPC = 1, INFO_TYPE_ENEMY_USER = 2, INFO_TYPE_MAIN_ATTACK = 3 };
inline constexpr int kColonyInfoStatusNew = 1;

struct ColonyOwnedData {
  int64_t gainTime = 0;  // From when the planet's production counts; moved on by whole ticks when gas is claimed.

  bool operator==(const ColonyOwnedData&) const = default;
  TORMELIX_FIELDS(gainTime)
};

// Another player's colony defence, as one who attacks it meets it.
struct ColonyEnemyDefence {
  std::map<int, int> RoleIdMap;                     // A unit's base cell to its role type id.
  std::map<int, RoleSaveData> RoleDataMap;          // By role type id, equipment included.
  std::map<int, std::pair<int, int>> StarSkillMap;  // Slot to star skill id and grade.

  bool operator==(const ColonyEnemyDefence&) const = default;
  TORMELIX_FIELDS(RoleIdMap, RoleDataMap, StarSkillMap)
};

struct ColonyEnemyData {
  ColonyEnemyType enemyType = ColonyEnemyType::ENEMY_TYPE_NPC;
  int64_t enemyId = 0;  // An NPC of the colony table, or a user.
  int64_t invadeTime = 0;
  std::optional<int64_t> gold;  // A user's planet: what taking it yields.
  std::optional<std::string> name;
  std::optional<int> level;
  std::optional<int> headId;
  std::optional<ColonyEnemyDefence> defence;  // Filled in when first asked for.

  bool operator==(const ColonyEnemyData&) const = default;
  TORMELIX_FIELDS(enemyType, enemyId, invadeTime, gold, name, level, headId, defence)
};

// A formation as the client sends it: the star skills' grades are the player's own.
struct ColonyTroopData {
  std::map<int, int> RoleIdMap;
  std::map<int, int> StarSkillIdMap;

  bool operator==(const ColonyTroopData&) const = default;
  TORMELIX_FIELDS(RoleIdMap, StarSkillIdMap)
};

// One row of the colony's log.
struct ColonyInfoData {
  int64_t takeTime = 0;
  std::optional<int> planetId;  // None for a raid on the base.
  std::optional<int64_t> enemyId;
  std::optional<std::string> name;
  std::optional<int> level;
  std::optional<int> headId;
  std::optional<int64_t> lossGold;
  std::optional<bool> win;  // A raid on the base: the defence held.
  std::optional<int> status;
  std::optional<ColonyInfoType> infoType;

  bool operator==(const ColonyInfoData&) const = default;
  TORMELIX_FIELDS(takeTime, planetId, enemyId, name, level, headId, lossGold, win, status, infoType)
};

using ColonyInfoLists = std::map<ColonyInfoType, std::vector<ColonyInfoData>>;

struct ColonyData {
  std::map<int, ColonyOwnedData> OwnedMap;
  std::map<int, ColonyEnemyData> EnemyMap;  // The explored planets that others hold.
  std::optional<ColonyTroopData> Defence;
  ColonyInfoLists InfoListMap;
  int64_t NextInvadeTime = 0;
  int64_t SaveGold = 0;  // Credited and not yet claimed.

  bool operator==(const ColonyData&) const = default;
  TORMELIX_FIELDS(OwnedMap, EnemyMap, Defence, InfoListMap, NextInvadeTime, SaveGold)
};

struct UserSaveData {
  int64_t Id = 0;
  std::string OpenId;
  std::string NickName;
  std::optional<int> ChangeNameTimes;
  std::optional<int> HeadId;
  int64_t Exp = 0;
  int Level = 1;
  int VipLevel = 0;
  int64_t VipDeposit = 0;

  // Each count is of the day in which its time lies.
  int GoldBuyCnt = 0;
  std::optional<int64_t> GoldBuyTime;
  int EnergyBuyCnt = 0;
  std::optional<int64_t> EnergyBuyTime;
  int SkillPointBuyCnt = 0;
  std::optional<int64_t> SkillPointBuyTime;

  ResourceAmounts ResourceMap;  // The player's `Gold` and `Cash` are its gas and its crystal.
  std::map<int, RoleSaveData> Role;
  std::map<int, ItemSaveData> Item;
  std::map<std::string, TaskSaveData, std::less<>> Task;
  std::map<ShopType, ShopSaveData> Shop;
  MailBox Mail;

  // Each time is that of the last whole step of regeneration.
  int Energy = 0;
  int64_t EnergyTime = 0;
  int SkillPoint = 0;
  int64_t SkillPointTime = 0;

  int TechPoint = 0;
  std::map<int, int> StarSkillGrades;

  std::vector<int64_t> ContinueLoginTimeRecord;    // One entry for each day of the run.
  std::map<int, bool> ContinueLoginRewardReceive;  // By day of the run: true while its reward waits.
  CalendarDay YearMonthDay;
  std::vector<int> SignInRecord;  // Days of this month, ascending.
  std::map<std::string, int, std::less<>> DailyTaskOfType1Num;
  std::map<std::string, bool, std::less<>> DailyTaskRewardReceive;

  std::map<std::string, int64_t, std::less<>> AccumulationNumbericalArray;
  std::map<int, int> ArmyQualityArray;
  StarRecords PlanetArray;
  std::map<int, int> AchievementList;  // Class to its current achievement.

  std::map<std::string, bool, std::less<>> NewbieEventList;
  std::optional<std::string> CurrentNewbieEvent;  // Empty once the forced guide is finished.
  std::string OptionalGuideEventName;
  std::map<int, bool> OptionalGuideFinishedArray;
  std::optional<int> LevelOneToLevelTwoGuideIsFinished;
  std::optional<int> AllThreeStarIsFinished;
  std::optional<int> RoleEvolveIsFinished;
  std::map<int, bool> LevelGuideArray;
  std::string LevelGuideEventName;

  int64_t OnlineTime = 0;  // Seconds, before this login.
  int64_t LoginTime = 0;
  std::optional<OnlineRecord> OnlineData;
  Value LotteryData;  // Belongs to its mode, and is only carried here.
  // The client works on the very record: an update carries it only when the server has replaced it whole.
  std::optional<tormelix::ColonyData> ColonyData;
  std::optional<ChatRecord> ChatData;
  // The lost ruins' run of the day, absent until the first is dealt. The mode's model works on it, so it never rides
  // in a reply's update.
  std::optional<::tormelix::LostRuinsData> LostRuinsData;

  bool operator==(const UserSaveData&) const = default;
  TORMELIX_FIELDS(Id, OpenId, NickName, ChangeNameTimes, HeadId, Exp, Level, VipLevel, VipDeposit, GoldBuyCnt,
                  GoldBuyTime, EnergyBuyCnt, EnergyBuyTime, SkillPointBuyCnt, SkillPointBuyTime, ResourceMap, Role,
                  Item, Task, Shop, Mail, Energy, EnergyTime, SkillPoint, SkillPointTime, TechPoint, StarSkillGrades,
                  ContinueLoginTimeRecord, ContinueLoginRewardReceive, YearMonthDay, SignInRecord, DailyTaskOfType1Num,
                  DailyTaskRewardReceive, AccumulationNumbericalArray, ArmyQualityArray, PlanetArray, AchievementList,
                  NewbieEventList, CurrentNewbieEvent, OptionalGuideEventName, OptionalGuideFinishedArray,
                  LevelOneToLevelTwoGuideIsFinished, AllThreeStarIsFinished, RoleEvolveIsFinished, LevelGuideArray,
                  LevelGuideEventName, OnlineTime, LoginTime, OnlineData, LotteryData, ColonyData, ChatData,
                  LostRuinsData)

  int64_t AmountOf(ResourceType resource) const;
  ItemCounts Bag() const;
  int64_t SecondsOnline(int64_t now) const { return OnlineTime + now - LoginTime; }

  // The campaign task's own data; both tracks closed when there is none.
  ChartTracks Chart() const;
};

}  // namespace tormelix
