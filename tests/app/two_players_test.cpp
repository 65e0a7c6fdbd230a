// Two players, each with a home of their own, on one tormelix-server, each in a client of its own: new, they meet in
// the chat once one has bought its way to VIP 2; grown, they find each other in the rankings, talk in both channels,
// meet on the ladder and in the colony; and neither can reach the other's save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "base/package.h"
#include "base/transport.h"
#include "content/messages/arguments.h"
#include "content/messages/auth.h"
#include "content/messages/colony.h"
#include "content/messages/tian_ti.h"
#include "drive/veteran.h"
#include "server/crew/crew.h"
#include "server/game/context.h"
#include "server/ladder/ladder.h"
#include "server/local_server.h"
#include "server/modules/modules.h"
#include "server/store/store.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

using enum KX_NETWORK_CODE;

const std::filesystem::path kBin = std::filesystem::read_symlink("/proc/self/exe").parent_path();

// A program of the build, until it ends or this object goes.
class Program {
 public:
  // With `greets`, the first line that it prints is kept, and the rest goes where the test's output goes.
  Program(const std::string& name, const std::vector<std::string>& arguments, bool greets = false) {
    std::vector<std::string> words = {(kBin / name).string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    int output[2];
    Assert(pipe(output) == 0 && (process_ = fork()) >= 0, "cannot start a process");
    if (process_ == 0) {
      if (greets) dup2(output[1], STDOUT_FILENO);
      std::vector<char*> argv;
      for (std::string& word : words) argv.push_back(word.data());
      argv.push_back(nullptr);
      execv(argv[0], argv.data());
      _exit(127);
    }
    close(output[1]);
    if (greets) {
      char line[200] = {};
      Assert(read(output[0], line, sizeof line - 1) > 0, name + " said nothing");
      greeting_ = line;
    }
    close(output[0]);
  }

  ~Program() {
    if (process_ > 0) kill(process_, SIGKILL);
    Wait();
  }

  const std::string& Greeting() const { return greeting_; }

  void Stop() { kill(process_, SIGTERM); }

  // Its exit status, or 128 and the signal that ended it.
  int Wait() {
    if (process_ <= 0) return status_;
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    return status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t process_ = 0;
  int status_ = -1;
  std::string greeting_;
};

// tormelix-server over one folder of accounts and saves.
class Server {
 public:
  explicit Server(const std::string& dataDir)
      : program_("tormelix-server", {"--data", dataDir, "--port", "0", "--game-port", "0"}, true) {
    char url[100] = {};
    Assert(sscanf(program_.Greeting().c_str(), "Game port %d. To play: tormelix --server %99s", &gamePort_, url) == 2,
           "no server");
    url_ = url;
  }
  ~Server() { EXPECT_EQ(Stop(), 0) << "the server did not end cleanly"; }

  const std::string& Url() const { return url_; }
  int GamePort() const { return gamePort_; }
  int Stop() {
    program_.Stop();
    return program_.Wait();
  }

 private:
  Program program_;
  int gamePort_ = 0;
  std::string url_;
};

// A raw link to the game server, which writes what it pleases.
class Link {
 public:
  explicit Link(int port) : peer_(link_->Connect("127.0.0.1", port, {1000, 32, 5000, 15000}).value()) {
    link_->Service(kPatience);
  }

  template <class Message>
  Value Ask(const std::optional<Session>& session, const Message& message) {
    const RequestMessage request{++lastId_, session, std::string(Message::kModule), std::string(Message::kAction),
                                 ArgumentsOf(message)};
    link_->Send(peer_, request.Pack());
    for (;;) {
      const Transport::Event event = link_->Service(kPatience).value();
      if (event.kind != Transport::Event::Kind::Receive) continue;
      const PushMessage reply = PushMessage::Unpack(event.bytes);
      if (reply.function == "GDoCallback" && reply.arguments.at(0).AsInt() == lastId_) return reply.arguments.at(1);
    }
  }

  static KX_NETWORK_CODE CodeOf(const Value& reply) { return DecodeAs<KX_NETWORK_CODE>(*reply.Find("code")); }

 private:
  // In milliseconds: far beyond any answer of a working server, however busy the machine.
  static constexpr unsigned kPatience = 5 * 60 * 1000;

  std::unique_ptr<Transport> link_ = Transport::CreateClient();
  Transport::PeerId peer_ = 0;
  int64_t lastId_ = 0;
};

struct Commander {
  std::string account;
  std::string nickName;
  int ladderRank = 0;
  int heroLevel = 0;
};

// Vega stands just above Deneb, near the top of the ladder, so that each finds the other in the rankings' first rows.
// Vega's heroes are raw recruits, so that Deneb's challenge of its defence is won in every run.
const Commander kVega{"vega_one", "天琴座舰长", 3, 1};
const Commander kDeneb{"deneb_two", "天鹅座舰长", 4, 12};

// The planet that Vega holds, with its defence, and Deneb takes from it.
constexpr int kVegasPlanet = 1001;
// The level at which the colony opens.
constexpr int kLevel = 20;

std::string scenario(const std::string& name) { return PackageDir() + "/tests/scenarios/two_players/" + name; }

// Plays the scenario in a client of its own, with the commander's home.
std::vector<std::string> driveArguments(const TempDir& homes, const Commander& who, const Server& server,
                                        const std::string& file) {
  const std::string shots = (kBin.parent_path() / "shots" / "two_players" / who.account).string();
  return {"--home", homes / who.account, "--server", server.Url(), "--shots", shots, scenario(file)};
}

// Vega took a planet of the colony from its garrison and set a one-hero defence, as its client would have.
void holdPlanet(server::Context& player) {
  using namespace msg::colony;
  const server::Handlers handlers = server::AllHandlers();
  const ColonyTroopData defence{.RoleIdMap = {{3, 1101}}};
  handlers.Serve(InitColonyData{}, player);
  handlers.Serve(RequestOccupyFight{kVegasPlanet, defence}, player);
  handlers.Serve(OccupyPlanet{kVegasPlanet, true, std::vector{1101}, std::vector<int>{}}, player);
  handlers.Serve(SetTroop{defence}, player);
}

// What the two have grown to some weeks later: level 20, every hero, ranks in the ladder's top 150 that they have
// climbed to, and Vega's planet in the colony.
void prepare(const std::string& dataDir) {
  server::LocalServer operatorSide({.dataDir = dataDir, .isStepped = true});
  int firstFreeRank = server::kCrewSize + 1;
  for (const Commander& who : {kVega, kDeneb}) {
    operatorSide.EditPlayer(who.account, [&](server::Context& player) {
      drive::MakeVeteran(player, kLevel, 10109);
      for (auto& [typeId, hero] : player.save.Role) hero.Level = who.heroLevel;
      player.save.NickName = who.nickName;
      server::Ladder ladder(player);
      EXPECT_EQ(ladder.Seat(), firstFreeRank++) << who.account << " joins the ladder below the crew, after the other";
      // What the crew did while nobody was looking is done with now, not at the first look.
      ladder.CatchUp();
      ladder.Duel(player.save.Id, who.ladderRank, true, player.now);
      ladder.Keep();
      if (who.account == kVega.account) holdPlanet(player);
    });
  }
}

msg::auth::UserLogin loginOf(int64_t accountId, const std::string& key) {
  return {.platformName = "solbrin", .platformId = ForeignId{accountId}, .platformKey = key};
}

TEST(TwoPlayers, MeetOnOneServerAndKeepTheirSavesApart) {
  const TempDir data;
  const TempDir homes;
  // First as two new players, at VIP 0, as the README tells them to start.
  {
    const Server server(data.Path());
    Program vega("tormelix-drive", driveArguments(homes, kVega, server, "newcomer_vega_one.drive"));
    Program deneb("tormelix-drive", driveArguments(homes, kDeneb, server, "newcomer_deneb_two.drive"));
    EXPECT_EQ(vega.Wait(), 0) << "Vega's first game";
    EXPECT_EQ(deneb.Wait(), 0) << "Deneb's first game";
  }
  prepare(data.Path());
  {
    const Server server(data.Path());
    Program vega("tormelix-drive", driveArguments(homes, kVega, server, "vega.drive"));
    Program deneb("tormelix-drive", driveArguments(homes, kDeneb, server, "deneb.drive"));
    EXPECT_EQ(vega.Wait(), 0) << "Vega's game";
    EXPECT_EQ(deneb.Wait(), 0) << "Deneb's game";
  }

  // Each holds the key that the account backend gave it at its login, and only that.
  std::map<std::string, std::pair<int64_t, std::string>> keys;
  {
    server::Store store(data / "server.db");
    for (const Commander& who : {kVega, kDeneb}) {
      const int64_t account = store.FindAccount(who.account)->id;
      keys[who.account] = {account, store.IssueLoginKey(account, Clock::System().Seconds())};
    }
  }
  const auto& [vegaAccount, vegaKey] = keys[kVega.account];
  const auto& [denebAccount, denebKey] = keys[kDeneb.account];
  const Server server(data.Path());
  Link vegaLink(server.GamePort());
  Link denebLink(server.GamePort());

  EXPECT_EQ(Link::CodeOf(vegaLink.Ask({}, loginOf(denebAccount, vegaKey))), AUTH_ERROR) << "Deneb's account";
  const Value vegaLogin = vegaLink.Ask({}, loginOf(vegaAccount, vegaKey));
  ASSERT_EQ(Link::CodeOf(vegaLogin), SUCCESS);
  const Value denebLogin = denebLink.Ask({}, loginOf(denebAccount, denebKey));
  ASSERT_EQ(Link::CodeOf(denebLogin), SUCCESS);
  const std::string vegaSession = vegaLogin.Find("sessionKey")->AsString();
  const Session deneb{denebLogin.Find("data")->Find("Id")->AsInt(), denebLogin.Find("sessionKey")->AsString()};
  EXPECT_EQ(denebLogin.Find("data")->Find("NickName")->AsString(), kDeneb.nickName);

  // Vega's session under Deneb's id is no session: it neither reads nor changes Deneb's defence.
  EXPECT_EQ(Link::CodeOf(vegaLink.Ask({}, msg::tian_ti::GetTroop{})), SESSION_NULL) << "no session at all";
  const Session forged{deneb.userId, vegaSession};
  const auto defenceOf = [&] {
    const Value reply = denebLink.Ask(deneb, msg::tian_ti::GetTroop{});
    EXPECT_EQ(Link::CodeOf(reply), SUCCESS);
    const Value* troop = reply.Find("Troop");
    return troop ? std::optional<Value>(*troop) : std::nullopt;
  };
  const std::optional<Value> defence = defenceOf();
  const Value peek = vegaLink.Ask(forged, msg::tian_ti::GetTroop{});
  EXPECT_EQ(Link::CodeOf(peek), SESSION_ERROR);
  EXPECT_FALSE(peek.Find("Troop"));
  const msg::tian_ti::SetTroop change{.battleArray = {.RoleIdMap = {{3, 1101}}}};
  EXPECT_EQ(Link::CodeOf(vegaLink.Ask(forged, change)), SESSION_ERROR);
  EXPECT_EQ(defenceOf(), defence);

  // Nor Deneb's colony, which holds the planet that it took from Vega.
  const auto colonyOf = [&] {
    const Value reply = denebLink.Ask(deneb, msg::colony::InitColonyData{});
    EXPECT_EQ(Link::CodeOf(reply), SUCCESS);
    return DecodeAs<ColonyData>(*reply.Find("colonyData"));
  };
  const ColonyData colony = colonyOf();
  EXPECT_TRUE(colony.OwnedMap.contains(kVegasPlanet));
  const Value colonyPeek = vegaLink.Ask(forged, msg::colony::InitColonyData{});
  EXPECT_EQ(Link::CodeOf(colonyPeek), SESSION_ERROR);
  EXPECT_FALSE(colonyPeek.Find("colonyData"));
  EXPECT_EQ(Link::CodeOf(vegaLink.Ask(forged, msg::colony::GainReward{0})), SESSION_ERROR);
  EXPECT_EQ(colonyOf().OwnedMap, colony.OwnedMap);
}

}  // namespace
}  // namespace tormelix
