#include "server/web/web_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include "base/error.h"
#include "base/json.h"
#include "server/web/account_service.h"

namespace tormelix::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
// Each connection holds a worker until it is answered or its reads time out, so a few slow clients must leave
// workers to spare.
constexpr size_t kThreadCount = 16;
constexpr time_t kReadTimeoutSeconds = 2;
constexpr size_t kMaxBodySize = 1 << 20;

}  // namespace

WebServer::WebServer(Store& store, const Listing& listing, std::mutex& mutex, const Options& options)
    : mutex_(mutex), http_(std::make_unique<httplib::Server>()) {
  // The account backend takes the lock itself, so that hashing a password holds up no game request.
  route(web::kAccountPath,
        [&](const UrlParamMap& params) { return ServeAccountRequest(params, store, mutex, options); });
  route(web::kOperationPath,
        locked([&](const UrlParamMap& params) { return ServeOperationRequest(params, listing, options); }));
  route(web::kStatisticsPath, [&](const UrlParamMap& params) {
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

WebServer::~WebServer() { http_->stop(); }

WebServer::Service WebServer::locked(Service service) {
  return [this, service = std::move(service)](const UrlParamMap& params) {
    const std::scoped_lock lock(mutex_);
    return service(params);
  };
}

void WebServer::route(std::string_view pathPattern, Service service) {
  const auto serve = [service = std::move(service)](const httplib::Params& params, httplib::Response& response) {
    response.set_content(JSON::Encode(service({params.begin(), params.end()})), "application/json");
  };
  http_->Get(std::string(pathPattern), [serve](const httplib::Request& request, httplib::Response& response) {
    serve(request.params, response);
  });
  // The library's own form reader stops at 8 KB, which an error report's backtrace can pass.
  http_->Post(std::string(pathPattern), [serve](const httplib::Request& request, httplib::Response& response,
                                                const httplib::ContentReader& read) {
    std::string body;
    const auto append = [&](const char* bytes, size_t size) { return body.append(bytes, size).size() <= kMaxBodySize; };
    if (request.is_multipart_form_data() || !read(append)) return;
    httplib::Params params;
    httplib::detail::parse_query_text(body, params);
    serve(params, response);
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
  http_->new_task_queue = [] { return new httplib::ThreadPool(kThreadCount); };
  // An idle connection would hold a thread, and delay stopping.
  http_->set_keep_alive_max_count(1);
  http_->set_keep_alive_timeout(kReadTimeoutSeconds);
  http_->set_read_timeout(kReadTimeoutSeconds);
  http_->set_tcp_nodelay(true);
  // The library's default would let a second server share the port unnoticed.
  http_->set_socket_options([](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  port_ = port == 0 ? http_->bind_to_any_port(kLoopback) : http_->bind_to_port(kLoopback, port) ? port : -1;
  Assert(port_ > 0, fmt::format("the web server cannot listen on port {}", port));

  thread_ = std::jthread([this] { http_->listen_after_bind(); });
  // A server that is not running yet would miss the call to stop.
  while (!http_->is_running()) std::this_thread::yield();
}

}  // namespace tormelix::server
