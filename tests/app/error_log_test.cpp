/*
 * Checks that the error log skips a repeated error and moves a full file aside to errors.old.txt.
 */
#include "app/error_log.h"

#include <gmock/gmock.h>

#include "support/temp_dir.h"

namespace tormelix {
namespace {

TEST(ErrorLogTest, KeepsARepeatedErrorOnceAndNeverGrowsWithoutBound) {
  const TempDir home;
  // The clock stands at 61 seconds and the zone adds 3600, which gives 01:01:01.
  ErrorLog log(home.Path(), {[] { return 61.0; }, [](int64_t) { return 3600; }});
  for (const char* error : {"first", "again", "again"}) log.Write(error);
  EXPECT_EQ(ReadFile(home / "log/errors.txt"), "1970-01-01 01:01:01\tfirst\n1970-01-01 01:01:01\tagain\n");

  log.Write(std::string(ErrorLog::kMostBytes, 'x'));
  log.Write("last");
  EXPECT_EQ(ReadFile(home / "log/errors.txt"), "1970-01-01 01:01:01\tlast\n");
  EXPECT_THAT(ReadFile(home / "log/errors.old.txt").value().substr(0, 30), testing::HasSubstr("first"));
}

}  // namespace
}  // namespace tormelix
