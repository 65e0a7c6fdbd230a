// tormelix: the game in a window, with its local server.
#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "app/client.h"
#include "app/error_log.h"
#include "app/frame_pacer.h"
#include "app/window_size.h"
#include "backend/bitmap.h"
#include "backend/curl_transport.h"
#include "backend/desktop.h"
#include "backend/mixer_audio.h"
#include "backend/screen.h"
#include "backend/typeface.h"
#include "base/disk.h"
#include "base/error.h"
#include "base/large_pages.h"
#include "base/package.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "drive/settings_options.h"
#include "server/local_server.h"

namespace tormelix {
namespace {

using backend::Window;
using Seconds = std::chrono::duration<double>;

void printLine(std::string_view line) { fmt::print("{}\n", line); }

// Answers whether the game goes on.
bool handleEvents(Window& window, Client& client) {
  // Several signals may wait at once, so the loop goes on until PumpEvents has none left. Quit
  // returns immediately and leaves the rest unhandled.
  while (const auto signal = window.PumpEvents(GetDirector())) {
    switch (*signal) {
      case Window::Signal::Quit: return false;
      case Window::Signal::Background: client.EApplicationDidEnterBackground(); break;
      case Window::Signal::Foreground: client.EApplicationWillEnterForeground(); break;
      case Window::Signal::LowMemory: client.EApplicationDidReceiveMemoryWarning(); break;
    }
  }
  return true;
}

// Runs the steps that real time owes, and draws once. A minimised game stands still, as it does on a phone.
void runMainLoop(backend::Screen& screen, Client& client) {
  Window& window = screen.GetWindow();
  FramePacer pacer;
  auto lastTurn = std::chrono::steady_clock::now();
  auto lastDraw = lastTurn;
  while (handleEvents(window, client)) {
    const auto now = std::chrono::steady_clock::now();
    // The exchange stores the new time and yields the old one, so the time of each turn is counted
    // exactly once, including turns that only sleep.
    const int steps = pacer.StepsFor(Seconds(now - std::exchange(lastTurn, now)).count());
    // StepsFor has already taken these steps off what is owed. Skipping them in the background
    // therefore drops that time, and the game does not catch up on its return.
    if (steps == 0 || window.IsInBackground()) {
      // With 0.4 of a step owed, this sleeps for the other 0.6 of a step.
      std::this_thread::sleep_for(Seconds(pacer.SecondsToNextStep()));
      continue;
    }
    for (int step = 0; step < steps; ++step) client.Step();
    // The director is asked for anew each time, because a step may have restarted the logic and
    // put another runtime in place.
    screen.Draw(GetDirector());
    window.Present();
    // This measures from draw to draw, not from turn to turn, so the turns that slept in between
    // are part of the frame's time.
    GetDirector().ReportFrame(Seconds(now - std::exchange(lastDraw, now)).count(), screen.GetRenderer().GetDrawCalls());
  }
}

// The order of the declarations matters. The client keeps a reference to the host, and the
// server's log reaches printError by reference, so what is used stands above its user and is
// destroyed after it.
void playInWindow(Settings settings, ErrorLog& errorLog) {
  const auto logError = [&](std::string_view line) { errorLog.Write(line); };
  const auto printError = [&](std::string_view line) {
    fmt::print(stderr, "{}\n", line);
    logError(line);
  };

  // The game's own server tells of its failures, such as a damaged save, where the player's errors are kept.
  std::optional<server::LocalServer> server;
  // Without a configured server the game starts its own and writes that server's address into this
  // copy of the settings. From there on the client needs no distinction between the two cases.
  // With a configured server the optional stays empty.
  if (settings.server.empty()) {
    const auto logServer = [&](std::string_view line) { printError(fmt::format("server: {}", line)); };
    settings.server = server
                          .emplace(server::Options{.dataDir = drive::LocalServerDir(settings),
                                                   .grantsGmRight = settings.mIS_DEV,
                                                   .guidesNewPlayers = true,
                                                   .log = logServer})
                          .Url();
  }

  const engine::Size size = WindowSize(settings);
  backend::Typeface typeface;
  printLine(fmt::format("create glView,width={},height={}", size.width, size.height));
  backend::Screen screen(size, Window::Kind::OnScreen, typeface);
  backend::MixerAudio audio(printError, printLine);
  backend::Desktop desktop(backend::OpenInSystemBrowser, printError);
  backend::CurlTransport http;
  Host host{.settings = settings,
            .platform = {typeface, audio, desktop, screen.GetWindow(), PackageRoots(), size, backend::ReadAlphaMask},
            .native = desktop,
            .http = http,
            .print = printLine,
            .onError = printError};
  // A development build prints its errors with everything else.
  if (settings.mIS_DEV) host.onError = logError;

  Client client(host);
  runMainLoop(screen, client);
}

// In a fresh home, so that the player's own saves are left alone.
void playOffScreen(Settings settings) {
  const std::string scenario = PackageDir() + "/tests/scenarios/main_road.drive";
  const std::string shotDir = PackageDir() + "/build/shots/main_road";
  printLine("There is no display, so Tormelix plays the first campaign battle off screen.");
  const std::optional<std::string> text = ReadFile(scenario);
  Assert(text, scenario + ": cannot be read");
  // Both are cleared before the driver gets its copy of the settings. The caller's settings and
  // its error log still use the real home.
  settings.home.clear();
  settings.server.clear();
  drive::Driver driver({.settings = settings, .shotDir = shotDir});
  drive::RunScript(driver, *text, scenario);
  printLine("The screenshots are in " + shotDir);
}

int runProgram(int argc, char** argv) {
  CLI::App app("Tormelix, a strategy and role-playing game in space.", "tormelix");
  drive::SettingsOptions options;
  options.AddTo(app);
  // On a bad option, or on a request for help, this macro returns from runProgram with CLI11's
  // exit code, before the settings are loaded or a log exists.
  CLI11_PARSE(app, argc, argv);

  // Filled in after parsing, so that a home given on the command line wins, and before Load, so
  // that Load sees the final value.
  if (options.home.empty()) options.home = DefaultHome();
  const Settings settings = options.Load();
  ErrorLog errorLog(settings.home, Clock::System());
  try {
    if (backend::HasDisplay()) {
      playInWindow(settings, errorLog);
    } else {
      playOffScreen(settings);
    }
  } catch (const std::exception& error) {
    // A game that was started from a menu has no console.
    errorLog.Write(error.what());
    // Passed on so that main can print it and return 1. An error from Load comes before the log
    // exists, and so reaches main alone.
    throw;
  }
  return 0;
}

}  // namespace
}  // namespace tormelix

int main(int argc, char** argv) {
  tormelix::BackHeapWithLargePages();
  // Line buffering brings out each printed line as it ends, even when stdout is a file or a pipe,
  // which would normally be buffered in larger blocks.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  try {
    return tormelix::runProgram(argc, argv);
  } catch (const std::exception& error) {
    fmt::print(stderr, "tormelix: {}\n", error.what());
    return 1;
  }
}
