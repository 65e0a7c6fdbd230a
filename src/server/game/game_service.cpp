#include "server/game/game_service.h"

#include <fmt/format.h>

#include <random>

#include "base/text.h"
#include "content/channel.h"
#include "content/messages/auth.h"
#include "server/game/global_update.h"
#include "server/modules/modules.h"
#include "server/player/lifecycle.h"

namespace tormelix::server {
namespace {

template <class Message>
bool isA(const RequestMessage& request) {
  return request.module == Message::kModule && request.action == Message::kAction;
}

Value withCode(KX_NETWORK_CODE code, Value reply = {}) {
  reply.Set("code", Encode(code));
  return reply;
}

// With `error_info` the client shows the text and carries on, where a bare code would make it restart.
Value failure(KX_NETWORK_CODE code, const RequestMessage& request, std::string_view why) {
  return withCode(code, Value::Map{{"error_info", fmt::format("{}.{}: {}", request.module, request.action, why)}});
}

}  // namespace

GameService::GameService(Store& store, Tables& tables, Handlers handlers, const Options& options)
    : store_(store),
      tables_(tables),
      handlers_(std::move(handlers)),
      options_(options),
      random_(options.seed ? *options.seed : std::random_device()()),
      world_(store, tables, options.seed),
      chat_(world_, tables, options.clock, options.seed.value_or(0), options.clock.Seconds()) {
  chat_.SetNameLookup([this](std::string_view name, int64_t except) { return store_.IsNameTaken(name, except); });
  chat_.SetPlayerLookup([this](int64_t userId) -> std::optional<msg::im::From> {
    if (!store_.HasPlayer(userId)) return std::nullopt;
    const auto save = world_.LoadSave(userId);
    return msg::im::From{
        .Id = save.Id, .Name = save.NickName, .Icon = save.HeadId, .Level = save.Level, .VipLevel = save.VipLevel};
  });
}

void GameService::Tick() {
  chat_.Advance(options_.clock.Seconds());
  if (const double now = options_.steadyClock(); now - lastLook_ >= 1 || now < lastLook_) {
    lastLook_ = now;
    store_.Look();
  }
}

GameService::Answer GameService::Serve(const RequestMessage& request, const std::string& party) {
  Outcome outcome;
  try {
    auto transaction = store_.Begin();
    outcome = route(request, party);
    transaction.Commit();
  } catch (const StorageFault& fault) {
    if (!fault.IsLogged()) {
      options_.log(fmt::format("{}.{} failed: {}", EscapeForLog(request.module), EscapeForLog(request.action),
                               EscapeForLog(fault.what())));
    }
    // The player needs no path of the server's.
    outcome = {.reply = withCode(KX_NETWORK_CODE::SERVER_ERROR, Value::Map{{"error_info", fault.ForPlayer()}})};
  } catch (const std::exception& error) {
    options_.log(fmt::format("{}.{} failed: {}", EscapeForLog(request.module), EscapeForLog(request.action),
                             EscapeForLog(error.what())));
    outcome = {.reply = failure(KX_NETWORK_CODE::SERVER_ERROR, request, error.what())};
  }

  outcome.reply.Set("server_time", options_.clock.Seconds());
  outcome.pushes.insert(outcome.pushes.begin(),
                        EnvelopeOf(msg::network::DoCallback{.msgId = request.id, .ret = std::move(outcome.reply)}));
  return {
      .packets = std::move(outcome.pushes), .userId = outcome.userId, .isLogin = isA<msg::auth::UserLogin>(request)};
}

int64_t GameService::Edit(const std::string& platformName, const std::string& openId,
                          const std::function<void(Context&)>& edit) {
  auto transaction = store_.Begin();
  const std::optional<int64_t> knownId = store_.FindPlayer(platformName, openId);
  const int64_t userId = knownId ? *knownId : createPlayer(platformName, openId);
  Context context = open(userId, store_.LoadPlayer(userId));
  edit(context);
  store_.SavePlayer(userId, {Encode(context.save), context.ledgers});
  transaction.Commit();
  return userId;
}

std::vector<PushMessage> GameService::RunDue(int64_t userId, int64_t since) {
  if (handlers_.DueJobs().empty()) return {};
  try {
    auto transaction = store_.Begin();
    const Store::Player stored = store_.LoadPlayer(userId);
    const UserSaveData before = world_.SaveOf(userId, stored.save);
    Context context = open(userId, stored);
    for (const Handlers::DueJob& job : handlers_.DueJobs()) job(before, context, since);
    // Being connected is no request, so an hour in which nothing happened stays out of the store.
    const Value save = Encode(context.save);
    if (context.pushes.empty() && save == stored.save) return {};
    store_.SavePlayer(userId, {save, context.ledgers});
    transaction.Commit();
    // No request will carry these changes, such as a mail that midnight brought: they come as a reply to none.
    if (Value update = DescribeChanges(stored.save, save, context.now); !update.IsNil()) {
      context.pushes.push_back(EnvelopeOf(msg::network::DoCallback{
          .msgId = 0, .ret = withCode(KX_NETWORK_CODE::SUCCESS, Value::Map{{"globalUpdate", std::move(update)}})}));
    }
    return std::move(context.pushes);
  } catch (const std::exception& error) {
    if (const auto* fault = dynamic_cast<const StorageFault*>(&error); !fault || !fault->IsLogged()) {
      options_.log(fmt::format("what was due for player {} failed: {}", userId, EscapeForLog(error.what())));
    }
    return {};
  }
}

GameService::Outcome GameService::route(const RequestMessage& request, const std::string& party) {
  if (isA<msg::auth::UserLogin>(request)) return logIn(request, party);
  const bool isResume = isA<msg::network::Resume>(request);
  // A client whose first dial failed resumes before it has logged in.
  if (!request.session) return {.reply = withCode(isResume ? KX_NETWORK_CODE::SUCCESS : KX_NETWORK_CODE::SESSION_NULL)};

  const auto& [userId, key] = *request.session;
  // Another user's process that has come by the key, such as one that took the game port while the server was down,
  // is answered as any wrong key is, before a stored reply could be read, and the session stays with its peer.
  switch (store_.CheckSession(userId, key, party)) {
    case Store::SessionState::Unknown: return {.reply = withCode(KX_NETWORK_CODE::SESSION_NULL)};
    case Store::SessionState::Replaced: return {.reply = withCode(KX_NETWORK_CODE::SESSION_ERROR)};
    case Store::SessionState::Current: break;
  }
  Outcome outcome = isResume ? Outcome{.reply = withCode(KX_NETWORK_CODE::SUCCESS)} : serveOnce(request, userId);
  outcome.userId = userId;
  return outcome;
}

// An account of our own backend is proved by a key that the backend has issued, and named as the backend writes its
// id: a player is found by that text, so "001" would be another player of account 1. This server cannot check the
// sessions of the phone platforms: their ids would let anyone in as anyone, and add players without end.
bool GameService::provesAccount(const msg::auth::UserLogin& login, const std::string& openId) {
  if (login.platformName != mPLATFORM_SOLBRIN) return options_.trustsPhonePlatforms;
  const std::optional<int64_t> accountId = ParseInt(openId);
  return accountId && *accountId > 0 && std::to_string(*accountId) == openId && login.platformKey &&
         store_.IsLoginKey(*accountId, *login.platformKey, options_.clock.Seconds());
}

GameService::Outcome GameService::logIn(const RequestMessage& request, const std::string& party) {
  const auto login = FromArguments<msg::auth::UserLogin>(request.arguments);
  const std::string openId = login.platformId ? login.platformId->Text() : "";
  // Longer than any platform's name or id, and a row of the store for each.
  constexpr size_t kMaxNameBytes = 64;
  if (!login.platformName || openId.empty() || login.platformName->size() > kMaxNameBytes ||
      openId.size() > kMaxNameBytes || !provesAccount(login, openId)) {
    return {.reply = withCode(KX_NETWORK_CODE::AUTH_ERROR)};
  }

  const std::optional<int64_t> knownId = store_.FindPlayer(*login.platformName, openId);
  const int64_t userId = knownId ? *knownId : createPlayer(*login.platformName, openId);
  Context context = open(userId, store_.LoadPlayer(userId));
  OnLogin(context);
  // A new session has no chat panel open yet.
  chat_.CloseStream(userId);
  chat_.OnLogin(userId, context.now);
  const msg::auth::UserLogin::Reply reply{.data = context.save,
                                          .sessionKey = secrets::NewKey(),
                                          .payEnabled = true,
                                          .billMap = UnfinishedBills(context),
                                          .newUser = !knownId};
  store_.SavePlayer(userId, {Encode(context.save), context.ledgers});
  store_.OpenSession(userId, reply.sessionKey, party);
  return {withCode(KX_NETWORK_CODE::SUCCESS, Encode(reply)), std::move(context.pushes), userId};
}

// A stored answer is a list: the reply record, then the packet of each push.
GameService::Outcome GameService::serveOnce(const RequestMessage& request, int64_t userId) {
  if (const std::optional<Value> stored = store_.FindAnswer(userId, request.id)) {
    Outcome outcome{.reply = stored->AsArray().at(0)};
    for (const Value& packet : std::span(stored->AsArray()).subspan(1)) {
      outcome.pushes.push_back(PushMessage::Unpack(packet.AsString()));
    }
    return outcome;
  }

  const Handlers::Handler* handler = handlers_.Find(request.module, request.action);
  if (!handler) return {.reply = failure(KX_NETWORK_CODE::BAD_REQUEST, request, "no such action")};
  Outcome outcome = runHandler(*handler, request, userId);
  Value::Array answer{outcome.reply};
  for (const PushMessage& push : outcome.pushes) answer.emplace_back(push.Pack());
  store_.AddAnswer(userId, request.id, answer);
  return outcome;
}

GameService::Outcome GameService::runHandler(const Handlers::Handler& handler, const RequestMessage& request,
                                             int64_t userId) {
  const Store::Player stored = store_.LoadPlayer(userId);
  const Context untouched = open(userId, stored);
  // A refusal names the items that the request sought, since a count that the player does not have is in no save.
  const auto finish = [&](const Context& context, Value reply, const std::set<int>* refusedItems) {
    const Value save = Encode(context.save);
    store_.SavePlayer(userId, {save, context.ledgers});
    Value globalUpdate = DescribeChanges(stored.save, save, context.now, context.replacedRecords);
    if (refusedItems) AddTrueAmounts(globalUpdate, save);
    if (refusedItems && !refusedItems->empty()) AddItemAmounts(globalUpdate, save, *refusedItems);
    if (!refusedItems && !context.reportedItems.empty()) AddItemAmounts(globalUpdate, save, context.reportedItems);
    if (!globalUpdate.IsNil()) reply.Set("globalUpdate", std::move(globalUpdate));
    return Outcome{.reply = withCode(KX_NETWORK_CODE::SUCCESS, std::move(reply)), .pushes = context.pushes};
  };

  Context context = untouched;
  try {
    Value reply = handler(request.arguments, context);
    return finish(context, std::move(reply), nullptr);
  } catch (const Refusal& refusal) {
    return finish(untouched, Value::Map{{"ok", false}, {"msg", refusal.text}}, &context.soughtItems);
  }
}

int64_t GameService::createPlayer(const std::string& platformName, const std::string& openId) {
  const int64_t userId = store_.AddPlayer(platformName, openId);
  Context context{.tables = tables_,
                  .clock = options_.clock,
                  .random = random_,
                  .ledgers = Value::Map(),
                  .world = &world_,
                  .chat = &chat_};
  context.save.Id = userId;
  context.save.OpenId = openId;
  StartNewPlayer(context, options_.guidesNewPlayers ? FirstGuide::Forced : FirstGuide::Finished);
  store_.SavePlayer(userId, {Encode(context.save), context.ledgers});
  return userId;
}

Context GameService::open(int64_t userId, const Store::Player& player) {
  Context context{.save = world_.SaveOf(userId, player.save),
                  .tables = tables_,
                  .clock = options_.clock,
                  .random = random_,
                  .ledgers = player.ledgers,
                  .world = &world_,
                  .chat = &chat_,
                  .gmRight = options_.grantsGmRight,
                  .reimportTables = [this] {
                    std::vector<std::string> reloaded = tables_.Modified();
                    for (const std::string& path : reloaded) tables_.Reload(path);
                    return reloaded;
                  }};
  CatchUp(context);
  return context;
}

}  // namespace tormelix::server
