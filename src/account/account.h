// What the client remembers on the device between runs: the last login, formation plans and settings.
//
// One record serves two kinds of file. Before the game login it is the global file's; afterwards the file of the server
// and player replaces it whole. Every write stores the whole record.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/value.h"
#include "content/battle_array.h"
#include "content/messages/foreign_id.h"

namespace tormelix::ACCOUNT {

inline constexpr int VERSION = 2;
inline constexpr std::string_view kDefaultTag = "DefaultTag";

struct SystemConf {
  std::optional<bool> BackGroundMusic;  // Both count as on when absent.
  std::optional<bool> GameSound;
  std::optional<int> BattleLayout;                        // 1 to 3; 1 when absent.
  std::optional<std::vector<bool>> IsGridFirstUnlockMap;  // By cell, from 0: not yet seen unlocked.
  std::optional<bool> EnergyMsg, RefreshShopMsg, FullEnergyMsg, FullSkillPointMsg;
  TORMELIX_FIELDS(BackGroundMusic, GameSound, BattleLayout, IsGridFirstUnlockMap, EnergyMsg, RefreshShopMsg,
                  FullEnergyMsg, FullSkillPointMsg)
};

using BattleArrayByTag = std::map<std::string, BattleArray, std::less<>>;

struct ConfigData {
  int Version = 0;
  std::optional<ForeignId> PlatformId;
  std::optional<std::string> PlatformKey;
  std::optional<std::string> Account;
  std::optional<std::string> Passwd;
  std::optional<int> Volume;  // This and the next are only carried along.
  Value ServerMap;
  std::optional<std::string> LastPlatformName;
  std::optional<int> LastServerId;
  std::optional<tormelix::BattleArrayMap> BattleArrayMap;  // Plans 2 and up, shared by every mode.
  std::optional<BattleArrayByTag> BATagMap;                // Each mode's plan 1.
  std::optional<SystemConf> SystemConfMap;
  TORMELIX_FIELDS(Version, PlatformId, PlatformKey, Account, Passwd, Volume, ServerMap, LastPlatformName, LastServerId,
                  BattleArrayMap, BATagMap, SystemConfMap)
};

void SystemStartup();

// Loads the current player's file, if that has not happened yet.
void UpdateAccountData();
const ConfigData& GetConfigData();

// The publisher's own account. Both texts are empty when there is none.
struct OwnAccount {
  std::string account;
  std::string passwd;
};
OwnAccount GetAccount();
// Always into the global file.
void SetAccount(const std::string& account, const std::string& passwd);

// The OS user whose server listened at the address ("host:port" of the account backend) when the player last registered
// or logged in there; none for an address never reached so from this machine's loopback. Kept apart from the records.
std::optional<int64_t> GetRememberedServerUser(const std::string& address);
void RememberServerUser(const std::string& address, int64_t uid);

std::optional<ForeignId> GetPlatformId();
void SetPlatformId(std::optional<ForeignId> platformId);
std::optional<std::string> GetPlatformKey();
void SetPlatformKey(std::optional<std::string> platformKey);
std::optional<std::string> GetLastPlatformName();
void SetLastPlatformName(std::optional<std::string> platformName);
std::optional<int> GetLastServerId();
void SetLastServerId(std::optional<int> serverId);

// Plan 1 is the gameplay tag's own; the others are shared, and a shared plan that the map lacks is dropped.
BattleArrayMap GetBattleArrayMap(std::string_view tagName = kDefaultTag);
void SetBattleArrayMap(BattleArrayMap battleArrayMap, std::string_view tagName = kDefaultTag);
BattleArrayByTag GetBATagMap();

SystemConf GetSystemConfMap();
// Changes only the settings that are present: SetSystemConfMap({.GameSound = false}).
void SetSystemConfMap(const SystemConf& systemConfMap);

}  // namespace tormelix::ACCOUNT
