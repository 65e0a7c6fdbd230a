#include "server/web/web_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "base/error.h"
#include "base/json.h"
#include "server/log_limit.h"
#include "server/peer_party.h"
#include "server/web/account_service.h"
#include "server/web/request_gate.h"

namespace tormelix::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Only a request that has arrived whole takes a worker, so that clients that take their time hold none; a request
// has the options' deadline to arrive, and a reply the options' deadline to be taken.
constexpr size_t kThreadCount = 16;
constexpr RequestGate::Limits kLimits{.deadline = {},
                                      .maxHeadSize = 16 << 10,
                                      .maxBodySize = 1 << 20,
                                      .maxWaiting = 512,
                                      .replyDeadline = {},
                                      .replyBytesPerSecond = 64 << 10,
                                      .maxHeldReplyBytes = 128 << 20,
                                      .maxConnections = 4096};
// Each connection holds a descriptor until it closes: so many of the process's are kept for the rest of the server,
// the lookups of parties among them.
constexpr rlim_t kSpareFiles = 256;

// Fewer connections where the process may open fewer files.
RequestGate::Limits limitsOfThisProcess() {
  RequestGate::Limits limits = kLimits;
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
    const rlim_t left = files.rlim_cur - std::min(files.rlim_cur, kSpareFiles);
    limits.maxConnections = std::clamp<size_t>(left, 16, kLimits.maxConnections);
  }
  return limits;
}

// A request that the gate has read whole. The reply is kept, for the gate to send as its reader takes it, so that a
// reader that takes its time holds no worker.
class GatedStream : public httplib::Stream {
 public:
  GatedStream(int socket, std::string request) : socket_(socket), request_(std::move(request)) {}

  using httplib::Stream::write;

  bool is_readable() const override { return read_ < request_.size(); }
  bool is_writable() const override { return true; }

  ssize_t read(char* bytes, size_t size) override {
    const size_t count = request_.copy(bytes, size, read_);
    read_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* bytes, size_t size) override {
    reply_.append(bytes, size);
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { describe(getpeername, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { describe(getsockname, ip, port); }
  socket_t socket() const override { return socket_; }

  std::string TakeReply() { return std::move(reply_); }

 private:
  void describe(int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    char host[NI_MAXHOST] = {}, service[NI_MAXSERV] = {};
    if (name(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
      return;
    }
    ip = host;
    port = std::atoi(service);
  }

  int socket_;
  std::string request_;
  size_t read_ = 0;
  std::string reply_;
};

// An address and port as the library writes them, or nothing.
std::optional<sockaddr_storage> socketAddressOf(const std::string& host, int port) {
  sockaddr_storage address{};
  auto* in = reinterpret_cast<sockaddr_in*>(&address);
  auto* in6 = reinterpret_cast<sockaddr_in6*>(&address);
  if (inet_pton(AF_INET, host.c_str(), &in->sin_addr) == 1) {
    in->sin_family = AF_INET;
    in->sin_port = htons(static_cast<uint16_t>(port));
  } else if (inet_pton(AF_INET6, host.c_str(), &in6->sin6_addr) == 1) {
    in6->sin6_family = AF_INET6;
    in6->sin6_port = htons(static_cast<uint16_t>(port));
  } else {
    return std::nullopt;
  }
  return address;
}

// The server's end is where it listens.
std::string partyOf(const httplib::Request& request, int port) {
  const auto peer = socketAddressOf(request.remote_addr, request.remote_port);
  const auto local = socketAddressOf(kLoopback, port);
  if (!peer || !local) return std::string(kUnknownParty);
  return PartyOf(Link::Tcp, reinterpret_cast<const sockaddr*>(&*peer), reinterpret_cast<const sockaddr*>(&*local));
}

// The library's listener hands each connection on at once, on its own thread.
class AtOnce : public httplib::TaskQueue {
 public:
  void enqueue(std::function<void()> task) override { task(); }
  void shutdown() override {}
};

}  // namespace

// The library's server, with the gate in front of its workers.
class GatedServer : public httplib::Server {
 public:
  GatedServer(std::chrono::milliseconds requestDeadline, std::chrono::milliseconds replyDeadline) {
    new_task_queue = [] { return new AtOnce; };
    RequestGate::Limits limits = limitsOfThisProcess();
    limits.deadline = requestDeadline;
    limits.replyDeadline = replyDeadline;
    gate_.emplace(
        limits,
        [this](int socket, std::string request) {
          workers_.enqueue(
              [this, socket, request = std::move(request)]() mutable { answer(socket, std::move(request)); });
        },
        PartyOfSocket);
  }
  GatedServer(const GatedServer&) = delete;
  GatedServer& operator=(const GatedServer&) = delete;

  // Admits no more connections, so that the thread that accepts them, which may be waiting for room, ends.
  void Stop() {
    gate_->StopPassing();
    stop();
  }

  // The workers finish what they have begun, and the gate sends what they leave it.
  ~GatedServer() override {
    gate_->StopPassing();
    workers_.shutdown();
    gate_.reset();
  }

 private:
  bool process_and_close_socket(socket_t socket) override {
    gate_->Admit(socket);
    return true;
  }

  void answer(int socket, std::string request) {
    GatedStream stream(socket, std::move(request));
    // The connection is open while it is served, so its peer's socket is there to be found.
    const ServingPeer serving(PartyOfSocket(socket));
    bool isClosed = false;
    process_request(stream, true, isClosed, nullptr);
    gate_->Reply(socket, stream.TakeReply());
  }

  httplib::ThreadPool workers_{kThreadCount};
  std::optional<RequestGate> gate_;
};

WebServer::WebServer(Store& store, const Listing& listing, std::mutex& mutex, const Options& options)
    : mutex_(mutex),
      accounts_(std::make_unique<AccountService>(store, mutex, options)),
      http_(std::make_unique<GatedServer>(options.requestDeadline, options.replyDeadline)) {
  // The account backend takes the lock itself, so that hashing a password holds up no game request.
  route(web::kAccountPath, [this](const UrlParamMap& params, const std::function<std::string()>& party) {
    return accounts_->Serve(params, party());
  });
  route(web::kOperationPath,
        locked([&](const UrlParamMap& params) { return ServeOperationRequest(params, listing, options); }));
  route(web::kStatisticsPath, [&](const UrlParamMap& params, const std::function<std::string()>&) {
    const bool isSigned = secrets::AreEqual(web::ParamOf(params, "sign"), web::SignStartGame(params, options.keys));
    return Value::Map{{"ret", isSigned ? 0 : 1}};
  });
  route(fmt::format("{}/[^/]+/server\\.txt", web::kPatchPath),
        locked([&](const UrlParamMap&) { return DescribeServers(listing); }));
  servePatches(options.patchDir);
  // The path only: the query of a login carries the password.
  http_->set_exception_handler(
      [&options](const httplib::Request& request, httplib::Response& response, const std::exception_ptr& thrown) {
        std::string why = "an unknown error";
        try {
          std::rethrow_exception(thrown);
        } catch (const std::exception& error) {
          why = error.what();
        } catch (...) {
        }
        options.log(fmt::format("answered {} with 500: {}", EscapeForLog(request.path), EscapeForLog(why)));
        response.status = 500;
      });
  listen(options.webPort);
}

WebServer::~WebServer() { http_->Stop(); }

uint64_t WebServer::HashesBegun() const { return accounts_->HashesBegun(); }

WebServer::Service WebServer::locked(std::function<Value(const UrlParamMap&)> service) {
  return [this, service = std::move(service)](const UrlParamMap& params, const std::function<std::string()>&) {
    const std::scoped_lock lock(mutex_);
    return service(params);
  };
}

void WebServer::route(std::string_view pathPattern, Service service) {
  const auto serve = [this, service = std::move(service)](const httplib::Request& request,
                                                          const httplib::Params& params, httplib::Response& response) {
    // The connection is open while it is served, so its peer's socket is there to be found.
    const auto party = [&] { return partyOf(request, port_); };
    response.set_content(JSON::Encode(service({params.begin(), params.end()}, party)), "application/json");
  };
  http_->Get(std::string(pathPattern), [serve](const httplib::Request& request, httplib::Response& response) {
    serve(request, request.params, response);
  });
  // The library's own form reader stops at 8 KB, which an error report's backtrace can pass.
  http_->Post(std::string(pathPattern), [serve](const httplib::Request& request, httplib::Response& response,
                                                const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* bytes, size_t size) {
      return body.append(bytes, size).size() <= kLimits.maxBodySize;
    };
    if (request.is_multipart_form_data() || !read(append)) return;
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    serve(request, params, response);
  });
}

void WebServer::servePatches(const std::string& folder) {
  if (!folder.empty()) {
    Assert(http_->set_mount_point(std::string(web::kPatchPath), folder), "no patch folder at " + folder);
    return;
  }
  // No client is older than this.
  http_->Get(fmt::format("{}/.+/version\\.txt", web::kPatchPath),
             [](const httplib::Request&, httplib::Response& response) {
               response.set_content("PackageVersion = 0\n", "text/plain");
             });
}

void WebServer::listen(int port) {
  http_->set_tcp_nodelay(true);
  // The library's default would let a second server share the port unnoticed.
  int listening = -1;
  http_->set_socket_options([&listening](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listening = socket;
  });
  port_ = port == 0 ? http_->bind_to_any_port(kLoopback) : http_->bind_to_port(kLoopback, port) ? port : -1;
  Assert(port_ > 0, fmt::format("the web server cannot listen on port {}", port));
  // The library's queue of five connections not yet accepted would turn away a player's dial, for a second or more,
  // whenever a crowd's fill it.
  ::listen(listening, SOMAXCONN);

  thread_ = std::jthread([this] { http_->listen_after_bind(); });
  // A server that is not running yet would miss the call to stop.
  while (!http_->is_running()) std::this_thread::yield();
}

}  // namespace tormelix::server
