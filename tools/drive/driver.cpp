#include "drive/driver.h"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "app/window_size.h"
#include "backend/bitmap.h"
#include "backend/curl_transport.h"
#include "backend/desktop.h"
#include "backend/screen.h"
#include "backend/typeface.h"
#include "base/package.h"
#include "base/scratch_dir.h"
#include "drive/guide_check.h"
#include "drive/process_usage.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/widgets/text_field.h"
#include "net/network.h"
#include "server/local_server.h"

namespace tormelix::drive {
namespace {

using engine::kStepSeconds;
using engine::Vec2;

// A wait outlasts the longest battle, in frames of the client's own work. After that it goes on for a while at real
// speed, for what a server may push.
constexpr int kPatientFrames = 400 * 60;
constexpr int kGraceFrames = 2 * 60;
// While the client awaits a server, no frame counts: the wait is for the answer, in real time, and a busy machine only
// makes it longer. This is far beyond any answer of a working server.
constexpr auto kServerPatience = std::chrono::minutes(10);
// A game server of the client's own may be waiting on another player's client, which runs at its own pace: on a busy
// machine that can take more than a minute.
constexpr int kSharedServerGraceFrames = 3 * 60 * 60;
// Enough to dial the driver's own server and be answered. A reply that takes longer is waited for at real speed.
constexpr int kPromptReplyFrames = 60;

constexpr int kDragFrames = 12;
constexpr DateTime kFirstDay{2024, 6, 12, 12};

}  // namespace

// All that survives a relaunch. Members are destroyed from the last, so each may use those above it.
struct Driver::Machine {
  explicit Machine(const Options& options) {
    host.settings = options.settings;
    host.platform.screenSize = WindowSize(options.settings);
    host.print = options.print;
    host.onError = onError;
    if (host.settings.home.empty()) host.settings.home = freshHome.emplace().Path();
    if (!host.settings.server.empty()) return;

    // A home that is kept must not see time run backward, so its clock starts from the real one.
    now = freshHome ? static_cast<double>(host.clock.FromLocal(kFirstDay)) : host.clock.now();
    host.clock.now = [this] { return now.load(); };
    server.emplace(server::Options{.dataDir = freshHome ? "" : LocalServerDir(host.settings),
                                   .passwordCost = secrets::HashCost::Minimal,
                                   .seed = 1,
                                   .isStepped = true,
                                   .grantsGmRight = host.settings.mIS_DEV,
                                   .guidesNewPlayers = options.guidesNewPlayers,
                                   // Only a test's scripted phone can log in on a platform here.
                                   .trustsPhonePlatforms = true,
                                   .clock = host.clock,
                                   .steadyClock = [this] { return steady.load(); }});
    host.settings.server = server->Url();
  }

  std::vector<std::string> errors;
  std::vector<std::string> openedUrls;
  std::function<void(std::string_view)> onError = [this](std::string_view line) { errors.emplace_back(line); };
  std::atomic<double> now = 0;
  // What the account backend's waits follow: the frames too, but never back, so that a wait it tells is exact.
  std::atomic<double> steady = 0;
  std::optional<ScratchDir> freshHome;
  std::optional<server::LocalServer> server;
  backend::Typeface typeface;
  std::optional<backend::Screen> screen;
  engine::SilentAudio audio;
  engine::HeadlessTextInput textInput;
  backend::CurlTransport http;
  backend::Desktop desktop{[this](const std::string& url) { return !openedUrls.emplace_back(url).empty(); }, onError};
  Host host{.platform = {typeface, audio, desktop, textInput, PackageRoots(), {1280, 720}, backend::ReadAlphaMask},
            .native = desktop,
            .http = http};
};

Driver::Driver(Options options) : options_(std::move(options)), machine_(std::make_unique<Machine>(options_)) {
  Relaunch(options_.opening);
}

Driver::~Driver() = default;

void Driver::Relaunch(Opening opening) {
  client_.reset();
  client_ = std::make_unique<Client>(machine_->host, opening);
  step();
}

Host& Driver::GetHost() { return machine_->host; }

server::LocalServer& Driver::GetServer() {
  Assert(machine_->server, "the client is not using the driver's own server");
  return *machine_->server;
}

const std::vector<std::string>& Driver::GetOpenedUrls() const { return machine_->openedUrls; }

void Driver::AdvanceClock(double seconds) {
  machine_->now += seconds;
  if (seconds > 0) machine_->steady += seconds;
}

std::vector<std::string> Driver::CollectErrors(const std::function<void()>& work) {
  ThrowLoggedError();
  collectingErrors_ = true;
  work();
  collectingErrors_ = false;
  return std::exchange(machine_->errors, {});
}

void Driver::ThrowLoggedError() {
  if (collectingErrors_ || machine_->errors.empty()) return;
  Fail(fmt::format("the client logged: {}", fmt::join(std::exchange(machine_->errors, {}), "\n")));
}

bool Driver::isAwaitingServer() const { return machine_->http.IsBusy() || NETWORK::IsAwaitingReply(); }

// The servers have their turn between two frames, so the frame on which an answer comes is the same in every run.
void Driver::letServersAnswer() {
  machine_->http.AwaitAll();
  if (machine_->server) machine_->server->Step();

  // Any other game server answers in real time. Were the frames to race ahead, the client would think the link lost.
  framesAwaited_ = NETWORK::IsAwaitingReply() ? framesAwaited_ + 1 : 0;
  if (framesAwaited_ > (machine_->server ? kPromptReplyFrames : 0)) {
    std::this_thread::sleep_for(std::chrono::duration<double>(kStepSeconds));
  }
}

void Driver::timed(const std::function<void()>& clientWork) {
  const double start = ProcessorSeconds();
  clientWork();
  stepSeconds_ += ProcessorSeconds() - start;
}

void Driver::step() {
  letServersAnswer();
  AdvanceClock(kStepSeconds);
  timed([this] { client_->Step(); });
  options_.onStep(std::exchange(stepSeconds_, 0));
  if (options_.drawEveryFrame) Draw();
  ThrowLoggedError();
}

void Driver::Serve() {
  letServersAnswer();
  AdvanceClock(kStepSeconds);
}

void Driver::StepAndDraw() {
  client_->Step();
  screen().Draw(GetDirector());
  ThrowLoggedError();
}

void Driver::Frames(int count) {
  for (int frame = 0; frame < count; ++frame) step();
}

void Driver::WaitUntil(const std::function<bool()>& done, const std::function<std::string()>& describe) {
  ThrowLoggedError();
  const int grace = machine_->server ? kGraceFrames : kSharedServerGraceFrames;
  int frames = 0;
  std::optional<std::chrono::steady_clock::time_point> awaitedSince;
  while (!done()) {
    if (isAwaitingServer()) {
      const auto now = std::chrono::steady_clock::now();
      if (now - awaitedSince.value_or(now) > kServerPatience)
        Fail("timed out: " + describe() + " (no answer from the server)");
      if (!awaitedSince) awaitedSince = now;
    } else {
      awaitedSince.reset();
      if (++frames > kPatientFrames + grace) Fail("timed out: " + describe());
      if (frames > kPatientFrames) std::this_thread::sleep_for(std::chrono::duration<double>(kStepSeconds));
    }
    step();
  }
}

void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what) {
  WaitUntil(done, [what] { return fmt::format("waiting for {}", what); });
}

void Driver::Settle() {
  WaitUntil([this] { return !isAwaitingServer(); }, "the server's answer");
}

namespace {

// Waits for something about a target, and tells the target's state if it never comes.
void waitFor(Driver& driver, std::string_view name, const std::function<bool(const Target&)>& done) {
  const Target target(name);
  driver.WaitUntil([&] { return done(target); },
                   [&] { return fmt::format("{}: {}", name, target.DescribeState(GetDirector())); });
}

}  // namespace

void Driver::Wait(std::string_view name) {
  waitFor(*this, name, [](const Target& target) { return target.Place(GetDirector()).has_value(); });
}

void Driver::WaitGone(std::string_view name) {
  waitFor(*this, name, [](const Target& target) { return !target.Find(GetDirector()); });
}

void Driver::Expect(std::string_view name, std::string_view text) {
  waitFor(*this, name, [text](const Target& target) {
    engine::Node* node = target.Find(GetDirector());
    return node && Shows(*node, text);
  });
}

Vec2 Driver::reach(std::string_view name) {
  std::optional<Vec2> point;
  waitFor(*this, name, [&](const Target& target) { return (point = target.Reach(GetDirector())).has_value(); });
  return *point;
}

void Driver::checkGuide() {
  if (!options_.checksGuide) return;
  const std::optional<std::string> step = ShownGuideStep();
  if (!step || !guideStepsChecked_.insert(*step).second) return;
  if (const std::vector<std::string> faults = GuideFaults(*step); !faults.empty()) {
    Fail(fmt::format("the guide: {}", fmt::join(faults, "; ")));
  }
}

void Driver::tapAt(Vec2 point) {
  checkGuide();
  // No frame passes between the two, so a target that is moving cannot slip from under the finger.
  timed([point] {
    GetDirector().GetInput().TouchBegan(point);
    GetDirector().GetInput().TouchEnded(point);
  });
  step();
}

void Driver::dragBetween(Vec2 from, Vec2 to) {
  checkGuide();
  timed([&] { GetDirector().GetInput().TouchBegan(from); });
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    step();
    timed([&] { GetDirector().GetInput().TouchMoved(from + (to - from) * (1.0 * frame / kDragFrames)); });
  }
  // The finger rests before it lifts, so that a list stays where it was put.
  Frames(kDragFrames);
  timed([&] { GetDirector().GetInput().TouchEnded(to); });
  step();
}

void Driver::Tap(std::string_view target) { tapAt(reach(target)); }

void Driver::TapUntil(std::string_view name, std::string_view until, int everyFrames) {
  Assert(everyFrames > 0, "taps need at least a frame between them");
  const Target tapped(name);
  int frame = 0;
  waitFor(*this, until, [&](const Target& awaited) {
    if (awaited.Place(GetDirector())) return true;
    if (++frame % everyFrames == 0) {
      if (const std::optional<Vec2> point = tapped.Reach(GetDirector())) tapAt(*point);
    }
    return false;
  });
}

void Driver::Hold(std::string_view target, int frames) {
  const Vec2 point = reach(target);
  checkGuide();
  timed([&] { GetDirector().GetInput().TouchBegan(point); });
  Frames(frames);
  timed([&] { GetDirector().GetInput().TouchEnded(point); });
  step();
}

void Driver::Drag(std::string_view from, std::string_view to) {
  Wait(to);
  const Vec2 start = reach(from);
  const std::optional<Vec2> end = Target(to).Place(GetDirector());
  Assert(end, fmt::format("{} went before {} could be touched", to, from));
  dragBetween(start, *end);
}

void Driver::Wheel(std::string_view target, double notches) {
  const Vec2 point = reach(target);
  GetDirector().GetInput().Wheel(point, notches);
  step();
}

void Driver::Type(std::string_view target, std::string_view text) {
  Tap(target);
  engine::Input& input = GetDirector().GetInput();
  Assert(input.GetFocus(), fmt::format("{} did not take the keyboard", target));
  for (size_t left = input.GetFocus()->GetText().size(); left > 0; --left) {
    input.Key({engine::kKeyBackspace, true});
    input.Key({engine::kKeyBackspace, false});
  }
  input.Type(text);
  step();
}

void Driver::Key(int code) {
  GetDirector().GetInput().Key({code, true});
  GetDirector().GetInput().Key({code, false});
  step();
}

void Driver::Chord(const std::vector<int>& codes) {
  engine::Input& input = GetDirector().GetInput();
  for (const int code : codes) input.Key({code, true});
  for (auto code = codes.rbegin(); code != codes.rend(); ++code) input.Key({*code, false});
  step();
}

void Driver::Background() {
  GetDirector().GetInput().TouchCancelled();
  client_->EApplicationDidEnterBackground();
  ThrowLoggedError();
}

void Driver::Foreground() {
  client_->EApplicationWillEnterForeground();
  step();
}

bool Driver::IsShown(std::string_view target) { return Target(target).Find(GetDirector()) != nullptr; }

std::string Driver::TextOf(std::string_view name) {
  const Target target(name);
  engine::Node* node = target.Find(GetDirector());
  if (!node) Fail(fmt::format("{}: {}", name, target.DescribeState(GetDirector())));
  return fmt::to_string(fmt::join(TextsOf(*node), "|"));
}

std::string Driver::Tree() { return DescribeTargets(GetDirector()); }

backend::Screen& Driver::screen() {
  // Starting GL takes longer than most tests do.
  if (!machine_->screen) {
    machine_->screen.emplace(machine_->host.platform.screenSize, backend::Window::Kind::OffScreen, machine_->typeface);
  }
  return *machine_->screen;
}

int Driver::Draw() {
  screen().Draw(GetDirector());
  ThrowLoggedError();
  return screen().GetRenderer().GetDrawCalls();
}

std::string Driver::Shot(const std::string& file) {
  const std::string path = std::filesystem::absolute(std::filesystem::path(options_.shotDir) / file).lexically_normal();
  screen().Draw(GetDirector());
  // Saved even if an error is pending: that is when it is wanted most.
  backend::SavePng(screen().GetRenderer().ReadPixels(), path);
  ThrowLoggedError();
  return path;
}

}  // namespace tormelix::drive
