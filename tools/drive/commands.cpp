// The commands of scenario files. One that needs more than a line or two has a file of its own.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "app/boot.h"
#include "base/disk.h"
#include "base/error.h"
#include "base/package.h"
#include "base/text.h"
#include "battle/fight/troop.h"
#include "battle/simulation.h"
#include "content/messages/arguments.h"
#include "content/messages/im.h"
#include "core/const.h"
#include "drive/driver.h"
#include "drive/preview.h"
#include "drive/script.h"
#include "drive/soak.h"
#include "drive/target.h"
#include "drive/veteran.h"
#include "engine/director.h"
#include "engine/input.h"
#include "player/user.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/hero_window.h"
#include "server/game/context.h"
#include "server/local_server.h"
#include "server/modules/modules.h"
#include "ui/ui_base.h"

namespace tormelix::drive {
namespace {

using Args = const Arguments&;

int keyCodeOf(const std::string& name) {
  constexpr std::pair<std::string_view, int> kKeys[] = {
      {"escape", engine::kKeyEscape}, {"enter", engine::kKeyEnter}, {"backspace", engine::kKeyBackspace},
      {"up", engine::kKeyUp},         {"down", engine::kKeyDown},   {"control", engine::kKeyControl}};
  for (const auto& [known, code] : kKeys) {
    if (name == known) return code;
  }
  Assert(name.size() == 1, "no such key");
  return std::toupper(static_cast<unsigned char>(name[0]));
}

// The screen in thirds: "right" is its right third, "middle-right" the middle of that, "bottom-right" its bottom;
// "top", "middle" and "bottom" alone span the width, "left", "centre" and "right" alone the height.
void within(Driver& driver, Args args) {
  driver.Wait(args[0]);
  const std::optional<engine::Vec2> place = Target(args[0]).Place(GetDirector());
  Assert(place.has_value(), args[0] + " is not showing");
  const double x = place->x / CONST::VISIBLE_WIDTH(), y = place->y / CONST::VISIBLE_HEIGHT();
  const auto third = [](double fraction) { return std::clamp(static_cast<int>(fraction * 3), 0, 2); };
  constexpr std::string_view kRows[] = {"bottom", "middle", "top"}, kColumns[] = {"left", "centre", "right"};
  const std::string_view row = kRows[third(y)], column = kColumns[third(x)];
  const std::vector<std::string> parts = Split(args[1], "-");
  bool fits = !parts.empty() && parts.size() <= 2;
  for (const std::string& part : parts) {
    const bool isRow = std::ranges::find(kRows, part) != std::end(kRows);
    const bool isColumn = std::ranges::find(kColumns, part) != std::end(kColumns);
    Assert(isRow || isColumn, "no such part of the screen: " + args[1]);
    fits = fits && (isRow ? part == row : part == column);
  }
  Assert(fits, fmt::format("{} is at the {}-{} of the screen ({:.2f},{:.2f}), not the {}", args[0], row, column, x, y,
                           args[1]));
}

void preview(Driver& driver, Args args) {
  driver.Relaunch(Opening::EmptyScene);
  ShowLayout(args[0]);
  driver.Frames(1);
}

void playFile(Driver& driver, const std::string& name) {
  const std::string file = fmt::format("tests/scenarios/{}.drive", name);
  const std::optional<std::string> text = ReadFile(PackageDir() + "/" + file);
  Assert(text, file + ": cannot be read");
  RunScript(driver, *text, file);
}

// The tables of the run become a copy in the home, which goes with it, so that a tool may write them.
void ownData(Driver& driver, Args) {
  Settings& settings = driver.GetHost().settings;
  const std::string data = settings.home + "/data";
  std::filesystem::create_directories(data);
  std::filesystem::copy(PackageDir() + "/autocode", data + "/autocode",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  settings.scriptDir = data;
  driver.Relaunch();
}

void soakSteps(Driver& driver, Args args) {
  const double growth = Soak(args.Int(0), [&] { playFile(driver, "steps/" + args[1]); });
  fmt::print("rss_growth.{}: {:.4f}\n", args[1], growth);
}

// N lines of the world channel from a commander, pushed to that account's client at once, one second apart.
void chatLines(Driver& driver, Args args) {
  const int64_t now = static_cast<int64_t>(driver.GetHost().clock.now());
  for (int line = 1; line <= args.Int(1); ++line) {
    const msg::im::OnReceiveMSG push{
        .msgId = now * 1000 + 500 + line,
        .from = {.Id = 1, .Name = "星海来客", .Icon = 3, .Level = 30, .VipLevel = 2},
        .to = {.Channel = msg::im::mIM_CHANNEL_TYPE_WORLD},
        .msg = {.Content = fmt::format("第{}条世界频道消息，大家好", line), .Time = now + line}};
    driver.GetServer().PushTo(args[0], tormelix::EnvelopeOf(push));
  }
}

void veteran(Driver& driver, Args args) {
  driver.Relaunch();
  driver.GetServer().EditPlayer(args[0],
                                [&](server::Context& player) { MakeVeteran(player, args.Int(1), args.Int(2)); });
}

// Takes those items out of that account's bag, for a veteran who must craft what he would otherwise hold.
void lack(Driver& driver, Args args) {
  driver.Relaunch();
  driver.GetServer().EditPlayer(args[0], [&](server::Context& player) {
    for (const std::string& typeId : Split(args[1], " ")) {
      const auto id = ParseInt(typeId);
      Assert(id && std::in_range<int>(*id), fmt::format("\"{}\" is not an item type id", typeId));
      player.save.Item.erase(static_cast<int>(*id));
    }
  });
}

// Takes that account's run of the lost ruins away: the next visit chooses a challenge again, and is dealt the day's map
// afresh, so that a soak may walk the same road to the same battle every round.
void ruinsAgain(Driver& driver, Args args) {
  driver.Relaunch();
  driver.GetServer().EditPlayer(args[0], [](server::Context& player) { player.save.LostRuinsData.reset(); });
}

void grown(Driver& driver, Args args) {
  driver.Relaunch();
  driver.GetServer().EditPlayer(args[0], [&](server::Context& player) { MakeGrown(player, args.Int(1)); });
}

void reached(Driver& driver, Args args) {
  driver.Relaunch();
  driver.GetServer().EditPlayer(args[0], [&](server::Context& player) { MakeReached(player, args.Int(1)); });
}

// Makes that lesson or level guide the next that the account's player meets, as a scenario that plays it needs.
void guideReady(Driver& driver, Args args) {
  driver.Relaunch();
  driver.GetServer().EditPlayer(args[0], [&](server::Context& player) { MakeGuideReady(player, args[1]); });
}

// Fails unless the server has that lesson or level guide done for the account: what a guide reports is seen there.
void guideDone(Driver& driver, Args args) {
  bool isDone = false;
  driver.GetServer().EditPlayer(args[0],
                                [&](server::Context& player) { isDone = server::IsGuideFinished(player, args[1]); });
  Assert(isDone, fmt::format("the server does not have {} done", args[1]));
}

// Moves the clock that the client and the local server share forward to the next time that it reads HH:MM in local
// time, tomorrow when that has passed today, and lets one frame run, so that what falls due on the way runs then.
void clockTo(Driver& driver, Args args) {
  int hour = 0;
  int minute = 0;
  char colon = 0;
  std::istringstream text(args[0]);
  Assert(static_cast<bool>(text >> hour >> colon >> minute) && colon == ':' && hour >= 0 && hour < 24 && minute >= 0 &&
             minute < 60,
         "clock takes a time of day as HH:MM");
  const Clock& clock = driver.GetHost().clock;
  const double now = clock.now();
  DateTime local = clock.ToLocal(static_cast<int64_t>(now));
  local.hour = hour;
  local.minute = minute;
  local.second = 0;
  if (static_cast<double>(clock.FromLocal(local)) <= now) ++local.day;
  driver.AdvanceClock(static_cast<double>(clock.FromLocal(local)) - now);
  driver.Frames(1);
}

// The hero window on one of the player's heroes, as the summon camp opens it.
void hero(Driver&, Args args) {
  const auto role = USER::GetPlayer().FindRole(args.Int(0));
  Assert(role != nullptr, "the player has no hero " + args[0]);
  FEATURES::Open(ROLE_DETAIL_WINDOW::kRoleDetail, role, FEATURES::BackCb{});
}

// Whether the team set-up in front still has a free cell that a unit of one cell could take.
void room(Driver& driver, Args) {
  driver.Wait(fmt::format("{}:", GUIDE_TARGETS::Formation::kLayout));
  const auto screen = GUIDE_ANCHORS::Find(GUIDE_TARGETS::Formation::kLayout);
  const auto* formation = dynamic_cast<const GUIDE_TARGETS::Formation*>(screen.get());
  Assert(formation != nullptr, "no team set-up is open");
  Assert(formation->HasRoomFor(1, 1), "the team set-up has no free cell");
}

void still(Driver& driver, Args) {
  if (driver.GetOptions().onStill)
    driver.GetOptions().onStill(driver, fmt::to_string(fmt::join(ShownLayouts(GetDirector()), ", ")));
}

void shot(Driver& driver, Args args) {
  if (driver.GetOptions().takesShots) fmt::print("{}\n", driver.Shot(args[0]));
}

// A battle waits for the boot: the splash's hand-off to the login window would replace the battle's scene.
std::shared_ptr<BATTLE::clsBattle> createBattle(Driver& driver, Args args) {
  driver.WaitUntil(HasBooted, "the boot to end");
  const TroopRef attackers = TROOP::CreateByTeamIds({args[0]});
  attackers->SetAutoFight(true);
  return BATTLE::CreateSkirmish(attackers, TROOP::CreateByTeamIds({args[1]}), args.Int(2));
}

void battle(Driver& driver, Args args) {
  fmt::print("{}\n", BATTLE::PlayOut(*createBattle(driver, args), [&] { driver.Frames(1); }).ToString());
}

constexpr Command kCommands[] = {
    {"wait", "TARGET", [](Driver& driver, Args args) { driver.Wait(args[0]); }},
    {"gone", "TARGET", [](Driver& driver, Args args) { driver.WaitGone(args[0]); }},
    {"within", "TARGET PART", within},
    {"room", "", room},
    {"expect", "TARGET TEXT", [](Driver& driver, Args args) { driver.Expect(args[0], args[1]); }},
    {"tap", "TARGET", [](Driver& driver, Args args) { driver.Tap(args[0]); }},
    {"tap_until", "TARGET TARGET FRAMES",
     [](Driver& driver, Args args) { driver.TapUntil(args[0], args[1], args.Int(2)); }},
    {"hold", "TARGET FRAMES", [](Driver& driver, Args args) { driver.Hold(args[0], args.Int(1)); }},
    {"drag", "TARGET TARGET", [](Driver& driver, Args args) { driver.Drag(args[0], args[1]); }},
    {"wheel", "TARGET NOTCHES", [](Driver& driver, Args args) { driver.Wheel(args[0], args.Int(1)); }},
    {"type", "TARGET TEXT", [](Driver& driver, Args args) { driver.Type(args[0], args[1]); }},
    {"key", "KEY",
     [](Driver& driver, Args args) {
       // "control+d" holds Ctrl while D is pressed.
       std::vector<int> codes;
       for (const std::string& name : Split(args[0], "+")) codes.push_back(keyCodeOf(name));
       codes.size() == 1 ? driver.Key(codes[0]) : driver.Chord(codes);
     }},
    {"monkey", "N SEED", [](Driver& driver, Args args) { driver.Monkey(args.Int(0), args.Int(1)); }},
    {"frames", "N", [](Driver& driver, Args args) { driver.Frames(args.Int(0)); }},
    {"pause", "SECONDS", [](Driver&, Args args) { std::this_thread::sleep_for(std::chrono::seconds(args.Int(0))); }},
    {"clock", "HH:MM", clockTo},
    {"background", "", [](Driver& driver, Args) { driver.Background(); }},
    {"foreground", "", [](Driver& driver, Args) { driver.Foreground(); }},
    {"relaunch", "", [](Driver& driver, Args) { driver.Relaunch(); }},
    {"own_data", "", ownData},
    {"steps", "NAME", [](Driver& driver, Args args) { playFile(driver, "steps/" + args[0]); }},
    {"play", "SCENARIO", [](Driver& driver, Args args) { playFile(driver, args[0]); }},
    {"soak", "ROUNDS NAME", soakSteps},
    {"veteran", "ACCOUNT LEVEL PLANET", veteran},
    {"lack", "ACCOUNT TEXT", lack},
    {"grown", "ACCOUNT LEVEL", grown},
    {"reached", "ACCOUNT LEVEL", reached},
    {"ruins_again", "ACCOUNT", ruinsAgain},
    {"guide_ready", "ACCOUNT EVENT", guideReady},
    {"guide_done", "ACCOUNT EVENT", guideDone},
    {"chat_lines", "ACCOUNT N", chatLines},
    {"battle", "TEAM TEAM SEED", battle},
    {"start_battle", "TEAM TEAM SEED", [](Driver& driver, Args args) { createBattle(driver, args)->Start(); }},
    {"hero", "TYPEID", hero},
    {"layout", "FILE", preview},
    {"shot", "FILE", shot},
    {"measure", "", [](Driver& driver, Args) { driver.GetOptions().onMeasureFrom(); }},
    {"still", "", still},
    {"tree", "", [](Driver& driver, Args) { fmt::print("{}", driver.Tree()); }},
    {"draws", "MOST",
     [](Driver& driver, Args args) {
       const int calls = driver.Draw();
       fmt::print("draw_calls={}\n", calls);
       Assert(calls <= args.Int(0), fmt::format("the frame took {} draw calls", calls));
     }},
};

}  // namespace

const Command* FindCommand(std::string_view name) {
  const auto found = std::ranges::find(kCommands, name, &Command::name);
  return found == std::end(kCommands) ? nullptr : found;
}

}  // namespace tormelix::drive
