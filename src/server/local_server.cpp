#include "server/local_server.h"

#include <fmt/format.h>

#include "base/package.h"
#include "base/text.h"
#include "content/channel.h"
#include "server/folder_lock.h"
#include "server/game/game_server.h"
#include "server/log_limit.h"
#include "server/modules/modules.h"
#include "server/web/web_server.h"

namespace tormelix::server {
namespace {

// None for a store in memory, which nobody else can open. A folder that it makes is its user's alone.
std::unique_ptr<FolderLock> lockFolder(const std::string& dataDir) {
  if (dataDir.empty()) return nullptr;
  return std::make_unique<FolderLock>(dataDir, DataFolder::IfMissing::Make);
}

// Reached through the folder that the lock holds, never by its path again.
std::string databasePath(const std::unique_ptr<FolderLock>& lock) {
  return lock ? lock->Folder().Reach("server.db") : "";
}

// Every write asks whether the folder is still the server's, and so does the game server once a second: once it is
// not, nothing more can be kept, and the server says so once, for no peer's share of the log, and stops.
Store::Keeper keeperOf(const std::unique_ptr<FolderLock>& lock, const Options& options) {
  if (!lock) return {};
  return {.lost = [held = lock.get()] { return held->Lost(); },
          .onLost =
              [&options](const StorageFault& fault) {
                const ServingPeer forNoPeer("");
                options.log(fmt::format("the server refuses every write and stops: {}", EscapeForLog(fault.what())));
                if (options.stop) options.stop(fault.what());
              }};
}

// Whatever a peer sends, it can make the servers log only a few lines a second.
Options withLimitedLog(Options options) {
  options.log = LimitRate(std::move(options.log));
  return options;
}

}  // namespace

struct LocalServer::Services {
  explicit Services(Options givenOptions) : options(withLimitedLog(std::move(givenOptions))) {}

  int64_t EditPlayer(const std::string& accountName, const std::function<void(Context&)>& edit) {
    const std::scoped_lock lock(mutex);
    const std::optional<Store::Account> account = store.FindAccount(accountName);
    Assert(account, "no account named " + accountName);
    return service.Edit(std::string(mPLATFORM_SOLBRIN), std::to_string(account->id), edit);
  }

  const Options options;
  // Taken before the store is opened, and let go after it is closed.
  const std::unique_ptr<FolderLock> folderLock = lockFolder(options.dataDir);
  std::mutex mutex;
  Store store{databasePath(folderLock), keeperOf(folderLock, options)};
  Tables tables{options.scriptDir.empty() ? PackageDir() : options.scriptDir};
  GameService service{store, tables, AllHandlers(), options};
  GameServer game{service, mutex, options};
  Listing listing{.gamePort = game.Port()};
  WebServer web{store, listing, mutex, options};
};

LocalServer::LocalServer(Options options) : services_(std::make_unique<Services>(std::move(options))) {
  // Every request will fail on it, and say so; this names the file at once.
  if (const std::optional<StorageFault>& fault = services_->store.Fault()) {
    services_->options.log(fmt::format("the store cannot be used: {}", EscapeForLog(fault->what())));
  }
}

LocalServer::~LocalServer() = default;

std::string LocalServer::Url() const { return fmt::format("http://127.0.0.1:{}", WebPort()); }

int LocalServer::WebPort() const { return services_->web.Port(); }

int LocalServer::GamePort() const { return services_->game.Port(); }

void LocalServer::Step() {
  Assert(services_->options.isStepped, "the game server runs on a thread of its own");
  services_->game.Step();
}

int64_t LocalServer::CreateAccount(const std::string& name, const std::string& password) {
  const std::string hash = secrets::HashPassword(password, services_->options.passwordCost);
  const std::scoped_lock lock(services_->mutex);
  if (const std::optional<Store::Account> account = services_->store.FindAccount(name)) return account->id;
  return services_->store.AddAccount(name, hash);
}

std::string LocalServer::IssueLoginKey(const std::string& accountName) {
  const std::scoped_lock lock(services_->mutex);
  const std::optional<Store::Account> account = services_->store.FindAccount(accountName);
  Assert(account, "no account named " + accountName);
  return services_->store.IssueLoginKey(account->id, services_->options.clock.Seconds());
}

void LocalServer::EditPlayer(const std::string& accountName, const std::function<void(Context&)>& edit) {
  services_->EditPlayer(accountName, edit);
}

void LocalServer::PushTo(const std::string& accountName, const PushMessage& push) {
  services_->game.PushTo(services_->EditPlayer(accountName, [](Context&) {}), push);
}

void LocalServer::SetState(int state, std::string notice) {
  const std::scoped_lock lock(services_->mutex);
  services_->listing.state = state;
  services_->listing.notice = std::move(notice);
}

uint64_t LocalServer::HashesBegun() const { return services_->web.HashesBegun(); }

}  // namespace tormelix::server
