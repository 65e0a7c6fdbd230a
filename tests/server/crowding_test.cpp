// Peers that never log in, send bad packets or take their time, while players go about their business.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <deque>
#include <thread>

#include "base/json.h"
#include "base/transport.h"
#include "content/channel.h"
#include "content/messages/arguments.h"
#include "content/messages/auth.h"
#include "content/messages/envelope.h"
#include "content/messages/web.h"
#include "server/link_clients.h"
#include "server/local_server.h"
#include "server/other_user.h"
#include "server/server_program.h"
#include "server/settable_clock.h"
#include "server/store/store.h"
#include "server/web_clients.h"
#include "support/temp_dir.h"

namespace tormelix::server {
namespace {

using std::chrono::steady_clock;
using namespace std::chrono_literals;

// Services every link until the condition holds, or the time is up.
bool serveUntil(const std::vector<std::unique_ptr<Transport>>& links, std::chrono::milliseconds limit,
                const std::function<bool(size_t link, const Transport::Event&)>& onEvent = {}) {
  const auto deadline = steady_clock::now() + limit;
  while (steady_clock::now() < deadline) {
    for (size_t link = 0; link < links.size(); ++link) {
      while (const std::optional<Transport::Event> event = links[link]->Service()) {
        if (onEvent && onEvent(link, *event)) return true;
      }
    }
    std::this_thread::sleep_for(1ms);
  }
  return false;
}

// Links of one address that each send one packet, or none, and never log in; and one for a player.
class Crowd {
 public:
  Crowd(int port, int count, bool sendsPacket, const std::vector<std::string>& localAddresses = {""}) : port_(port) {
    for (int each = 0; each < count; ++each) {
      links_.push_back(Transport::CreateClient(localAddresses[each % localAddresses.size()]));
      links_.back()->Connect("127.0.0.1", port, kLiveness);
    }
    isConnected_.resize(links_.size());
    serve(1s, [&](size_t link, const Transport::Event& event) {
      // A client whose first dial failed resumes thus before its login, and is answered with success.
      const RequestMessage resume{1, std::nullopt, "AUTH", "GS01Resume", {}};
      if (sendsPacket && event.kind == Transport::Event::Kind::Connect) links_[link]->Send(event.peer, resume.Pack());
      return false;
    });
  }

  struct Login {
    KX_NETWORK_CODE code;
    size_t crowdHeld;  // Of the crowd, the links still connected when the answer came.
  };
  // A login on a link of its own, while the crowd is kept alive. A login that waited for the crowd to be let go finds
  // none of it held; one that is kept out never gets its answer, or has its link let go first.
  Login LogIn(const msg::auth::UserLogin& login) {
    const std::unique_ptr<Transport> player = Transport::CreateClient();
    const Transport::PeerId peer = player->Connect("127.0.0.1", port_, kLiveness).value();
    std::optional<KX_NETWORK_CODE> code;
    for (const auto deadline = steady_clock::now() + 60s; !code && steady_clock::now() < deadline;) {
      while (const std::optional<Transport::Event> event = player->Service()) {
        if (event->kind == Transport::Event::Kind::Connect) {
          player->Send(peer, RequestMessage{1, std::nullopt, "AUTH", "GSUserLogin", ArgumentsOf(login)}.Pack());
        }
        Assert(code || event->kind != Transport::Event::Kind::Disconnect,
               "the login's link was let go before its answer");
        if (event->kind != Transport::Event::Kind::Receive) continue;
        code = DecodeAs<KX_NETWORK_CODE>(*PushMessage::Unpack(event->bytes).arguments.at(1).Find("code"));
      }
      // The crowd's news of being let go, which the server sent before this answer, is read too.
      serve(1ms);
    }
    Assert(code.has_value(), "the login had no answer");
    return {*code, static_cast<size_t>(std::ranges::count(isConnected_, true))};
  }

  // How many of the crowd are still connected when all have been let go, or the time is up.
  size_t CountConnected(std::chrono::seconds limit) {
    serve(limit, [&](size_t, const Transport::Event&) { return std::ranges::count(isConnected_, true) == 0; });
    return static_cast<size_t>(std::ranges::count(isConnected_, true));
  }

 private:
  void serve(std::chrono::milliseconds limit, const std::function<bool(size_t, const Transport::Event&)>& then = {}) {
    serveUntil(links_, limit, [&](size_t link, const Transport::Event& event) {
      isConnected_.at(link) = event.kind == Transport::Event::Kind::Connect ||
                              (isConnected_[link] && event.kind == Transport::Event::Kind::Receive);
      return then && then(link, event);
    });
  }

  int port_;
  std::vector<std::unique_ptr<Transport>> links_;
  std::vector<bool> isConnected_;
};

void awaitWorld(int port, const RequestMessage& firstLogin);

// The server's patience runs on a clock that stands until the test moves it, so that the crowd is held however long the
// login takes, and let go once the clock has passed its patience.
TEST(Crowding, PeersThatDoNotLogInNeitherFillTheGameServerNorStay) {
  for (const bool sendsPacket : {false, true}) {
    SCOPED_TRACE(sendsPacket ? "one packet each" : "silent");
    SettableClock steady;
    LocalServer server({.passwordCost = secrets::HashCost::Minimal, .steadyClock = steady.Reading()});
    const int64_t captain = server.CreateAccount("captain", "secret1");
    const int64_t first = server.CreateAccount("first", "secret1");
    awaitWorld(server.GamePort(), GameLoginOf(std::to_string(first), server.IssueLoginKey("first")));
    Crowd crowd(server.GamePort(), 70, sendsPacket);

    const msg::auth::UserLogin login{.platformName = std::string(mPLATFORM_SOLBRIN),
                                     .platformId = ForeignId{captain},
                                     .platformKey = server.IssueLoginKey("captain")};
    const auto [code, crowdHeld] = crowd.LogIn(login);
    EXPECT_EQ(code, KX_NETWORK_CODE::SUCCESS);
    EXPECT_GT(crowdHeld, 0u) << "a party holds a few newcomers";
    steady.Advance(std::chrono::duration<double>(Options().newcomerPatience).count());
    // A peer that the server lets go learns it from the server's word or, if that word is lost on a busy machine,
    // from the link's own time-out; either way it is gone well within two minutes.
    EXPECT_EQ(crowd.CountConnected(120s), 0u) << "they are let go";
  }
}

// A server of its own over a store of new accounts, whose login keys it holds. Its patience with newcomers and with
// kicked peers is of minutes, so that a peer is let go only to make room, or once it has taken its kick.
struct ServedAccounts {
  explicit ServedAccounts(int count)
      : keys(KeysOfNewAccounts(data, count)),
        program(data.Path(), {"--newcomer-patience", "600", "--kick-patience", "600"}) {}

  const TempDir data;
  const std::vector<std::string> keys;
  const ServerProgram program;
};

// Any local process can send from any address of 127.0.0.0/8: its newcomers are its party's, from whatever address,
// and a party holds a few of them at most.
TEST(Crowding, NewcomersFromManyAddressesKeepNoLoginOut) {
  const ServedAccounts served(2);
  awaitWorld(served.program.GamePort(), GameLoginOf("2", served.keys.at(1)));
  std::vector<std::string> addresses;
  for (int address = 2; address <= 10; ++address) addresses.push_back(fmt::format("127.0.0.{}", address));
  Crowd crowd(served.program.GamePort(), 8 * static_cast<int>(addresses.size()), false, addresses);
  const auto [code, crowdHeld] = crowd.LogIn(
      {.platformName = std::string(mPLATFORM_SOLBRIN), .platformId = ForeignId{1}, .platformKey = served.keys.at(0)});
  EXPECT_EQ(code, KX_NETWORK_CODE::SUCCESS);
  EXPECT_GT(crowdHeld, 0u) << "it did not wait for the crowd to be let go";
}

// Links of players that each send one request once connected, and keep what comes back.
class Players {
 public:
  struct Link {
    std::unique_ptr<Transport> transport = Transport::CreateClient();
    Transport::PeerId peer = 0;
    bool isConnected = false;
    bool isKicked = false;
    std::optional<Value> reply;
  };

  explicit Players(int port, const Transport::Liveness& liveness = kLiveness) : port_(port), liveness_(liveness) {}

  // Answers the request's reply, having served every link meanwhile.
  Value Ask(const RequestMessage& request) {
    Link& link = links_.emplace_back();
    link.peer = link.transport->Connect("127.0.0.1", port_, liveness_).value();
    const bool isAnswered = serve(kPatience, [&](Link& each, const Transport::Event& event) {
      if (&each == &link && event.kind == Transport::Event::Kind::Connect) {
        link.transport->Send(link.peer, request.Pack());
      }
      return link.reply.has_value();
    });
    Assert(isAnswered, "no reply");
    return *link.reply;
  }

  // Sends the request on that link, and serves every link until it is answered or let go: what the server sent the
  // link before it took the request has come by then. Answers whether the link was answered.
  bool AskAgain(Link& link, const RequestMessage& request) {
    link.reply.reset();
    link.transport->Send(link.peer, request.Pack());
    return serve(kPatience, [&](Link&, const Transport::Event&) { return link.reply || !link.isConnected; }) &&
           link.reply.has_value();
  }

  // Serves every link for that long, or until none is connected.
  void Serve(std::chrono::milliseconds limit) {
    serve(limit, [&](Link&, const Transport::Event&) {
      return std::ranges::none_of(links_, [](const Link& each) { return each.isConnected; });
    });
  }

  // Serves every link until the links but the last `kept` have all been let go, and answers whether they have.
  bool AwaitAllGoneBut(size_t kept) {
    const auto isGone = [&] {
      return std::ranges::none_of(links_.begin(), links_.end() - static_cast<std::ptrdiff_t>(kept),
                                  [](const Link& each) { return each.isConnected; });
    };
    return isGone() || serve(kPatience, [&](Link&, const Transport::Event&) { return isGone(); });
  }

  // Serves every link until that one has been let go, and answers whether it has.
  bool AwaitGone(const Link& link) {
    return !link.isConnected || serve(kPatience, [&](Link&, const Transport::Event&) { return !link.isConnected; });
  }

  std::deque<Link>& Links() { return links_; }

 private:
  bool serve(std::chrono::milliseconds limit, const std::function<bool(Link&, const Transport::Event&)>& isDone) {
    for (const auto deadline = steady_clock::now() + limit; steady_clock::now() < deadline;) {
      for (Link& link : links_) {
        while (const std::optional<Transport::Event> event = link.transport->Service()) {
          if (event->kind == Transport::Event::Kind::Connect) link.isConnected = true;
          if (event->kind == Transport::Event::Kind::Disconnect) link.isConnected = false;
          if (event->kind == Transport::Event::Kind::Receive) {
            const PushMessage push = PushMessage::Unpack(event->bytes);
            if (push.function == "KickByServer") link.isKicked = true;
            if (push.function == "GDoCallback") link.reply = push.arguments.at(1);
          }
          if (isDone(link, *event)) return true;
        }
      }
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }

  // Far beyond what the server takes on a busy machine.
  static constexpr auto kPatience = std::chrono::milliseconds(60s);

  int port_;
  Transport::Liveness liveness_;
  std::deque<Link> links_;
};

KX_NETWORK_CODE codeOf(const Value& reply) { return DecodeAs<KX_NETWORK_CODE>(*reply.Find("code")); }

// The first login has the server build its world, which holds its thread for seconds on a slow machine, and meanwhile
// it may give up the peers whose replies are on their way. Returns once it serves again, with the first player gone
// unannounced, as a player who vanishes.
void awaitWorld(int port, const RequestMessage& firstLogin) {
  Players(port, kPatientLiveness).Ask(firstLogin);
  Players(port, kPatientLiveness).Ask({1, std::nullopt, "AUTH", "GS01Resume", {}});
}

TEST(Crowding, AnAccountHasOnePlayerOnlyByTheIdThatItsBackendIssued) {
  const ServedAccounts served(2);
  const std::string& key = served.keys.at(0);
  awaitWorld(served.program.GamePort(), GameLoginOf("2", served.keys.at(1)));
  Players players(served.program.GamePort());
  const Value first = players.Ask(GameLoginOf("1", key));
  ASSERT_EQ(codeOf(first), KX_NETWORK_CODE::SUCCESS);
  for (const std::string& id : {std::string("001"), std::string("+1"), std::string(1 << 20, '0') + "1"}) {
    EXPECT_EQ(codeOf(players.Ask(GameLoginOf(id, key))), KX_NETWORK_CODE::AUTH_ERROR) << id.size();
  }
  const Value again = players.Ask(GameLoginOf("1", key));
  EXPECT_EQ(*again.Find("newUser"), Value(false));
  EXPECT_EQ(*again.Find("data")->Find("Id"), *first.Find("data")->Find("Id"));
}

// Each takes the session from the one before: half by a login, half by resuming the session of the last login.
TEST(Crowding, PeersOfOneAccountKeepNoOtherPlayerOutAndAreLetGo) {
  const ServedAccounts served(3);
  const std::string &captainsKey = served.keys.at(0), &matesKey = served.keys.at(1);
  awaitWorld(served.program.GamePort(), GameLoginOf("3", served.keys.at(2)));
  Players bots(served.program.GamePort());
  Session session;
  for (int bot = 0; bot < 64; ++bot) {
    if (bot < 32) {
      const Value reply = bots.Ask(GameLoginOf("1", captainsKey));
      session = {reply.Find("data")->Find("Id")->AsInt(), reply.Find("sessionKey")->AsString()};
    } else {
      EXPECT_EQ(codeOf(bots.Ask({2, session, "AUTH", "GS01Resume", {}})), KX_NETWORK_CODE::SUCCESS);
    }
  }

  Players mate(served.program.GamePort());
  EXPECT_EQ(codeOf(mate.Ask(GameLoginOf("2", matesKey))), KX_NETWORK_CODE::SUCCESS);

  ASSERT_TRUE(bots.AwaitAllGoneBut(1));
  std::deque<Players::Link>& links = bots.Links();
  for (size_t bot = 0; bot + 1 < links.size(); ++bot) {
    EXPECT_TRUE(links[bot].isKicked) << bot;
    EXPECT_FALSE(links[bot].isConnected) << bot;
  }
  EXPECT_TRUE(links.back().isConnected) << "the last keeps the session";
  EXPECT_FALSE(links.back().isKicked);
}

// Bots that each take the account's session on a fresh link and then vanish, one after another as fast as the server
// lets each in: each is kicked in turn, and none acknowledges its kick. A few at a time, fewer than the newcomers that
// a party may hold, so that the mate, of their party, is let go for none of them however slow the server.
TEST(Crowding, APeerOfOneAccountAfterAnotherKeepsNoOtherPlayerOut) {
  constexpr int kBotsAtOnce = 4;
  const ServedAccounts served(2);
  std::vector<std::unique_ptr<Transport>> dialing;
  std::deque<std::pair<std::unique_ptr<Transport>, steady_clock::time_point>> vanished;
  int botLogins = 0;
  const auto churn = [&] {
    while (dialing.size() < kBotsAtOnce) {
      dialing.push_back(Transport::CreateClient());
      dialing.back()->Connect("127.0.0.1", served.program.GamePort(), kLiveness);
    }
    std::erase_if(dialing, [&](std::unique_ptr<Transport>& bot) {
      while (const std::optional<Transport::Event> event = bot->Service()) {
        if (event->kind == Transport::Event::Kind::Connect) {
          bot->Send(event->peer, GameLoginOf("1", served.keys.at(0)).Pack());
        }
        if (event->kind == Transport::Event::Kind::Disconnect) return true;
        if (event->kind != Transport::Event::Kind::Receive) continue;
        bot->Flush();
        vanished.emplace_back(std::move(bot), steady_clock::now());
        ++botLogins;
        return true;
      }
      return false;
    });
    while (!vanished.empty() && steady_clock::now() - vanished.front().second > 3s) vanished.pop_front();
  };
  for (const auto warm = steady_clock::now() + 1s; steady_clock::now() < warm;) churn();

  for (int login = 0; login < 8; ++login) {
    const std::unique_ptr<Transport> mate = Transport::CreateClient();
    Transport::PeerId peer = mate->Connect("127.0.0.1", served.program.GamePort(), kPatientLiveness).value();
    std::optional<KX_NETWORK_CODE> code;
    const auto started = steady_clock::now();
    const int botLoginsBefore = botLogins;
    // Were it let go while it is new, it dials again, as the game does.
    while (!code && steady_clock::now() - started < 60s) {
      churn();
      while (const std::optional<Transport::Event> event = mate->Service()) {
        if (event->kind == Transport::Event::Kind::Connect)
          mate->Send(peer, GameLoginOf("2", served.keys.at(1)).Pack());
        if (event->kind == Transport::Event::Kind::Disconnect) {
          peer = mate->Connect("127.0.0.1", served.program.GamePort(), kPatientLiveness).value();
        }
        if (event->kind == Transport::Event::Kind::Receive)
          code = codeOf(PushMessage::Unpack(event->bytes).arguments.at(1));
      }
    }
    EXPECT_EQ(code, KX_NETWORK_CODE::SUCCESS) << login;
    // It takes as many round trips as a bot's login, which the bots make a few at a time; kept out by the peers that
    // they leave behind, it would wait while the bots log in again and again as slots come free.
    EXPECT_LT(botLogins - botLoginsBefore, 8 * kBotsAtOnce) << "bots logged in meanwhile, at login " << login;
  }
}

// They may have vanished, or sit idle: either way a player who comes later finds a slot.
TEST(Crowding, LoggedInPeersThatAskNothingKeepNoNewPlayerOut) {
  LocalServer server({.passwordCost = secrets::HashCost::Minimal});
  const int64_t first = server.CreateAccount("first", "secret1");
  awaitWorld(server.GamePort(), GameLoginOf(std::to_string(first), server.IssueLoginKey("first")));
  Players bots(server.GamePort());
  for (int bot = 0; bot < 64; ++bot) {
    const std::string name = fmt::format("bot{}", bot);
    const int64_t account = server.CreateAccount(name, "secret1");
    EXPECT_EQ(codeOf(bots.Ask(GameLoginOf(std::to_string(account), server.IssueLoginKey(name)))),
              KX_NETWORK_CODE::SUCCESS);
  }
  const int64_t captain = server.CreateAccount("captain", "secret1");
  Players player(server.GamePort());
  EXPECT_EQ(codeOf(player.Ask(GameLoginOf(std::to_string(captain), server.IssueLoginKey("captain")))),
            KX_NETWORK_CODE::SUCCESS);
  // Answered once one of them made room, not once they had timed out: the news of the one let go may come later.
  const std::deque<Players::Link>& links = bots.Links();
  EXPECT_GE(std::ranges::count_if(links, [](const Players::Link& each) { return each.isConnected; }), 63);
  EXPECT_TRUE(bots.AwaitGone(bots.Links().front())) << "the one that asked nothing for longest made room";
  EXPECT_FALSE(bots.Links().front().isKicked) << "it may come back";
}

// The newcomers' slots are shared among parties: the one that holds the most gives up its oldest, so another user's
// crowd, however fast it dials, drops no peer of this one.
TEST(Crowding, AnotherUsersCrowdThatRedialsAtOnceKeepsNoLoginOut) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can run a crowd as another user";
  const ServedAccounts served(12);
  // Four threads of it, as fast as they can, standing until the test ends and kills it: every login below meets it.
  const Signs underWay;
  const AsOtherUser crowd(*other, [&] {
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread) {
      threads.emplace_back([&] { RedialForever(served.program.GamePort(), 9, 8, 10min, [&] { underWay.Give(); }); });
    }
    return 0;
  });
  ASSERT_TRUE(underWay.Await(4, 60s)) << "the crowd is under way";
  // It is answered, and not let go: on a quiet machine within a few tens of milliseconds. A slow server, the sanitized
  // one too, only takes longer, which its link waits out: only the server's word could let it go.
  for (int login = 0; login < 12; ++login) {
    EXPECT_EQ(LoginOnce(served.program.GamePort(), GameLoginOf(std::to_string(login + 1), served.keys.at(login)), 120s,
                        kPatientLiveness),
              KX_NETWORK_CODE::SUCCESS)
        << login;
  }
}

// Connects that never finish their handshake, from many addresses, as fast as they can: each holds a slot of the
// link until the link gives it up, and the oldest sockets are closed as new ones open, from when it is under way.
[[noreturn]] void floodBareConnects(int port, const Signs& underWay) {
  std::deque<std::unique_ptr<Transport>> links;
  for (int each = 0;; ++each) {
    links.push_back(Transport::CreateClient(fmt::format("127.0.0.{}", 2 + each % 9)));
    links.back()->Connect("127.0.0.1", port, kLiveness);
    links.back()->Flush();
    if (links.size() <= 500) continue;
    links.pop_front();
    if (each == 500) underWay.Give();
  }
}

// A client that dials again whenever its dial fails, as the game does, and logs in once it is connected: how long
// its login took, if it was answered with success within that patience.
std::optional<steady_clock::duration> loginRedialling(int port, const RequestMessage& login,
                                                      std::chrono::seconds patience) {
  const auto started = steady_clock::now();
  const std::unique_ptr<Transport> player = Transport::CreateClient();
  player->Connect("127.0.0.1", port, kLiveness);
  while (steady_clock::now() < started + patience) {
    while (const std::optional<Transport::Event> event = player->Service(1)) {
      if (event->kind == Transport::Event::Kind::Connect) player->Send(event->peer, login.Pack());
      if (event->kind == Transport::Event::Kind::Disconnect) player->Connect("127.0.0.1", port, kLiveness);
      if (event->kind == Transport::Event::Kind::Receive &&
          DecodeAs<KX_NETWORK_CODE>(*PushMessage::Unpack(event->bytes).arguments.at(1).Find("code")) ==
              KX_NETWORK_CODE::SUCCESS) {
        return steady_clock::now() - started;
      }
    }
  }
  return std::nullopt;
}

// A connect that never completes belongs to no one the game server knows, and the link itself holds it: when the
// link is full, the party that holds the most such connects gives up its oldest, so another user's flood of them
// keeps no player of this user from connecting.
TEST(Crowding, AnotherUsersFloodOfBareConnectsKeepsNoPlayerOut) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can run a flood as another user";
  const ServedAccounts served(3);
  const Signs underWay;
  const AsOtherUser flood(*other, [&] {
    floodBareConnects(served.program.GamePort(), underWay);
    return 0;
  });
  ASSERT_TRUE(underWay.Await(1, 60s)) << "the flood is under way";
  for (int login = 0; login < 3; ++login) {
    // A player who is kept out waits for ever; a busy machine only makes the wait longer.
    const std::optional<steady_clock::duration> took =
        loginRedialling(served.program.GamePort(), GameLoginOf(std::to_string(login + 1), served.keys.at(login)), 120s);
    ASSERT_TRUE(took.has_value()) << "login " << login << " never got in";
    RecordProperty(fmt::format("login{}Milliseconds", login),
                   static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(*took).count()));
  }
}

// When every player's slot is taken, the party that holds the most makes room: another user's bots, logging in on
// 64 accounts, let go of none of this user's players.
TEST(Crowding, AnotherUsersPlayersTakeNoSlotOfThisUsers) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can run players as another user";
  const ServedAccounts served(66);
  awaitWorld(served.program.GamePort(), GameLoginOf("66", served.keys.at(65)));
  Players player(served.program.GamePort(), kPatientLiveness);
  ASSERT_EQ(codeOf(player.Ask(GameLoginOf("1", served.keys.at(0)))), KX_NETWORK_CODE::SUCCESS);
  AsOtherUser bots(*other, [&] {
    Players players(served.program.GamePort());
    for (int bot = 2; bot <= 65; ++bot) {
      if (codeOf(players.Ask(GameLoginOf(std::to_string(bot), served.keys.at(bot - 1)))) != KX_NETWORK_CODE::SUCCESS)
        return 1;
    }
    return 0;
  });
  std::atomic<int> outcome = -2;
  std::jthread waiting([&] { outcome = bots.Wait(); });
  while (outcome == -2) player.Serve(100ms);
  EXPECT_EQ(outcome, 0) << "every bot logged in";
  // Had a bot's login let the player go, the server would have said so before it answered the bot.
  Players::Link& link = player.Links().front();
  EXPECT_TRUE(player.AskAgain(link, {2, std::nullopt, "AUTH", "GS01Resume", {}})) << "the player stays";
  EXPECT_TRUE(link.isConnected && !link.isKicked);
}

TEST(Crowding, TricklingClientsNeitherStallTheWebServerNorStay) {
  {
    // Held behind the tricklers, a request would wait out their deadline, here of minutes.
    LocalServer server({.requestDeadline = 10min, .passwordCost = secrets::HashCost::Minimal});
    const Tricklers tricklers(server.WebPort(), 40);
    httplib::Client client("127.0.0.1", server.WebPort());
    client.set_read_timeout(60);
    for (int request = 0; request < 3; ++request) {
      std::this_thread::sleep_for(500ms);
      const httplib::Result answer = client.Get(fmt::format("{}/common/server.txt", web::kPatchPath));
      EXPECT_TRUE(answer && answer->status == 200) << request;
    }
  }
  // A request has a deadline for the whole of it, however its bytes come.
  LocalServer server({.passwordCost = secrets::HashCost::Minimal});
  const Tricklers tricklers(server.WebPort(), 40);
  for (const auto deadline = steady_clock::now() + 60s; !tricklers.AreAllDropped() && steady_clock::now() < deadline;) {
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_TRUE(tricklers.AreAllDropped());
}

// Connections that ask for a large file and then take a little of it at a time, often enough that no one wait for room
// to write is long, until the object goes.
class SlowReaders {
 public:
  SlowReaders(int port, const std::string& path, int count) {
    const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
    for (int each = 0; each < count; ++each) {
      const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
      const int size = 256 << 10;
      setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
      sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
      inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
      Assert(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot connect");
      Assert(send(socket, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size()),
             "cannot send");
      sockets_.push_back(socket);
    }
    taken_ = std::vector<std::atomic<size_t>>(sockets_.size());
    thread_ = std::jthread([this](const std::stop_token& stop) {
      std::vector<char> bytes(256 << 10);
      while (!stop.stop_requested()) {
        for (size_t each = 0; each < sockets_.size(); ++each) {
          taken_[each] +=
              static_cast<size_t>(std::max<ssize_t>(0, recv(sockets_[each], bytes.data(), bytes.size(), MSG_DONTWAIT)));
        }
        std::this_thread::sleep_for(200ms);
      }
    });
  }
  SlowReaders(const SlowReaders&) = delete;
  ~SlowReaders() {
    thread_.request_stop();
    thread_.join();
    for (const int socket : sockets_) close(socket);
  }

  // Whether every one of them has taken some of its reply by then.
  bool AwaitAllTaking(std::chrono::milliseconds limit) const {
    const auto areAllTaking = [&] {
      return std::ranges::none_of(taken_, [](const std::atomic<size_t>& taken) { return taken == 0; });
    };
    for (const auto deadline = steady_clock::now() + limit; !areAllTaking(); std::this_thread::sleep_for(10ms)) {
      if (steady_clock::now() > deadline) return false;
    }
    return true;
  }

  // Whether every one of them has taken less than that many bytes so far.
  bool AreAllShortOf(size_t bytes) const {
    return std::ranges::all_of(taken_, [&](const std::atomic<size_t>& taken) { return taken < bytes; });
  }

 private:
  std::vector<int> sockets_;
  std::vector<std::atomic<size_t>> taken_;
  std::jthread thread_;
};

TEST(Crowding, ReadersThatTakeTheirTimeDoNotStallTheWebServer) {
  const TempDir patches;
  patches.Write("common/large.bin", std::string(32 << 20, 'x'));
  LocalServer server({.patchDir = patches.Path(), .passwordCost = secrets::HashCost::Minimal});
  const SlowReaders readers(server.WebPort(), fmt::format("{}/common/large.bin", web::kPatchPath), 20);
  // More of them than the server has workers: had they each one, they would hold every one until their replies'
  // deadline, and some would not have begun.
  ASSERT_TRUE(readers.AwaitAllTaking(60s)) << "every reply has begun";
  httplib::Client client("127.0.0.1", server.WebPort());
  client.set_read_timeout(60);
  const httplib::Result answer = client.Get(fmt::format("{}/common/server.txt", web::kPatchPath));
  EXPECT_TRUE(answer && answer->status == 200);
  // Each takes 1.25 MB a second at most, by its own pace: well over 20 s for the whole file, which a request held
  // behind them would wait for.
  EXPECT_TRUE(readers.AreAllShortOf(32 << 20)) << "answered while they all still read";
}

// Each bad packet is logged, but a peer that sends nothing else cannot fill the log.
TEST(Crowding, APeerThatSendsOnlyBadPacketsWritesAFewLogLinesASecond) {
  std::mutex mutex;
  std::vector<std::string> logged;
  LocalServer server({.passwordCost = secrets::HashCost::Minimal, .log = [&](std::string_view line) {
                        const std::scoped_lock lock(mutex);
                        logged.emplace_back(line);
                      }});
  std::vector<std::unique_ptr<Transport>> links;
  links.push_back(Transport::CreateClient());
  links[0]->Connect("127.0.0.1", server.GamePort(), kLiveness);
  const auto started = steady_clock::now();
  serveUntil(links, 60s, [&](size_t, const Transport::Event& event) {
    if (event.kind != Transport::Event::Kind::Connect) return false;
    for (int packet = 0; packet < 300; ++packet) links[0]->Send(event.peer, "\x01\x02not MessagePack");
    return true;
  });
  serveUntil(links, 1s);
  const auto countLines = [&] {
    const std::scoped_lock lock(mutex);
    return logged.size();
  };
  // Counted before the time is taken, so that a slow machine only allows more.
  const size_t lines = countLines();
  const double seconds = std::chrono::duration<double>(steady_clock::now() - started).count();
  EXPECT_GT(lines, 0u);
  EXPECT_LE(lines, static_cast<size_t>(6 + 5 * seconds));

  // Serves the links until a line holds the text, and answers whether one does.
  const auto awaitLogged = [&](std::string_view text) {
    for (const auto deadline = steady_clock::now() + 60s; steady_clock::now() < deadline; serveUntil(links, 10ms)) {
      const std::scoped_lock lock(mutex);
      if (std::ranges::any_of(logged, [&](const std::string& line) { return line.find(text) != std::string::npos; }))
        return true;
    }
    return false;
  };

  // Those left out are counted.
  links[0]->Send(0, "\x01");
  EXPECT_TRUE(awaitLogged("were left out of the log"));
}

// Links that send nothing but bad packets, thousands a second in all, and dial again when they are let go.
[[noreturn]] void floodBadPackets(int port, int count) {
  std::vector<std::unique_ptr<Transport>> links;
  for (int each = 0; each < count; ++each) {
    links.push_back(Transport::CreateClient());
    links.back()->Connect("127.0.0.1", port, kLiveness);
  }
  std::vector<std::optional<Transport::PeerId>> peers(links.size());
  for (;;) {
    for (size_t link = 0; link < links.size(); ++link) {
      while (const std::optional<Transport::Event> event = links[link]->Service()) {
        if (event->kind == Transport::Event::Kind::Connect) peers[link] = event->peer;
        if (event->kind == Transport::Event::Kind::Disconnect) {
          peers[link].reset();
          links[link]->Connect("127.0.0.1", port, kLiveness);
        }
      }
      for (int packet = 0; peers[link] && packet < 5; ++packet)
        links[link]->Send(*peers[link], "\x01\x02not MessagePack");
    }
    std::this_thread::sleep_for(10ms);
  }
}

// What the server logs for a peer counts against the peer's party, whichever of its peers it is, and parties share
// the log's room evenly: another user's flood of bad packets from many peers leaves this user's lines in.
TEST(Crowding, AnotherUsersFloodOfBadPacketsLeavesThisUsersLinesInTheLog) {
  const std::optional<OtherUser> other = FindOtherUser();
  if (!other) GTEST_SKIP() << "only root can run a flood as another user";
  // Started before the server's threads, since a process forked beside running threads may find a lock held for ever;
  // it learns the port once the server listens.
  int port[2];
  ASSERT_EQ(pipe(port), 0);
  const AsOtherUser flood(*other, [&] {
    int gamePort = 0;
    if (read(port[0], &gamePort, sizeof gamePort) != sizeof gamePort) return 1;
    floodBadPackets(gamePort, 8);
    return 0;
  });
  std::mutex mutex;
  std::vector<std::string> logged;
  LocalServer server({.passwordCost = secrets::HashCost::Minimal, .log = [&](std::string_view line) {
                        const std::scoped_lock lock(mutex);
                        logged.emplace_back(line);
                      }});
  const int gamePort = server.GamePort();
  ASSERT_EQ(write(port[1], &gamePort, sizeof gamePort), static_cast<ssize_t>(sizeof gamePort));
  for (const int end : port) close(end);
  const auto countLogged = [&](std::string_view text) {
    const std::scoped_lock lock(mutex);
    return std::ranges::count_if(logged, [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  for (const auto deadline = steady_clock::now() + 60s;
       countLogged("dropped a packet") < 10 && steady_clock::now() < deadline;) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_GE(countLogged("dropped a packet"), 10) << "the flood is under way";

  // A player, whom the server does not let go for sending nothing else for a while, on a link that waits out a server
  // slowed by the flood.
  const int64_t captain = server.CreateAccount("captain", "secret1");
  std::vector<std::unique_ptr<Transport>> links;
  links.push_back(Transport::CreateClient());
  links[0]->Connect("127.0.0.1", server.GamePort(), kPatientLiveness);
  ASSERT_TRUE(serveUntil(links, 60s, [&](size_t, const Transport::Event& event) {
    if (event.kind == Transport::Event::Kind::Connect) {
      links[0]->Send(event.peer, GameLoginOf(std::to_string(captain), server.IssueLoginKey("captain")).Pack());
    }
    return event.kind == Transport::Event::Kind::Receive;
  }));
  // Well framed, but no request: no more than the burst that one party may write, as a slow server may take them all
  // at once.
  constexpr int kLines = 5;
  for (int packet = 0; packet < kLines; ++packet) {
    links[0]->Send(0, std::string("\x01\x00\x00\x00\x90", 5));
    serveUntil(links, 250ms);
  }
  for (const auto deadline = steady_clock::now() + 60s;
       countLogged("the wrong number of elements") < kLines && steady_clock::now() < deadline;) {
    serveUntil(links, 10ms);
  }
  EXPECT_EQ(countLogged("the wrong number of elements"), kLines);
}

// The servers as an operator starts them, pressed on both of their ports.
TEST(Crowding, APlayerLogsInAtOnceOnAPressedServerWhereAnUncheckedPlatformIsRefused) {
  // Held behind the tricklers, the registration would wait out their deadline, and the logins the crowd's patience,
  // here both of minutes.
  LocalServer server({.requestDeadline = 10min, .newcomerPatience = 10min});
  const int64_t first = server.CreateAccount("first", "secret1");
  awaitWorld(server.GamePort(), GameLoginOf(std::to_string(first), server.IssueLoginKey("first")));
  const Tricklers tricklers(server.WebPort(), 40);

  UrlParamMap registration{{"ac", std::string(web::kRegisterAction)},
                           {"uname", "captain"},
                           {"upwd", "secret1"},
                           {"umail", "0"},
                           {"utime", "1600000000"},
                           {"gid", "25"},
                           {"umacid", "test"}};
  registration["sign"] = web::SignRegistration(registration, web::SigningKeys());
  httplib::Client client("127.0.0.1", server.WebPort());
  client.set_read_timeout(60);
  const httplib::Result answer = client.Get(fmt::format("{}?{}", web::kAccountPath, EncodeURLParamMap(registration)));
  ASSERT_TRUE(answer && answer->status == 200) << "the password's hash is all that it waits for";
  const Value account = JSON::Decode(answer->body);
  ASSERT_EQ(*account.Find("s"), web::kRegistered);

  // Each press where it would hold up what comes next: the tricklers the registration, the crowd the logins.
  Crowd crowd(server.GamePort(), 70, true);
  const std::tuple<msg::auth::UserLogin, KX_NETWORK_CODE> cases[] = {
      {{.platformName = std::string(mPLATFORM_MOBILE_QQ),
        .platformId = ForeignId{std::string("someone")},
        .platformKey = "token"},
       KX_NETWORK_CODE::AUTH_ERROR},
      {{.platformName = std::string(mPLATFORM_SOLBRIN),
        .platformId = ForeignId{account.Find("d")->Find("uid")->AsInt()},
        .platformKey = account.Find("d")->Find("key")->AsString()},
       KX_NETWORK_CODE::SUCCESS},
  };
  for (const auto& [login, expected] : cases) {
    const auto [code, crowdHeld] = crowd.LogIn(login);
    EXPECT_EQ(code, expected) << *login.platformName;
    EXPECT_GT(crowdHeld, 0u) << *login.platformName << ": answered before the crowd is let go";
  }
}

// A login hashes the password; the game's requests wait for the store's lock meanwhile, and must not wait for that.
TEST(Crowding, ABurstOfLoginsHoldsUpNoGameRequest) {
  LocalServer server({.passwordCost = secrets::HashCost::Interactive});
  const auto timeOf = [](const std::function<void()>& work) {
    const auto started = steady_clock::now();
    work();
    return steady_clock::now() - started;
  };
  const std::string hash = secrets::HashPassword("secret1", secrets::HashCost::Interactive);
  const auto hashing = timeOf([&] { secrets::VerifyPassword("secret1", hash); });
  server.CreateAccount("captain", "secret1");

  UrlParamMap params{{"ac", std::string(web::kLoginAction)},
                     {"uname", "captain"},
                     {"upwd", "secret1"},
                     {"ulife", "1"},
                     {"gid", "25"},
                     {"utime", "1600000000"},
                     {"umacid", "test"}};
  params["sign"] = web::SignLogin(params, web::SigningKeys());
  const std::string url = fmt::format("{}?{}", web::kAccountPath, EncodeURLParamMap(params));
  std::atomic<int> loggedIn = 0;
  std::vector<std::jthread> players;
  for (int count = 0; count < 4; ++count) {
    players.emplace_back([&] {
      httplib::Client client("127.0.0.1", server.WebPort());
      client.set_read_timeout(30);
      for (int login = 0; login < 3; ++login) {
        const httplib::Result answer = client.Get(url);
        loggedIn += answer && answer->body.find(R"("s":"4000")") != std::string::npos;
      }
    });
  }

  std::vector<steady_clock::duration> waits;
  // Far beyond what twelve hashes take on a busy machine under the sanitizers.
  const auto deadline = steady_clock::now() + 120s;
  while (loggedIn < 12 && steady_clock::now() < deadline) {
    waits.push_back(timeOf([&] { server.EditPlayer("captain", [](Context&) {}); }));
  }
  players.clear();
  EXPECT_EQ(loggedIn, 12);
  ASSERT_GT(waits.size(), 4u);
  std::ranges::nth_element(waits, waits.begin() + waits.size() / 2);
  EXPECT_LT(waits[waits.size() / 2], hashing / 4) << "a game request waited for a password";
}

}  // namespace
}  // namespace tormelix::server
