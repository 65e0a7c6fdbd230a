/*
 * Keeps one record of settings in memory and mirrors it to JSON files under the account folder.
 * Getters go through load, which reads a file on the first use of its key; setters go through
 * change, which loads, edits the record and writes it back whole. The key follows the network
 * session: without one it means the global file, with one the file of that user. The remembered
 * owners of servers take a separate path, which reads and writes its own file on each call and
 * does not touch the record.
 */
#include "account/account.h"

#include <fmt/format.h>

#include <set>

#include "account/account_file.h"
#include "base/disk.h"
#include "base/json.h"
#include "core/file.h"
#include "core/global.h"
#include "core/log.h"
#include "core/native_layer.h"
#include "core/runtime.h"
#include "core/timer.h"
#include "net/network.h"
#include "ui/scene.h"
#include "ui/sound.h"
#include "ui/window/msg_box.h"

namespace tormelix::ACCOUNT {
namespace {

// A game user id, or none for the global file.
using FileKey = std::optional<int64_t>;
constexpr FileKey GLOBAL_CONFIG_PATH;

struct State {
  // What the getters answer until a file has been read successfully. A missing or broken file
  // leaves these values, or those of the record read before it, in place.
  ConfigData data{
      .Version = VERSION, .PlatformId = ForeignId{""}, .PlatformKey = "", .Account = "", .Passwd = "", .Volume = 100};
  // Holds the keys whose reading was tried, also where it failed, so a key is read from disk at
  // most once in the life of this state.
  std::set<FileKey> isDataLoaded;
  bool isWriteFailureShown = false;
};

constexpr const char* kResetNotice = "本机保存的账号信息已损坏，记住的登录和阵容已经重置。";

State& state() { return ModuleState<State>(); }

std::string folder() { return GGetLocalDataDirFullPath() + "/account"; }

// For server 3 and user 42 the name is "3#42.json"; without a last server it is "0#42.json". The
// server comes from the record in memory at the moment of the call, so LastServerId must be set
// before the player's file is first loaded.
std::string pathOf(FileKey key) {
  if (!key) return folder() + "/global.json";
  return fmt::format("{}/{}#{}.json", folder(), state().data.LastServerId.value_or(0), *key);
}

FileKey currentKey() {
  const std::optional<Session>& session = NETWORK::GetSession();
  return session ? FileKey(session->userId) : GLOBAL_CONFIG_PATH;
}

// A file may be read before there is a scene to show a box on.
void tellOfReset() {
  // With no scene yet, the function hands itself to the timer again, and so keeps trying until one
  // is running.
  if (!SCENE::GetRunningScene()) {
    TIMER::CallOnce(0, tellOfReset);
    return;
  }
  MSG_BOX::Info("提示", kResetNotice);
}

// The reference is to the one shared record. For a key that was read earlier nothing is read
// again, so the answer is the record as it now stands, whichever file it came from.
ConfigData& load(FileKey key) {
  // The key goes in before the file is read, and `second` is true only for a new key.
  if (state().isDataLoaded.insert(key).second) {
    bool isBroken = false;
    if (std::optional<ConfigData> stored = ReadAccountFile(pathOf(key), isBroken)) state().data = std::move(*stored);
    if (isBroken) TIMER::CallOnce(0, tellOfReset);
  }
  return state().data;
}

// Loads first, so that no file is overwritten before it has been read. The player hears of the first failure of a run;
// the log has them all.
void change(FileKey key, const std::function<void(ConfigData&)>& edit) {
  // The edit stays in memory even if the write below fails, so the run goes on with the new value.
  edit(load(key));
  if (WriteAccountFile(pathOf(key), state().data)) return;
  // Copied at once, since any later call may overwrite errno before the message is built.
  const int cause = errno;
  // The exchange gives the old flag and sets it in one step: false the first time, which shows the
  // tip, and true from then on.
  if (!std::exchange(state().isWriteFailureShown, true)) {
    MSG_BOX::CreateTips(fmt::format("设置未能保存在本机：{}", DiskFailureText(cause)));
  }
}

// Field is deduced from both arguments, so the value must have the field's exact type, the
// std::optional included. Moving out of the captured value is fine because change runs the edit
// once.
template <class Field>
void set(Field ConfigData::*field, Field value) {
  change(currentKey(), [&](ConfigData& data) { data.*field = std::move(value); });
}

constexpr size_t kRememberedServers = 64;

std::string serverOwnersPath() { return folder() + "/server_owners.json"; }

// A file that cannot be read remembers nothing, and is written afresh at the next login.
Value serverOwners() {
  // A missing file counts as "{}". Text that does not decode, or decodes to something other than a
  // map, gives an empty map too, so callers can use the result as a map without a check.
  try {
    Value owners = JSON::Decode(CExternal::getFileData(serverOwnersPath()).value_or("{}"), serverOwnersPath());
    return owners.IsMap() ? owners : Value(Value::Map{});
  } catch (const Error&) {
    return Value::Map{};
  }
}

// Lets the sound code read and change its two switches through a service, with the account record
// as the store behind it.
class SoundSwitches : public SOUND::Switches {
  bool IsLoggedIn() const override { return currentKey().has_value(); }
  std::optional<bool> Get(SOUND::Switch which) const override { return GetSystemConfMap().*fieldOf(which); }

  void Set(SOUND::Switch which, bool on) override {
    // Only the one switch is present in this change, so SetSystemConfMap leaves every other
    // setting as it was.
    SystemConf change;
    change.*fieldOf(which) = on;
    SetSystemConfMap(change);
  }

  // Get and Set share this mapping, so both reach the same field. Any switch other than GameSound
  // means the background music.
  static std::optional<bool> SystemConf::*fieldOf(SOUND::Switch which) {
    return which == SOUND::Switch::GameSound ? &SystemConf::GameSound : &SystemConf::BackGroundMusic;
  }
};

}  // namespace

void SystemStartup() {
  // The folder has to exist before the first record or owner file is written into it.
  FILES::MkDir(folder());
  Service<SOUND::Switches>() = std::make_shared<SoundSwitches>();
}

void UpdateAccountData() { load(currentKey()); }

// Later loads and setters alter the record behind this reference; copy what must outlast them.
const ConfigData& GetConfigData() { return load(currentKey()); }

OwnAccount GetAccount() {
  const ConfigData& data = load(GLOBAL_CONFIG_PATH);
  return {data.Account.value_or(""), data.Passwd.value_or("")};
}

void SetAccount(const std::string& account, const std::string& passwd) {
  change(GLOBAL_CONFIG_PATH, [&](ConfigData& data) {
    data.Account = account;
    data.Passwd = passwd;
  });
}

std::optional<int64_t> GetRememberedServerUser(const std::string& address) {
  // The pointer from Find points into this value, so it has to live until the id has been copied
  // out. An entry that is not an integer counts as none.
  const Value owners = serverOwners();
  const Value* uid = owners.Find(address);
  return uid && uid->IsInt() ? std::optional(uid->AsInt()) : std::nullopt;
}

void RememberServerUser(const std::string& address, int64_t uid) {
  Value owners = serverOwners();
  // A pair that is already known causes no write, and keeps its place in the order.
  if (const Value* known = owners.Find(address); known && *known == Value(uid)) return;
  // The game's own server takes a new port at each start, so the oldest addresses make room.
  Value::Map& entries = owners.AsMap();
  // An address whose user changed is taken out and added again at the end, so it counts as the
  // newest and never appears twice.
  std::erase_if(entries, [&](const auto& entry) { return entry.first == Value(address); });
  // With 64 entries and a new address the first one goes, and the count stays at 64. A known
  // address with a new user leaves 63 after the step above, so nothing else is dropped.
  if (entries.size() >= kRememberedServers) entries.erase(entries.begin());
  entries.emplace_back(address, uid);
  if (!CExternal::saveFileData(serverOwnersPath(), JSON::EncodeIndented(owners), 0600)) {
    GPerrorf("cannot remember the owner of the server at {} in {}", address, serverOwnersPath());
  }
}

std::optional<ForeignId> GetPlatformId() { return GetConfigData().PlatformId; }
void SetPlatformId(std::optional<ForeignId> platformId) { set(&ConfigData::PlatformId, std::move(platformId)); }

std::optional<std::string> GetPlatformKey() { return GetConfigData().PlatformKey; }
void SetPlatformKey(std::optional<std::string> platformKey) { set(&ConfigData::PlatformKey, std::move(platformKey)); }

std::optional<std::string> GetLastPlatformName() { return GetConfigData().LastPlatformName; }
void SetLastPlatformName(std::optional<std::string> platformName) {
  set(&ConfigData::LastPlatformName, std::move(platformName));
}

std::optional<int> GetLastServerId() { return GetConfigData().LastServerId; }
void SetLastServerId(std::optional<int> serverId) { set(&ConfigData::LastServerId, serverId); }

// Puts the tag's own plan over entry 1 of the shared plans. With shared plans 2 and 3 and a plan P
// for the tag, the result is 1: P, 2 and 3. For a tag without a plan of its own, entry 1 stays as
// the shared map has it.
BattleArrayMap GetBattleArrayMap(std::string_view tagName) {
  BattleArrayMap plans = GetConfigData().BattleArrayMap.value_or(BattleArrayMap());
  const BattleArrayByTag firstPlans = GetBATagMap();
  if (const auto own = firstPlans.find(tagName); own != firstPlans.end()) plans[1] = own->second;
  return plans;
}

void SetBattleArrayMap(BattleArrayMap battleArrayMap, std::string_view tagName) {
  BattleArrayByTag firstPlans = GetBATagMap();
  // Erased first, so that a map without a plan 1 also removes the one the tag had.
  firstPlans.erase(std::string(tagName));
  // Extracting moves plan 1 out of the map, so what remains holds the shared plans only.
  if (auto own = battleArrayMap.extract(1)) firstPlans.emplace(tagName, std::move(own.mapped()));
  // Both fields change in one edit, so the file is written once and never holds one half without
  // the other.
  change(currentKey(), [&](ConfigData& data) {
    data.BATagMap = std::move(firstPlans);
    data.BattleArrayMap = std::move(battleArrayMap);
  });
}

BattleArrayByTag GetBATagMap() { return GetConfigData().BATagMap.value_or(BattleArrayByTag()); }

SystemConf GetSystemConfMap() { return GetConfigData().SystemConfMap.value_or(SystemConf()); }

void SetSystemConfMap(const SystemConf& systemConfMap) {
  // Decoding sets the fields that are present, and leaves the others.
  SystemConf merged = GetSystemConfMap();
  Decoder decoder("settings");
  // With BackGroundMusic stored as false and a change that holds only GameSound = false, both are
  // false afterwards.
  Decode(Encode(systemConfMap), merged, decoder);
  set(&ConfigData::SystemConfMap, std::optional(merged));
}

}  // namespace tormelix::ACCOUNT
