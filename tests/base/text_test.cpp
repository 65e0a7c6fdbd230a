/*
 * Holds the text helpers, the dump formats and the local-day arithmetic to exact results, mostly
 * at their edges.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/disk.h"
#include "base/dump.h"
#include "base/json.h"

namespace tormelix {
namespace {

using Parts = std::vector<std::string>;

TEST(Text, SplitKeepsEmptyPartsAndQSplitDropsThem) {
  // An empty text has no parts at all, not one empty part.
  EXPECT_EQ(Split("", ","), Parts{});
  EXPECT_EQ(Split(",a,,b,", ","), (Parts{"", "a", "", "b", ""}));
  // The separator matches only as a whole, so the lone # at the end stays.
  EXPECT_EQ(Split("x#ny#", "#n"), (Parts{"x", "y#"}));
  // The last argument limits the cuts, not the parts: one cut leaves two.
  EXPECT_EQ(Split("set hp 10", " ", 1), (Parts{"set", "hp 10"}));
  EXPECT_EQ(QSplit("1,,2,", ','), (Parts{"1", "2"}));
  EXPECT_EQ(Strip(" \t\r\n"), "");
}

TEST(Text, QueriesAreSortedByBytesAndEscaped) {
  // Z is 0x5A and sorts before a, 0x61. The tilde is escaped too, and the star becomes its three
  // UTF-8 bytes.
  EXPECT_EQ(EncodeURLParamMap({{"a", "x y&=~星"}, {"Z", "1.-_"}}), "Z=1.-_&a=x%20y%26%3D%7E%E6%98%9F");
  EXPECT_EQ(Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Text, ALoggedTextStaysOnItsLineAndReadable) {
  // A backslash is doubled, so a written \x7f in the input can be told from the control byte 0x7f.
  EXPECT_EQ(EscapeForLog("登录\nERROR:\tforged\r\x1b[2J\\x7f\x7f"), R"(登录\nERROR:\tforged\r\x1b[2J\\x7f\x7f)");
}

TEST(Text, OnlyRelativePathsWithoutParentStepsAreContained) {
  // Two dots count as a parent step only when they are the whole step. The path a/../b is refused
  // although it would end up inside.
  for (const char* path : {"a", "a/b..c/.d", "..a"}) EXPECT_TRUE(IsContainedPath(path)) << path;
  for (const char* path : {"", "/a", "..", "a/../b", "a/.."}) EXPECT_FALSE(IsContainedPath(path)) << path;
}

TEST(Dump, ThreeForms) {
  EXPECT_EQ(sys::Repr(Value::Map{{1, 10}, {2, "x"}, {"n", 2}}), R"({10,"x",["n"] = 2, })");
  EXPECT_EQ(sys::Dump(JSON::Decode(R"({"b": {"c": "x"}, "a": 1, "__tmp": 2})"), true),
            "{[a] = 1, [b] = {[c] = x, }, }");
  EXPECT_EQ(sys::BDump(JSON::Decode(R"({"a b": [0.5], "k": "\""})")),
            "{\n  [\"a b\"] = {\n    [1] = 0.5,\n  },\n  k = \"\\\"\",\n}");
}

TEST(Clock, ADayBeginsAtLocalMidnightAcrossAChangeOfOffset) {
  // The offset changes from one to two hours at 01:00 UTC of day 100. Ten hours into that UTC day
  // it is noon locally, but midnight fell under the old offset, 3600 s before the UTC day; using
  // the present offset would answer 7200 s before.
  constexpr int64_t kChange = 100 * kSecondsPerDay + 3600;
  const Clock clock{{}, [](int64_t instant) { return instant < kChange ? 3600 : 7200; }};
  EXPECT_EQ(clock.DayBegin(kChange + 9 * 3600), 100 * kSecondsPerDay - 3600);
  EXPECT_EQ(clock.FromLocal(clock.ToLocal(kChange + 60)), kChange + 60);
}

}  // namespace
}  // namespace tormelix
