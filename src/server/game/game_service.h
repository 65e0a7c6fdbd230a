// The game server without its sockets: a request goes in, and its answer comes out once it is safely stored.
#pragma once

#include "content/messages/auth.h"
#include "server/game/handlers.h"
#include "server/game/world.h"
#include "server/im/chat_world.h"
#include "server/options.h"
#include "server/store/store.h"

namespace tormelix::server {

class GameService {
 public:
  struct Answer {
    std::vector<PushMessage> packets;  // The reply, then the handler's pushes.
    std::optional<int64_t> userId;     // Whom the request has been shown to come from.
    bool isLogin = false;
  };

  GameService(Store& store, Tables& tables, Handlers handlers, const Options& options);

  // One transaction. A request that its session has sent before gets the answer that it got then. `party` is the
  // sender's (see server/peer_party.h): a session is served only to the party that opened it by a login.
  Answer Serve(const RequestMessage& request, const std::string& party);

  // What happens by itself up to the clock's now, such as the crew's talk; and once a second of the steady clock, the
  // store looks whether it is still where it was opened (see Store::Look), so that a data folder removed under a
  // server that nobody asks anything of is found all the same.
  void Tick();
  // For players who may or may not be connected.
  std::vector<std::pair<int64_t, PushMessage>> TakeWorldPushes() { return chat_.TakePushes(); }
  // Runs what has fallen due for a connected player since that instant, and answers the pushes to send.
  std::vector<PushMessage> RunDue(int64_t userId, int64_t since);

  // Changes a player outside any request, creating it when it is new. Answers its user id.
  World& GetWorld() { return world_; }

  int64_t Edit(const std::string& platformName, const std::string& openId, const std::function<void(Context&)>& edit);

 private:
  struct Outcome {
    Value reply;
    std::vector<PushMessage> pushes;
    std::optional<int64_t> userId;
  };

  Outcome route(const RequestMessage& request, const std::string& party);
  Outcome logIn(const RequestMessage& request, const std::string& party);
  bool provesAccount(const msg::auth::UserLogin& login, const std::string& openId);
  Outcome serveOnce(const RequestMessage& request, int64_t userId);
  Outcome runHandler(const Handlers::Handler& handler, const RequestMessage& request, int64_t userId);
  Context open(int64_t userId, const Store::Player& player);
  int64_t createPlayer(const std::string& platformName, const std::string& openId);

  Store& store_;
  Tables& tables_;
  Handlers handlers_;
  const Options& options_;
  Random random_;
  World world_;
  ChatWorld chat_;
  double lastLook_ = 0;
};

}  // namespace tormelix::server
