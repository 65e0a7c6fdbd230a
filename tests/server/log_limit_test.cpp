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

TEST(LogLimit, APartyThatFloodsTheLogKeepsOutOnlyItsOwnLines) {
  Logged logged;
  logged.For("user 1001", 100, "bad");
  EXPECT_EQ(logged.Take(), std::vector<std::string>(5, "bad"));

  // Other parties, and the server itself, are not held back for it.
  logged.For("user 1002", 2, "broken save");
  logged.For("", 20, "own");
  EXPECT_EQ(logged.Take().size(), 22u);

  logged.For("user 1001", 1, "bad");
  EXPECT_THAT(logged.Take(), IsEmpty());
  logged.now += 0.5;
  logged.For("user 1001", 1, "bad");
  EXPECT_THAT(logged.Take(),
              ElementsAre("96 lines from user 1001 were left out of the log, too many came at once", "bad"));
}

TEST(LogLimit, WhatAPartyThatWentQuietHadHeldBackIsToldAtTheNextLine) {
  Logged logged;
  logged.For("user 1003", 8, "bad");
  logged.Take();
  logged.now += 0.1;
  logged.For("", 1, "own");
  EXPECT_THAT(logged.Take(), ElementsAre("own")) << "the party may still be at it";
  logged.now += 5;
  logged.For("", 1, "own");
  EXPECT_THAT(logged.Take(),
              ElementsAre("3 lines from user 1003 were left out of the log, too many came at once", "own"));
}

// Parties together write a few lines a second, shared evenly among those that write: several that flood leave a
// quiet one's lines in, and the server's own.
TEST(LogLimit, PartiesShareTheLinesOfAllSoThatNoFloodLeavesAnothersOut) {
  Logged logged;
  size_t total = 0;
  int quietLines = 0;
  for (int step = 0; step < 50; ++step, logged.now += 0.1) {
    for (int flood = 1; flood <= 5; ++flood) logged.For(fmt::format("user {}", 1000 + flood), 50, "bad");
    if (step % 5 == 0) {
      logged.For("user 1000", 1, "quiet");
      ++quietLines;
    }
    const std::vector<std::string> lines = logged.Take();
    total += lines.size();
    EXPECT_EQ(std::ranges::count(lines, "quiet"), step % 5 == 0 ? 1 : 0) << "at " << step;
  }
  EXPECT_EQ(quietLines, 10);
  EXPECT_LE(total, 6u * 5 + 20u * 5) << "a burst of each, then twenty a second";
  logged.For("", 3, "own");
  EXPECT_EQ(logged.Take().size(), 3u) << "the server's own lines are not held back";

  // Each flood is told what it lost once it writes again or has been quiet for a while.
  logged.now += 10;
  logged.For("user 1001", 1, "bad");
  const std::vector<std::string> lines = logged.Take();
  ASSERT_EQ(lines.size(), 6u);
  for (int flood = 1; flood <= 5; ++flood) {
    EXPECT_THAT(lines,
                testing::Contains(testing::MatchesRegex(fmt::format(
                    "[0-9]+ lines from user {} were left out of the log, too many came at once", 1000 + flood))));
  }
  EXPECT_EQ(lines.back(), "bad");
}

}  // namespace
}  // namespace tormelix::server
