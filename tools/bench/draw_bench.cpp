// What drawing through the scene graph costs.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "backend/screen.h"
#include "backend/typeface.h"
#include "base/disk.h"
#include "base/package.h"
#include "bench/allocations.h"
#include "core/event.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "engine/sprite.h"
#include "net/connection.h"
#include "support/temp_dir.h"

namespace tormelix {
namespace {

using namespace backend;

constexpr engine::Size kScreen{1280, 720};
constexpr int kSprites = 2000;
constexpr int kFiles = 200;
constexpr int kSide = 32;
constexpr int kFloorColumns = 15;

struct Rig {
  explicit Rig(std::vector<std::string> roots)
      : director({typeface, devices.audio, devices.browser, devices.textInput, std::move(roots), kScreen}) {}

  Typeface typeface;
  Screen screen{kScreen, Window::Kind::OffScreen, typeface};
  engine::Headless devices;
  engine::Director director;
};

engine::Vec2 placeOf(int sprite, int frame) {
  return {std::fmod(sprite * 37.3 + frame * 1.7, kScreen.width - kSide),
          std::fmod(sprite * 91.7 + frame * 0.9, kScreen.height - kSide)};
}

engine::Color colorOf(int file) { return engine::Color::Of(file, 255 - file, 128); }

// The least that can be done: the same quads, from one texture that holds every picture, in one call.
class Floor {
 public:
  Floor() : program_(source("normal.vsh"), source("normal.fsh")) {
    Bitmap all(kFloorColumns * kSide, kFloorColumns * kSide);
    for (int y = 0; y < all.height; ++y) {
      for (int x = 0; x < all.width; ++x) all.At(x, y) = colorOf(y / kSide * kFloorColumns + x / kSide);
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, all.width, all.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, all.pixels.data());
  }

  // Through the vertex and index buffers that the renderer leaves bound.
  void Draw(int frame) {
    constexpr float kCell = 1.0f / kFloorColumns;
    for (int sprite = 0; sprite < kSprites; ++sprite) {
      const engine::Vec2 place = placeOf(sprite, frame);
      const float x = place.x, y = place.y;
      const float u = sprite % kFiles % kFloorColumns * kCell, v = sprite % kFiles / kFloorColumns * kCell;
      vertices_[4 * sprite] = {{x, y}, u, v + kCell};
      vertices_[4 * sprite + 1] = {{x + kSide, y}, u + kCell, v + kCell};
      vertices_[4 * sprite + 2] = {{x + kSide, y + kSide}, u + kCell, v};
      vertices_[4 * sprite + 3] = {{x, y + kSide}, u, v};
    }
    glClear(GL_COLOR_BUFFER_BIT);
    program_.Use(kScreen);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBufferData(GL_ARRAY_BUFFER, std::span(vertices_).size_bytes(), vertices_.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, 6 * kSprites, GL_UNSIGNED_SHORT, nullptr);
  }

 private:
  static Program::Source source(const std::string& name) {
    return Program::Source::Read(PackageDir() + "/res/shader/" + name);
  }

  Program program_;
  GLuint texture_ = 0;
  std::vector<Vertex> vertices_ = std::vector<Vertex>(4 * kSprites);
};

double millisecondsOf(auto drawFrame) {
  const auto start = std::chrono::steady_clock::now();
  drawFrame();
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianOf(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

// Moving sprites from many image files, against the floor. The aim is a ratio of at most 1.15.
void draw_vs_floor(benchmark::State& state) {
  const TempDir package;
  for (int file = 0; file < kFiles; ++file) {
    SavePng(Bitmap(kSide, kSide, colorOf(file)), package / fmt::format("res/{}.png", file));
  }
  Rig rig({package.Path()});
  const auto scene = rig.director.Make();
  for (int i = 0; i < kSprites; ++i) {
    const auto sprite = rig.director.Make<engine::Sprite>(fmt::format("{}.png", i % kFiles));
    sprite->SetAnchor({0, 0});
    scene->AddChild(sprite);
  }
  rig.director.GetStage().Replace(scene);
  Floor floor;

  // Frames alternate, so that whatever else the machine is doing weighs on both alike.
  std::vector<double> graphTimes, floorTimes;
  for (int frame = 0; auto _ : state) {
    graphTimes.push_back(millisecondsOf([&] {
      for (int i = 0; const engine::NodePtr& sprite : scene->GetChildren()) sprite->SetPosition(placeOf(i++, frame));
      rig.director.Step();
      rig.screen.Draw(rig.director);
    }));
    floorTimes.push_back(millisecondsOf([&] { floor.Draw(frame++); }));
  }
  state.counters["ratio"] = medianOf(graphTimes) / medianOf(floorTimes);
  state.counters["frame_ms"] = medianOf(graphTimes);
  state.counters["draw_calls"] = rig.screen.GetRenderer().GetDrawCalls();
}
BENCHMARK(draw_vs_floor)->Iterations(400);

// Whether the client has taken a packet from the game server since it was last asked.
class NewsWatch {
 public:
  NewsWatch() {
    if (NETWORK::clsConn* server = NETWORK::FindClientHostByTag(NETWORK::GAME_SERVER_TAG)) {
      listener_ = EVENT::AddEventListener(nullptr, *server, NETWORK::EVENT_ON_HOST_RECEIVE, [this] { heard_ = true; });
    }
  }
  ~NewsWatch() { EVENT::RemoveEventListener(listener_); }
  NewsWatch(const NewsWatch&) = delete;
  NewsWatch& operator=(const NewsWatch&) = delete;

  bool TakeHeard() { return std::exchange(heard_, false); }

 private:
  EVENT::ListenerRef listener_;
  bool heard_ = false;
};

// A veteran's visit of every screen, stepping and drawing each one at rest: what the worst of them allocates a frame.
// The aim is 0.
void still_frame_allocations(benchmark::State& state) {
  constexpr int kSettlingFrames = 60;
  constexpr int kStillFrames = 30;
  constexpr int kCounts = 3;
  const std::optional<std::string> visit = ReadFile(PackageDir() + "/tools/bench/visit.drive");
  if (!visit) return state.SkipWithError("the visit cannot be read");

  double worst = 0;
  std::string worstScreen;
  drive::Options options;
  options.onStill = [&](drive::Driver& driver, std::string_view screen) {
    // A chat line that arrives, or any other news from the server, changes the screen, which is then not at rest: its
    // count begins again once it has settled. News on every count is counted, so that steady traffic is not hidden.
    NewsWatch news;
    long made = 0;
    for (int count = 0; count < kCounts; ++count) {
      // What the screen loads on its first frames, pictures and glyphs, is not a still frame's.
      for (int frame = 0; frame < kSettlingFrames; ++frame) {
        driver.Serve();
        driver.StepAndDraw();
      }
      news.TakeHeard();
      made = 0;
      for (int frame = 0; frame < kStillFrames; ++frame) {
        driver.Serve();
        const long before = CountAllocations();
        driver.StepAndDraw();
        made += CountAllocations() - before;
      }
      if (!news.TakeHeard()) break;
    }
    const double perFrame = static_cast<double>(made) / kStillFrames;
    if (worstScreen.empty() || perFrame > worst) {
      worst = perFrame;
      worstScreen = screen;
    }
  };
  for (auto _ : state) {
    try {
      drive::Driver driver(options);
      drive::RunScript(driver, *visit, "tools/bench/visit.drive");
    } catch (const std::exception& error) {
      return state.SkipWithError(error.what());
    }
  }
  state.counters["value"] = worst;
  state.SetLabel(worstScreen);
}
BENCHMARK(still_frame_allocations)->Iterations(1);

}  // namespace
}  // namespace tormelix
