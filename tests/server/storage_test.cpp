// The store on a disk that fails it, as a player's disk might.
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "content/channel.h"
#include "content/messages/arguments.h"
#include "content/messages/auth.h"
#include "content/messages/web.h"
#include "server/game/game_service.h"
#include "server/modules/modules.h"
#include "server/peer_party.h"
#include "server/store/database.h"
#include "server/web/account_service.h"
#include "support/temp_dir.h"

namespace tormelix::server {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

class StorageTest : public testing::Test {
 protected:
  static unsigned modeOf(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mode & 0777;
  }

  // A store of several pages, closed.
  void makeStore() {
    Store store(path);
    for (int count = 0; count < 200; ++count) store.AddAccount(fmt::format("captain{}", count), std::string(100, 'h'));
  }

  // What one request of each server answers, and what they log.
  std::string askBoth(Store& store) {
    std::mutex mutex;
    UrlParamMap login{{"ac", std::string(web::kLoginAction)}, {"uname", "captain1"}, {"upwd", "secret1"}};
    login["sign"] = web::SignLogin(login, options.keys);
    const Value web = AccountService(store, mutex, options).Serve(login, "127.0.0.1");
    EXPECT_EQ(*web.Find("s"), web::kStorageFailed);

    Tables tables;
    GameService service(store, tables, AllHandlers(), options);
    const RequestMessage request{1, std::nullopt, "AUTH", "GSUserLogin", {std::string(mPLATFORM_SOLBRIN), 1, "key"}};
    const Value game = service.Serve(request, "user 1000").packets.at(0).arguments.at(1);
    EXPECT_EQ(*game.Find("code"), Encode(KX_NETWORK_CODE::SERVER_ERROR));
    EXPECT_EQ(*game.Find("error_info"), *web.Find("m")) << "both tell the player the same";
    return web.Find("m")->AsString();
  }

  TempDir data;
  const std::string path = data / "server.db";
  std::vector<std::string> logged;
  const Options options{.passwordCost = secrets::HashCost::Minimal,
                        .log = [this](std::string_view line) { logged.emplace_back(line); }};
};

TEST_F(StorageTest, OnlyItsOwnerCanReadTheStore) {
  const std::string& file = path;
  {
    Store store(file);
    store.AddAccount("captain", "hash");
    for (const std::string& each : {file, file + "-wal", file + "-shm", file + ".started"}) {
      EXPECT_EQ(modeOf(each), 0600u) << each;
    }
  }
  chmod(file.c_str(), 0644);
  const Store older(file);
  EXPECT_EQ(modeOf(file), 0600u);
}

TEST_F(StorageTest, ADamagedStoreIsAFaultThatNamesItsFileAndTouchesNothing) {
  const auto damage = [&](size_t offset, std::string_view bytes) {
    makeStore();
    std::string content = ReadFile(path).value();
    content.replace(offset, bytes.size(), bytes);
    data.Write("server.db", content);
    return content;
  };
  for (const auto& [offset, bytes] :
       {std::pair<size_t, std::string>{0, "garbage, not a store at all"}, {2 * 4096 + 8, std::string(3000, '\xff')}}) {
    const std::string content = damage(offset, bytes);
    Store store(path);
    ASSERT_TRUE(store.Fault()) << offset;
    EXPECT_THAT(store.Fault()->what(), HasSubstr(path));
    EXPECT_THAT(store.Fault()->ForPlayer(), StartsWith("存档损坏"));
    EXPECT_THROW(store.FindAccount("captain1"), StorageFault);

    logged.clear();
    EXPECT_THAT(askBoth(store), StartsWith("存档损坏"));
    ASSERT_EQ(logged.size(), 2u);
    for (const std::string& line : logged) EXPECT_THAT(line, HasSubstr(path));
    EXPECT_EQ(ReadFile(path), content) << "left for whoever can mend it";
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".started");
  }
}

// A full disk and a read-only one, as SQLite meets them: each is told with the file, the cause and its own line.
TEST_F(StorageTest, AWriteThatTheDiskRefusesIsAFaultThatSaysWhy) {
  makeStore();
  const struct {
    const char* setUp;
    const char* forPlayer;
    const char* cause;
  } cases[] = {
      {"PRAGMA max_page_count = 1", "服务器的磁盘已满", "full"},
      {"PRAGMA query_only = ON", "服务器的存档是只读的", "readonly"},
  };
  const std::string filler(4000, 'h');
  for (const auto& [setUp, forPlayer, cause] : cases) {
    Database database(path);
    database.RunScript(setUp);
    try {
      for (int count = 0; count < 100; ++count) {
        database.Run("INSERT INTO accounts (name, password_hash) VALUES (?, ?)",
                     {fmt::format("{}{}", cause, count), filler});
      }
      ADD_FAILURE() << setUp << " let every write through";
    } catch (const StorageFault& fault) {
      EXPECT_THAT(fault.what(), AllOf(HasSubstr(path), HasSubstr(cause)));
      EXPECT_THAT(fault.ForPlayer(), StartsWith(forPlayer));
    }
  }
  EXPECT_TRUE(Store(path).FindAccount("captain199")) << "what was written before stays";
}

// The operator learns whose save it is, and where, and the player is told that it is broken.
TEST_F(StorageTest, ABrokenSaveIsToldWithItsPlayerAndFile) {
  Tables tables;
  Store store(path);
  GameService service(store, tables, AllHandlers(), options);
  for (const auto& [column, accountId] : {std::pair{"save", 1}, {"ledgers", 2}}) {
    SCOPED_TRACE(column);
    store.AddAccount(column, "hash");
    const int64_t userId = service.Edit("solbrin", std::to_string(accountId), [](Context&) {});
    Database(path).Run(fmt::format("UPDATE players SET {} = x'c1' WHERE id = ?", column).c_str(), {userId});
    const msg::auth::UserLogin login{.platformName = "solbrin",
                                     .platformId = ForeignId{accountId},
                                     .platformKey = store.IssueLoginKey(accountId, options.clock.Seconds())};
    logged.clear();
    const Value reply = service.Serve({1, std::nullopt, "AUTH", "GSUserLogin", ArgumentsOf(login)}, "user 1000")
                            .packets.at(0)
                            .arguments.at(1);
    EXPECT_THAT(reply.Find("error_info")->AsString(), StartsWith("存档损坏"));
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_THAT(logged[0], AllOf(HasSubstr(fmt::format("{} of player {}", column, userId)), HasSubstr(path)));
  }
}

// A name is looked up without reading the saves, also in a store made before names had a column of their own.
TEST_F(StorageTest, AFleetNameIsFoundWithoutReadingEverySave) {
  {
    Store store(path);
    for (const char* name : {"Vega", "Rigel"}) {
      store.SavePlayer(store.AddPlayer("solbrin", name), {Value::Map{{"NickName", name}}, Value::Map()});
    }
  }
  Database(path).RunScript("DROP INDEX players_by_name; ALTER TABLE players DROP COLUMN nick_name");
  Store store(path);
  // A broken save of another player is no part of the answer.
  Database(path).RunScript("UPDATE players SET save = x'c1' WHERE id = 2");
  const std::tuple<const char*, int64_t, bool> cases[] = {
      {"Vega", 2, true}, {"Vega", 1, false}, {"vega", 2, false}, {"Rigel", 1, true}, {"Sirius", 1, false}};
  for (const auto& [name, exceptUserId, isTaken] : cases) {
    EXPECT_EQ(store.IsNameTaken(name, exceptUserId), isTaken) << name << " " << exceptUserId;
  }
}

// A store kept when the backend counted loopback addresses: they were its own user's, whose folder it is in.
TEST_F(StorageTest, TheLoopbackAddressesOfAnOlderStoreBecomeItsOwnUsersParty) {
  {
    Store store(path);
    for (const char* name : {"captain", "pilot", "admiral"}) store.AddAccount(name, "hash");
  }
  Database(path).RunScript(
      "INSERT INTO login_addresses (account, address, last) VALUES "
      "(1, '127.0.0.1', 10), (1, '127.0.0.5', 30), (1, '192.0.2.7', 20), (2, '::1', 40), (3, '192.0.2.8', 50)");
  const std::string own = fmt::format("user {}", geteuid());
  for (int open = 0; open < 2; ++open) {
    Store store(path);
    const std::tuple<int64_t, std::string, bool> cases[] = {
        {1, own, true},         {2, own, true},          {3, own, false},   {1, "192.0.2.7", true},
        {3, "192.0.2.8", true}, {1, "127.0.0.1", false}, {2, "::1", false}, {1, "user 12345", false}};
    for (const auto& [account, party, isKnown] : cases) {
      EXPECT_EQ(store.IsLoginParty(account, party), isKnown) << account << " " << party << " " << open;
    }
  }
  // The latest time of those it stands for.
  EXPECT_EQ(
      Database(path).Find("SELECT last FROM login_addresses WHERE account = 1 AND address = ?", {own})->Integer(0), 30);
}

// A session is answered only to the party that opened it and with its key; the unknown party is nobody's, also its
// own.
TEST_F(StorageTest, ASessionIsAnsweredOnlyToThePartyThatOpenedItWithItsKey) {
  const std::string own = fmt::format("user {}", geteuid()), unknown(kUnknownParty);
  const std::tuple<std::string, std::string, std::string, Store::SessionState> cases[] = {
      {own, "key", own, Store::SessionState::Current},           {own, "other key", own, Store::SessionState::Replaced},
      {own, "key", "user 12345", Store::SessionState::Replaced}, {own, "key", unknown, Store::SessionState::Replaced},
      {unknown, "key", unknown, Store::SessionState::Replaced},  {unknown, "key", own, Store::SessionState::Replaced},
  };
  Store store(path);
  const int64_t userId = store.AddPlayer("solbrin", "1");
  for (const auto& [opener, key, asker, state] : cases) {
    store.OpenSession(userId, "key", opener);
    EXPECT_EQ(store.CheckSession(userId, key, asker), state) << opener << " " << key << " " << asker;
  }
  EXPECT_EQ(store.CheckSession(store.AddPlayer("solbrin", "2"), "key", unknown), Store::SessionState::Unknown);
}

// A session of a store kept before sessions knew their party was opened by a game of the user whose folder it is in,
// and stays that user's alone.
TEST_F(StorageTest, TheSessionsOfAnOlderStoreBecomeItsOwnUsers) {
  {
    Store store(path);
    store.OpenSession(store.AddPlayer("solbrin", "1"), "key", "user 12345");
    store.AddPlayer("solbrin", "2");
  }
  Database(path).RunScript("ALTER TABLE players DROP COLUMN session_party");
  Store store(path);
  const std::string own = fmt::format("user {}", geteuid());
  EXPECT_EQ(store.CheckSession(1, "key", own), Store::SessionState::Current);
  EXPECT_EQ(store.CheckSession(1, "key", "user 12345"), Store::SessionState::Replaced);
  EXPECT_EQ(store.CheckSession(2, "key", own), Store::SessionState::Unknown);
}

// The parties kept are those that logged in last, whatever time the clock showed: one that logs in after the clock
// was put back a day is the latest, not the first to go.
TEST_F(StorageTest, AClockPutBackKeepsTheLatestLoginPartiesAnAccountKnows) {
  Store store(path);
  store.AddAccount("captain", "hash");
  constexpr int64_t kNow = 1'800'000'000, kDay = 24 * 3600;
  for (int64_t each = 0; each < Store::kLoginPartiesKept; ++each) {
    store.AddLoginParty(1, fmt::format("user {}", 1000 + each), kNow + each);
  }
  store.AddLoginParty(1, "user 2000", kNow - kDay);
  store.AddLoginParty(1, "user 2001", kNow - kDay + 1);
  EXPECT_TRUE(store.IsLoginParty(1, "user 2000"));
  EXPECT_TRUE(store.IsLoginParty(1, "user 2001"));
  EXPECT_FALSE(store.IsLoginParty(1, "user 1000")) << "the first of them went first";
  EXPECT_FALSE(store.IsLoginParty(1, "user 1001"));
  EXPECT_TRUE(store.IsLoginParty(1, "user 1002"));
}

// Once its keeper finds the store no longer where it was opened, every write is refused, and both servers tell the
// player so, without a line of their own for each request: the keeper was told once, and has logged it.
TEST_F(StorageTest, AStoreNoLongerWhereItWasOpenedRefusesEveryWrite) {
  bool isGone = false;
  int told = 0;
  Store store(path, {.lost = [&]() -> std::optional<std::string> {
                       if (isGone) return "the data folder was removed";
                       return std::nullopt;
                     },
                     .onLost = [&](const StorageFault&) { ++told; }});
  store.AddAccount("captain1", secrets::HashPassword("secret1", secrets::HashCost::Minimal));
  isGone = true;
  EXPECT_THROW(store.AddAccount("captain2", "hash"), StorageFault);
  EXPECT_EQ(askBoth(store), "服务器的存档文件夹被移走或替换了，这次的进度没能保存");
  EXPECT_THAT(logged, testing::IsEmpty());
  EXPECT_EQ(told, 1);
  isGone = false;
  EXPECT_THROW(store.AddAccount("captain3", "hash"), StorageFault) << "a store lost is lost for good";
  EXPECT_TRUE(store.FindAccount("captain1")) << "what it holds can still be read";
}

TEST_F(StorageTest, OnceAStoreHasBeenMadeAMissingOrEmptyOneIsAFault) {
  makeStore();
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  {
    Store missing(path);
    ASSERT_TRUE(missing.Fault());
    EXPECT_THAT(missing.Fault()->what(), AllOf(HasSubstr(path + " is missing"), HasSubstr(".started")));
    EXPECT_THAT(askBoth(missing), StartsWith("存档丢失"));
    EXPECT_FALSE(std::filesystem::exists(path)) << "no fresh store takes its place";
  }

  data.Write("server.db", "");
  const Store empty(path);
  ASSERT_TRUE(empty.Fault());
  EXPECT_THAT(empty.Fault()->what(), HasSubstr(path + ".broken"));
  EXPECT_TRUE(std::filesystem::exists(path + ".broken"));
  EXPECT_FALSE(std::filesystem::exists(path));

  // A folder that has never held one starts afresh.
  std::filesystem::remove(path + ".started");
  const Store fresh(path);
  EXPECT_FALSE(fresh.Fault());
}

}  // namespace
}  // namespace tormelix::server
