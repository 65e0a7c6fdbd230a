#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/store/database.h"
#include "server/web/account_service.h"
#include "server/web/operation_service.h"
#include "server/web/web_server.h"
#include "support/temp_dir.h"

namespace tormelix::server {
namespace {

TEST(AccountService, RegistersAndLogsInOnlySignedAndMatchingRequests) {
  const Options options{.passwordCost = secrets::HashCost::Minimal};
  const TempDir data;
  const std::string path = data / "server.db";
  Store store(path);
  const struct {
    const char *action, *name, *password;
    bool isSigned;
    const char* status;
  } steps[] = {
      {"1", "captain", "secret1", false, "1001"},  {"1", "cap", "secret1", true, "1004"},
      {"1", "x' OR 1=1", "secret1", true, "1005"}, {"2", "captain", "", false, "2000"},
      {"1", "captain", "secret1", true, "1000"},   {"1", "CAPTAIN", "secret2", true, "1006"},
      {"2", "captain", "", false, "2002"},         {"4", "captain", "secret1", false, "4001"},
      {"4", "captain", "secret2", true, "4004"},   {"4", "' OR ''='", "secret1", true, "4004"},
      {"4", "captain", "secret1", true, "4000"},
  };
  std::mutex mutex;
  std::vector<std::string> keys;
  for (const auto& step : steps) {
    UrlParamMap params{{"ac", step.action}, {"uname", step.name}, {"upwd", step.password}, {"gid", "25"}};
    const auto sign = params["ac"] == "1" ? web::SignRegistration : web::SignLogin;
    params["sign"] = sign(params, step.isSigned ? options.keys : web::SigningKeys{.account = "guessed"});
    const Value answer = ServeAccountRequest(params, store, mutex, options);
    EXPECT_EQ(answer.Find("s")->AsString(), step.status) << step.name;
    if (const Value* key = answer.Find("d")->Find("key")) keys.push_back(key->AsString());
  }
  EXPECT_TRUE(store.FindAccount("captain")->passwordHash.starts_with("$argon2"));
  // The registration and the login each proved the account to the game server.
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_NE(keys[0], keys[1]);
  for (const std::string& key : keys) EXPECT_TRUE(store.IsLoginKey(1, key, options.clock.Seconds()));
  EXPECT_FALSE(store.IsLoginKey(2, keys[0], options.clock.Seconds()));
  // Whoever reads the store learns no key that would let him in.
  for (const char* suffix : {"", "-wal"}) {
    const std::string stored = ReadFile(path + suffix).value_or("");
    for (const std::string& key : keys) EXPECT_EQ(stored.find(key), std::string::npos) << suffix;
  }
}

// A request that fails inside the server, here on a store written by another version, is answered 500 and logged
// with its cause, but not with the query, which may carry a password.
TEST(WebServer, AFailureInsideIsAnswered500AndLoggedWithItsCause) {
  const TempDir data;
  const std::string path = data / "server.db";
  Store(path).AddAccount("captain", "hash");
  Database(path).RunScript("ALTER TABLE accounts RENAME COLUMN password_hash TO secret");

  std::mutex logMutex;
  std::vector<std::string> logged;
  const Options options{.webPort = 0, .log = [&](std::string_view line) {
                          const std::scoped_lock lock(logMutex);
                          logged.emplace_back(line);
                        }};
  Store store(path);
  std::mutex mutex;
  const Listing listing;
  const WebServer server(store, listing, mutex, options);
  UrlParamMap login{{"ac", std::string(web::kLoginAction)}, {"uname", "captain"}, {"upwd", "secret1"}};
  login["sign"] = web::SignLogin(login, options.keys);
  httplib::Client client("127.0.0.1", server.Port());
  const httplib::Result answer =
      client.Get(std::string(web::kAccountPath), httplib::Params(login.begin(), login.end()), httplib::Headers{});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 500);

  const std::scoped_lock lock(logMutex);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_THAT(logged[0], testing::AllOf(testing::HasSubstr(std::string(web::kAccountPath)), testing::HasSubstr("500"),
                                        testing::HasSubstr(path), testing::HasSubstr("password_hash")));
  EXPECT_THAT(logged[0], testing::Not(testing::HasSubstr("secret1")));
}

// What the server answers to bytes sent on a connection of their own, up to its hanging up. With a body to follow,
// only the head goes first, and the body once the server has asked for it.
std::string exchange(int port, std::string_view head, std::string_view body = {}) {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port)), .sin_addr = {}};
  inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
  const timeval patience{.tv_sec = 5, .tv_usec = 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  Assert(connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0, "cannot connect");
  std::string answer;
  const auto sendAll = [&](std::string_view bytes) {
    for (ssize_t sent = 0; !bytes.empty() && sent >= 0; bytes.remove_prefix(static_cast<size_t>(sent))) {
      sent = send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent < 0) return;
    }
  };
  char bytes[4096];
  sendAll(head);
  if (!body.empty()) {
    const ssize_t count = recv(socket, bytes, sizeof bytes, 0);
    answer.append(bytes, static_cast<size_t>(std::max<ssize_t>(count, 0)));
    sendAll(body);
  }
  for (ssize_t count = 0; (count = recv(socket, bytes, sizeof bytes, 0)) > 0;) answer.append(bytes, count);
  close(socket);
  return answer;
}

// Only a request that has arrived whole reaches the server behind the gate.
TEST(WebServer, ARequestIsServedWhenItIsWholeAndRefusedWhenItIsOutOfBounds) {
  Store store("");
  std::mutex mutex;
  const Listing listing;
  const Options options;
  const WebServer server(store, listing, mutex, options);
  const std::string statistics = fmt::format("POST {} HTTP/1.1\r\nHost: here\r\n", web::kStatisticsPath);
  const std::string form = "sign=x&pad=" + std::string(20000, 'a');
  const auto withBody = [&](std::string_view headers) {
    return fmt::format("{}Content-Length: {}\r\n{}\r\n", statistics, form.size(), headers);
  };
  const struct {
    std::string head, body;
    const char* answer;
  } cases[] = {
      {"GET /patch/common/server.txt HTTP/1.1\r\nHost: here\r\n\r\n", "", "HTTP/1.1 200 OK"},
      {withBody("") + form, "", "HTTP/1.1 200 OK"},
      {withBody("Expect: 100-continue\r\n"), form, "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK"},
      {statistics + "X-Pad: " + std::string(20000, 'a') + "\r\n\r\n", "", "HTTP/1.1 431 "},
      {statistics + "Content-Length: 2000000\r\n\r\n", "", "HTTP/1.1 413 "},
      {statistics + "Content-Length: 12x\r\n\r\n", "", "HTTP/1.1 400 "},
      {statistics + "Transfer-Encoding: chunked\r\n\r\n", "", "HTTP/1.1 411 "},
  };
  for (const auto& [head, body, answer] : cases) {
    SCOPED_TRACE(head.substr(0, 80));
    const std::string reply = exchange(server.Port(), head, body);
    EXPECT_THAT(reply, testing::StartsWith(answer));
    if (std::string_view(answer).ends_with("OK")) {
      EXPECT_THAT(reply, testing::HasSubstr(R"({"ret")"));
    }
  }
}

TEST(OperationService, ListsTheServerOnlyForASignedRequest) {
  const Options options{.keys = {.operation = "K"}};
  UrlParamMap params{{"cmd", "101002"}, {"op", "gamestate"}, {"randnum", "5"}, {"key", Md5("101002K5")}};
  const Listing listing{.gamePort = 9, .state = 4};
  EXPECT_EQ(*ServeOperationRequest(params, listing, options).Find("server"), "127.0.0.1_9_1_曙光星域_4");
  params["randnum"] = "6";
  EXPECT_FALSE(ServeOperationRequest(params, listing, options).Find("server"));
}

}  // namespace
}  // namespace tormelix::server
