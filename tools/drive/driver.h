// Runs the real client off screen, as fast as it can, and works it through real touches. Scenario files
// (drive/script.h) and the screens' tests (support/screen_test.h) are both written in these operations.
//
// An operation throws an Error when it times out, or when the client logs an error meanwhile.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/client.h"
#include "engine/geometry.h"

namespace tormelix::backend {
class Screen;
}

namespace tormelix::server {
class LocalServer;
}

namespace tormelix::drive {

// Where the local server keeps the accounts and saves of a home.
inline std::string LocalServerDir(const Settings& settings) { return settings.home + "/server"; }

class Driver;

struct Options {
  // With no `home` a fresh one is made and removed; with no `server` a local one runs.
  Settings settings = {};
  Opening opening = Opening::Game;
  // Otherwise only a screenshot is drawn.
  bool drawEveryFrame = false;
  // New accounts of its own local server start the forced guide, as in the game's window.
  bool guidesNewPlayers = false;
  // Before each touch, the guide step on screen, once for each step: its arrow and bubble read as drive/guide_check.h
  // asks, or the touch throws.
  bool checksGuide = false;
  // Without them a scenario's `shot` does nothing, and GL is never started.
  bool takesShots = true;
  // Where screenshots with a relative path go.
  std::string shotDir = ".";
  // Hears the client's console.
  std::function<void(std::string_view line)> print = [](std::string_view) {};
  // Hears the processor time of each step, with that of the touches before it.
  std::function<void(double seconds)> onStep = [](double) {};
  // A scenario's `measure` line: what came before it does not count.
  std::function<void()> onMeasureFrom = [] {};
  // A scenario's `still` line, on a screen that has come to rest: it may run still frames there. None are run without.
  std::function<void(Driver& driver, std::string_view layouts)> onStill;
};

class Driver {
 public:
  explicit Driver(Options options = {});
  ~Driver();

  // Ends the client and starts it again with the same home and server, as when the app is closed and opened.
  void Relaunch(Opening opening = Opening::Game);

  void Frames(int count);
  // One frame in two halves, for what only the client's own frame may cost: the servers' turn and the clock's step,
  // then the client's step and its drawing.
  void Serve();
  void StepAndDraw();
  // Steps until `done`. `describe` says what was waited for, if that never comes.
  void WaitUntil(const std::function<bool()>& done, const std::function<std::string()>& describe);
  void WaitUntil(const std::function<bool()>& done, std::string_view what = "a condition");
  // Until no request is on its way.
  void Settle();

  // Targets are written as drive/target.h describes. Each of these first waits for what it needs.
  void Wait(std::string_view target);
  void WaitGone(std::string_view target);
  // Until the target, or something in it, shows exactly that text.
  void Expect(std::string_view target, std::string_view text);
  void Tap(std::string_view target);
  // For prompts that come at no fixed time: every so many frames taps the target if a touch would reach it, until the
  // other target is visible.
  void TapUntil(std::string_view target, std::string_view until, int everyFrames);
  void Hold(std::string_view target, int frames);
  void Drag(std::string_view from, std::string_view to);
  void Wheel(std::string_view target, double notches);
  // Taps the field, replaces what it holds and leaves it the keyboard.
  void Type(std::string_view target, std::string_view text);
  void Key(int code);
  // Holds the first keys while the last is pressed, as Ctrl+D.
  void Chord(const std::vector<int>& codes);
  // Random taps and drags. Throws when they no longer get off a screen.
  void Monkey(int gestures, unsigned seed);
  void Background();
  void Foreground();

  // These answer at once. A target's text is that of all that it shows, with "|" between the pieces.
  bool IsShown(std::string_view target);
  std::string TextOf(std::string_view target);
  std::string Tree();

  // Draws the frame, and answers how many draw calls that took.
  int Draw();
  // Answers the file's full path.
  std::string Shot(const std::string& file);
  // Where the client has sent the browser.
  const std::vector<std::string>& GetOpenedUrls() const;

  const Options& GetOptions() const { return options_; }
  Client& GetClient() { return *client_; }
  Host& GetHost();
  // Throws when the client was given a server of its own.
  server::LocalServer& GetServer();
  // The clock that the client and the local server share. It follows the frames, from the same Wednesday noon in every
  // run with a fresh home. The account backend's waits follow it too, but only forward.
  void AdvanceClock(double seconds);
  // For a test that provokes errors: runs `work`, and answers those logged meanwhile instead of throwing them.
  std::vector<std::string> CollectErrors(const std::function<void()>& work);
  void ThrowLoggedError();

 private:
  struct Machine;

  void timed(const std::function<void()>& clientWork);
  void step();
  void letServersAnswer();
  bool isAwaitingServer() const;
  engine::Vec2 reach(std::string_view target);
  void checkGuide();
  void tapAt(engine::Vec2 point);
  void dragBetween(engine::Vec2 from, engine::Vec2 to);
  backend::Screen& screen();

  Options options_;
  std::unique_ptr<Machine> machine_;
  std::unique_ptr<Client> client_;
  std::set<std::string> guideStepsChecked_;
  bool collectingErrors_ = false;
  int framesAwaited_ = 0;
  double stepSeconds_ = 0;
};

}  // namespace tormelix::drive
