/*
 * Tests the services that the rest of the game leans on: random numbers, clock and calendar,
 * screen size, table reloading, settings, logging and error reports. The tests are independent and
 * share only the fixture, which supplies a fixed time, a temporary home folder and captured
 * output. Where a service reads its surroundings at startup, the test changes them first and then
 * restarts.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "base/text.h"
#include "content/tables/config_table.h"
#include "content/tables/text_filter_table.h"
#include "core/debug_dump.h"
#include "core/display.h"
#include "core/global.h"
#include "core/hook.h"
#include "core/icon_paths.h"
#include "core/import.h"
#include "core/log.h"
#include "core/random.h"
#include "core/time.h"
#include "core/traceback.h"
#include "core/util.h"
#include "engine/director.h"
#include "support/runtime_test.h"

namespace tormelix {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

using Services = RuntimeTest;

TEST_F(Services, TheSeededGeneratorIsExactForSeedsFromTheClock) {
  // 57122 is 12345 + 44777 * 1, so the first draw matches a seed of 1 in the formula below.
  EXPECT_EQ(UTIL::Random(), 57122.0 / 65537);
  UTIL::SetRandomSeed(1'600'000'000);
  // The draw is scaled to the width of the range, 20, and shifted by -10. The product is about
  // 7.2e13: too big for 32 bits, hence the LL, but still exact in a double.
  EXPECT_EQ(UTIL::Random(-10, 10), (12345 + 44777 * 1'600'000'000LL) % 65537 / 65537.0 * 20 - 10);
  // A half is rounded upward, so -2.5 gives -2 and not -3.
  EXPECT_EQ(UTIL::Round(-2.5), -2);
  EXPECT_EQ(UTIL::Round(1.23456, 4), 1.2346);
}

TEST_F(Services, ARollNeverPicksAWeightOfZero) {
  // Zero weights stand at both ends, where a slip in comparing the draw with the running sum would
  // pick them.
  for (int roll = 0; roll < 50; ++roll) EXPECT_EQ(RollKey(std::map<char, int>{{'a', 0}, {'b', 1}, {'c', 0}}), 'b');
  // With no weight at all there is nothing to pick, and the roll throws.
  EXPECT_THROW(RollKey(std::map<char, int>{{'a', 0}}), Error);
  // Asking for more values than there are gives each of them once.
  EXPECT_THAT(RandomValues(std::vector{1, 2, 3}, 5), testing::UnorderedElementsAre(1, 2, 3));
}

TEST_F(Services, TheGameClockFollowsTheServerAndTheCalendarTheDevice) {
  // Puts the server four hours ahead of the device, which carries it past midnight. The two clocks
  // then give different dates, so a mix-up shows.
  TIME::SetServerClientTimeDiff(static_cast<int64_t>(now) + 4 * 3600);
  EXPECT_EQ(TIME::GetuDate(), "2020-09-14");
  EXPECT_EQ(TIME::sSec2DateTime(TIME::GetDayBeginTime()), "2020-09-13 00:00:00");
  // Days are counted from 2004-01-01, which is day 1 up to its last second.
  EXPECT_EQ(TIME::GetRelaDayNo(TIME::sDate2Sec("2004-01-01 23:59:59")), 1);
  EXPECT_EQ(TIME::GetRelaDayNo(TIME::sDate2Sec("2004-1-2 0:0:0")), 2);
  // A date written with slashes isn't read, and the present time comes back in its place.
  EXPECT_EQ(TIME::sDate2Sec("2004/01/02 00:00:00"), now);
  // 1900 is divisible by 100 but not by 400, so it was no leap year. Without a year the current
  // one, 2020, is used.
  EXPECT_EQ(TIME::GetLastDayOfMonth(2, 1900), 28);
  EXPECT_EQ(TIME::GetLastDayOfMonth(2), 29);
  // 90061 is 86400 + 3600 + 60 + 1.
  EXPECT_EQ(TIME::SecToDes(90061).clock, "1 01:01:01");
  // One day, no hours, one minute and one second: units of zero are left out of the words.
  EXPECT_EQ(TIME::SecToDes(86461).words, "1天1分钟1秒");
  // 12000 s are 3 hours and 20 minutes, and the flag keeps the largest unit alone.
  EXPECT_EQ(TIME::SecToDes(12000, true).words, "3小时");
}

TEST_F(Services, TheVisibleSizeFollowsTheShapeOfTheScreen) {
  // Pairs of screen and visible size; the proportions are kept. At 3:2 the height stays 720 and
  // the width shrinks to 1080, while at 4:3 the width stays 1280 and the height grows to 960.
  const std::pair<engine::Size, engine::Size> cases[] = {
      {{1920, 1080}, {1280, 720}}, {{960, 640}, {1080, 720}}, {{1024, 768}, {1280, 960}}, {{2160, 1080}, {1280, 640}}};
  for (const auto& [screen, visible] : cases) {
    host.platform.screenSize = screen;
    // The new screen size takes effect through a restart, so it is set before this call.
    Restart();
    SetUpDisplay();
    EXPECT_DOUBLE_EQ(CONST::VISIBLE_WIDTH(), visible.width);
    EXPECT_DOUBLE_EQ(CONST::VISIBLE_HEIGHT(), visible.height);
  }
}

TEST_F(Services, AFrameRateThatTheLogicDoesNotRunAtIsRefused) {
  GImport<ConfigTable>();
  const std::string config = ReadFile(GGetScriptFullPath("autocode/config.json")).value();
  // The stored text is changed from 60 to 30 in memory and reloaded; the file itself stays as it
  // was.
  EXPECT_THROW(GReimport(ConfigTable::kPath, ReplaceAll(config, R"("Value": 60})", R"("Value": 30})")), Error);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("FPS must be 60")));
}

TEST_F(Services, EveryRewardIconExists) {
  engine::Resources& resources = GetDirector().GetResources();
  for (int type = 1; type <= 6; ++type)
    EXPECT_TRUE(resources.Exists(CONST::RESOURCE_ICON_PATH_MAP(ResourceType{type})));
  for (const auto type : {mREWARD_TYPE_ENERGY, mREWARD_TYPE_TEAM_EXP}) {
    EXPECT_TRUE(resources.Exists(CONST::REWARD_ICON_PATH_MAP(type)));
  }
}

TEST_F(Services, ATableReloadsInPlaceUnlessItIsBroken) {
  const auto version = [](const std::string& word) {
    // The word goes in as raw JSON, so a caller can pass a quoted text or a number of the wrong
    // type.
    return R"({"text_filter": {"1": {"TextFilter": )" + word + "}}}";
  };
  const std::string file = "assets/src/autocode/text_filter.json";
  home.Write("assets/version.txt", "");
  home.Write(file, version("\"old\""));
  Restart();

  const auto& words = GImport<TextFilterTable>().text_filter;
  const TextFilterRow& oldRow = words.At(1);
  std::vector<std::string> updated;
  HOOK::AddHook(HOOK::HookType::ModuleUpdated, "test", [&](std::string_view path) { updated.emplace_back(path); });

  // The number 5 isn't a text, so the reload fails with the file, line and field in its message,
  // and the old table stays.
  EXPECT_THROW(GReimport(TextFilterTable::kPath, version("5")), Error);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("autocode/text_filter.json:1: text_filter.1.TextFilter")));
  EXPECT_THAT(GRuntimeReimport(), ElementsAre());

  home.Write(file, version("\"new\""));
  // Two writes in quick succession may carry the same time. Moving it on by a second makes sure
  // that the change is noticed.
  std::filesystem::last_write_time(home / file,
                                   std::filesystem::last_write_time(home / file) + std::chrono::seconds(1));
  EXPECT_THAT(GRuntimeReimport(), ElementsAre("autocode/text_filter"));
  EXPECT_THAT(updated, ElementsAre("autocode/text_filter"));
  EXPECT_EQ(words.At(1).TextFilter, "new");
  // The table reference shows the new rows, while a row reference taken earlier stays readable and
  // keeps its old text.
  EXPECT_EQ(oldRow.TextFilter, "old");
}

TEST_F(Services, SettingsComeFromTheFileAndThenTheCommandLine) {
  home.Write("settings.json", R"({"mIS_DEV": true, "mPORT": 1, "publisher": {"keys": {"account": "a"}}})");
  Settings settings = LoadSettings(home.Path());
  OverrideSetting(settings, "mPORT=9000");
  OverrideSetting(settings, "platform=android");
  // The field is a text, so the zeros are kept; the number field below takes 7 as an integer.
  OverrideSetting(settings, "publisher.keys.operation=007");
  OverrideSetting(settings, "publisher.transportIds.ios=7");
  OverrideSize(settings, "1024x768");
  EXPECT_EQ(settings.publisher.keys.account, "a");
  EXPECT_EQ(settings.publisher.keys.operation, "007");
  EXPECT_EQ(settings.publisher.transportIds.ios, 7);
  EXPECT_TRUE(settings.mIS_DEV);
  EXPECT_EQ(settings.mPORT, 9000);
  EXPECT_EQ(settings.platform, TargetPlatform::Android);
  EXPECT_EQ(settings.height, 768);

  // In turn: no '=', no number, an unknown name, an unknown platform, a server address of a
  // refused kind, an empty name, a value for a whole group, and a path into a plain value.
  for (const char* bad :
       {"mPORT", "mPORT=x", "colour=red", "platform=toaster", "server=ftp://a", "=1", "publisher=1", "mPORT.x=1"}) {
    // A fresh copy for each case keeps a refused override from affecting the next.
    Settings copy = settings;
    EXPECT_THROW(OverrideSetting(copy, bad), Error) << bad;
  }
  EXPECT_THROW(OverrideSize(settings, "0x0"), Error);
  home.Write("settings.json", "{\n\"mIS_DEV\": \"yes\"}");
  EXPECT_THAT([&] { LoadSettings(home.Path()); },
              ThrowsMessage<Error>(HasSubstr("settings.json:2: mIS_DEV: expected a boolean")));
}

TEST_F(Services, AReleaseBuildPrintsNothingButStillWritesItsLogFile) {
  DEBUG_DUMP::DumpTable(JSON::Decode(R"({"__tmp": 1, "a": [true]})"), "t");
  // The "__tmp" key is left out, and list items are numbered from 1.
  EXPECT_THAT(printed,
              ElementsAre("dumping table:\tt", StartsWith("\t[a](string)=list"), "\t\t[1](number)=true", "end"));

  printed.clear();
  SilencePrinting();
  LCCGPrintf("patch {}", 7);
  EXPECT_THAT(printed, ElementsAre());
  // Printing is silenced, but the line still reaches the file, headed by frame and time.
  EXPECT_THAT(ReadFile(GGetLogDirFullPath() + "/lccgprintf.txt").value(),
              AllOf(StartsWith("frame:1 time:"), EndsWith("\tpatch 7\n")));
}

struct RecordingReporter : ErrorReporter {
  void Report(const ErrorReport& report) override {
    reports.push_back(report);
    // The report is recorded before the throw, so the second one is counted although the reporter
    // fails.
    if (reports.size() == 2) throw Error("broken reporter");
  }

  std::vector<ErrorReport> reports;
};

TEST_F(Services, AnErrorIsLoggedWithItsFramesAndReportedAsTheSwitchesSay) {
  const auto reporter = std::make_shared<RecordingReporter>();
  Service<ErrorReporter>() = reporter;
  for (int round = 0; round < 3; ++round) {
    // Both switches are on in the last round only: rounds 0 and 1 are reported, while round 2
    // pauses the game instead.
    host.settings.developmentRun = host.settings.pauseOnError = round == 2;
    EXPECT_FALSE(GetDirector().IsPaused());
    ProtectedCall([&] {
      Error error(fmt::format("round {}", round));
      error.AddFormulaFrame({"autocode/skill.json", 12, "BuffParam", {{"data", "record", std::string(999, 'x')}}});
      throw error;
    });
  }
  EXPECT_TRUE(GetDirector().IsPaused());
  ASSERT_EQ(reporter->reports.size(), 2);
  // The messages differ by round, but the short traceback doesn't, so repeats of one error can be
  // grouped.
  EXPECT_EQ(reporter->reports[0].simpleTraceback, reporter->reports[1].simpleTraceback);
  // The 999 characters of the record are cut to 240 in the full traceback.
  EXPECT_THAT(reporter->reports[0].traceback,
              AllOf(HasSubstr("\t< 0 autocode/skill.json:12 in BuffParam\n\t\tdata:record   (table content):" +
                              std::string(240, 'x') + "\n"),
                    HasSubstr(" 1[C] : in tormelix::(anonymous namespace)::Services_AnErrorIsLogged"),
                    HasSubstr("[C] : in testing::Test::Run()")));
  // The reporter's own failure is logged after the error it was given and doesn't escape, so round
  // 2 still runs.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("round 0"), HasSubstr("round 1"), HasSubstr("broken reporter"),
                                        HasSubstr("round 2")));
}

}  // namespace
}  // namespace tormelix
