// Runs the real program, and kills it as rudely as can be.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "base/clock.h"
#include "base/transport.h"
#include "content/messages/arguments.h"
#include "content/messages/auth.h"
#include "server/store/store.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

// tormelix-server, and a link to it, until this object goes.
class DoomedServer {
 public:
  explicit DoomedServer(const std::string& dataDir) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("tormelix-server");
    int output[2];
    Assert(pipe(output) == 0 && (process_ = fork()) >= 0, "cannot start a process");
    if (process_ == 0) {
      dup2(output[1], STDOUT_FILENO);
      execl(program.c_str(), program.c_str(), "--data", dataDir.c_str(), "--port", "0", "--game-port", "0", nullptr);
      _exit(1);
    }
    close(output[1]);
    char greeting[200] = {};
    int port = 0;
    Assert(read(output[0], greeting, sizeof greeting - 1) > 0 && sscanf(greeting, "Game port %d", &port) == 1,
           "no server");
    close(output[0]);
    peer_ = link_->Connect("127.0.0.1", port, {1000, 32, 5000, 15000}).value();
    link_->Service(kPatience);
  }

  ~DoomedServer() {
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }

  template <class Message>
  Value Ask(int64_t id, const std::optional<Session>& session, const Message& message) {
    const RequestMessage request{id, session, std::string(Message::kModule), std::string(Message::kAction),
                                 ArgumentsOf(message)};
    link_->Send(peer_, request.Pack());
    return PushMessage::Unpack(link_->Service(kPatience).value().bytes).arguments.at(1);
  }

 private:
  static constexpr unsigned kPatience = 30000;

  pid_t process_ = 0;
  std::unique_ptr<Transport> link_ = Transport::CreateClient();
  Transport::PeerId peer_ = 0;
};

TEST(Durability, AKilledServerLosesNothingThatItAcknowledged) {
  using namespace msg::pay;
  const TempDir data;
  const auto askAndKill = [&](int64_t id, const std::optional<Session>& session, const auto& message) {
    return DoomedServer(data.Path()).Ask(id, session, message);
  };
  std::string key;
  {
    server::Store store(data.Path() + "/server.db");
    key = store.IssueLoginKey(store.AddAccount("captain", "hash"), Clock::System().Seconds());
  }
  const msg::auth::UserLogin login{.platformName = "solbrin", .platformId = ForeignId{1}, .platformKey = key};

  const Value first = askAndKill(1, {}, login);
  const auto before = DecodeAs<UserSaveData>(*first.Find("data"));
  const Session session{before.Id, first.Find("sessionKey")->AsString()};
  const BillId bill = DecodeAs<Bill>(*askAndKill(2, session, MakeBill{.typeId = 1}).Find("bill")).id;
  askAndKill(3, session, CheckPay{.billId = bill, .channelName = "common"});
  askAndKill(4, session, CheckBill{bill});
  EXPECT_EQ(*askAndKill(4, session, CheckBill{bill}).Find("ok"), Value(true)) << "the stored reply is gone";

  const auto after = DecodeAs<UserSaveData>(*askAndKill(1, {}, login).Find("data"));
  EXPECT_EQ(after.AmountOf(ResourceType::Spar), before.AmountOf(ResourceType::Spar) + 250);
}

}  // namespace
}  // namespace tormelix
