// What tormelix-server refuses to start with: a value of an option that means nothing, which would have it greet its
// players and then fail or forget them.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/server_program.h"
#include "support/temp_dir.h"

namespace tormelix::server {
namespace {

using testing::StartsWith;

bool EndedWithFailure(const Ending& ending) {
  return !ending.hasStarted && WIFEXITED(ending.status) && WEXITSTATUS(ending.status) != 0;
}

// NaN compares false with both ends of a range, and an empty --data, as `--data "$DIR"` gives where DIR is unset,
// would keep every account in memory until the server stops. Each is refused, naming its option.
TEST(ServerStart, AValueThatNamesNoTimeOrNoFolderStopsTheStartNamingItsOption) {
  const TempDir data;
  const struct {
    std::vector<std::string> options;
    const char* named;
  } cases[] = {
      {{"--data", data.Path(), "--newcomer-patience", "nan"}, "--newcomer-patience"},
      {{"--data", data.Path(), "--kick-patience", "-nan"}, "--kick-patience"},
      {{"--data", data.Path(), "--request-deadline", "NaN"}, "--request-deadline"},
      {{"--data", data.Path(), "--reply-deadline", "inf"}, "--reply-deadline"},
      {{"--data", data.Path(), "--reply-deadline", "0.0009"}, "--reply-deadline"},
      {{"--data", data.Path(), "--kick-patience", "86400.5"}, "--kick-patience"},
      {{"--data", ""}, "--data"},
  };
  for (const auto& [options, named] : cases) {
    const Ending refused = RunServerWith(options);
    EXPECT_TRUE(EndedWithFailure(refused)) << named << ": " << refused.output;
    EXPECT_THAT(refused.output, StartsWith(fmt::format("tormelix-server: {}: ", named)));
  }
  EXPECT_TRUE(
      RunServerWith({"--data", data.Path(), "--newcomer-patience", "0.001", "--reply-deadline", "86400"}).hasStarted);
}

}  // namespace
}  // namespace tormelix::server
