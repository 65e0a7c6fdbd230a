#include "server/log_limit.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tormelix::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Logged {
  double now = 100;
  std::vector<std::string> lines;
  LogLine log = LimitRate([this](std::string_view line) { lines.emplace_back(line); }, [this] { return now; });

  void For(const std::string& peer, int count, const std::string& line) {
    const std::optional<ServingPeer> serving =
        peer.empty() ? std::nullopt : std::optional<ServingPeer>(std::in_place, peer);
    for (int each = 0; each < count; ++each) log(line);
  }
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

TEST(LogLimit, APeerThatFloodsTheLogKeepsOutOnlyItsOwnLines) {
  Logged logged;
  logged.For("game peer 1", 100, "bad");
  EXPECT_EQ(logged.Take(), std::vector<std::string>(5, "bad"));

  // Other peers, and the server itself, are not held back for it.
  logged.For("game peer 2", 2, "broken save");
  logged.For("", 20, "own");
  EXPECT_EQ(logged.Take().size(), 22u);

  logged.For("game peer 1", 1, "bad");
  EXPECT_THAT(logged.Take(), IsEmpty());
  logged.now += 0.5;
  logged.For("game peer 1", 1, "bad");
  EXPECT_THAT(logged.Take(),
              ElementsAre("96 lines from game peer 1 were left out of the log, too many came at once", "bad"));
}

TEST(LogLimit, WhatAPeerThatWentQuietHadHeldBackIsToldAtTheNextLine) {
  Logged logged;
  logged.For("web client 127.0.0.1:4000", 8, "bad");
  logged.Take();
  logged.now += 0.1;
  logged.For("", 1, "own");
  EXPECT_THAT(logged.Take(), ElementsAre("own")) << "the peer may still be at it";
  logged.now += 5;
  logged.For("", 1, "own");
  EXPECT_THAT(
      logged.Take(),
      ElementsAre("3 lines from web client 127.0.0.1:4000 were left out of the log, too many came at once", "own"));
}

// Any local process can send from any address of the loopback network, each a peer of its own.
TEST(LogLimit, PeersTogetherWriteAFewLinesASecond) {
  Logged logged;
  for (int peer = 0; peer < 1000; ++peer)
    logged.For(fmt::format("web client 127.0.{}.{}", peer / 250, peer % 250), 3, "bad");
  const size_t burst = logged.Take().size();
  EXPECT_LE(burst, 20u);
  logged.For("", 3, "own");
  EXPECT_EQ(logged.Take().size(), 3u) << "the server's own lines are not held back";

  logged.now += 1;
  logged.For("web client 127.0.9.1", 1, "bad");
  EXPECT_THAT(logged.Take(),
              ElementsAre(fmt::format("{} lines from many peers were left out of the log, too many came at "
                                      "once",
                                      3000 - burst),
                          "bad"));
}

}  // namespace
}  // namespace tormelix::server
