// A director on a headless machine, with an empty scene showing and a package folder of its own.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/error.h"
#include "engine/director.h"
#include "engine/headless.h"
#include "support/temp_dir.h"

namespace tormelix::engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// GoogleTest finds PrintTo by the argument's type, so a failed comparison shows numbers instead of
// raw bytes.
inline void PrintTo(Vec2 point, std::ostream* out) { *out << "(" << point.x << ", " << point.y << ")"; }
inline void PrintTo(Size size, std::ostream* out) { *out << size.width << "x" << size.height; }
inline void PrintTo(const Rect& box, std::ostream* out) {
  *out << box.width << "x" << box.height << " at (" << box.x << ", " << box.y << ")";
}

// The casts let tests pass whole numbers, which would not fit the braces otherwise.
MATCHER_P2(IsNear, x, y, "") { return (arg - Vec2{double(x), double(y)}).Length() < 1e-6; }

class EngineTest : public testing::Test {
 protected:
  EngineTest() {
    director_.SetErrorLog([this](const std::string& message) { errors_.push_back(message); });
    // One step is taken here, so the scene is already showing when a test begins.
    director_.GetStage().Replace(scene_);
    director_.Step();
  }
  // An error that a test expects must be fetched with TakeErrors, or it fails the test here.
  ~EngineTest() override { EXPECT_THAT(errors_, IsEmpty()); }

  // The parent keeps the node alive; the reference is good only while something holds it.
  template <class T = Node, class... Args>
  T& AddTo(Node& parent, Args&&... args) {
    const auto node = director_.Make<T>(std::forward<Args>(args)...);
    parent.AddChild(node);
    return *node;
  }

  template <class T>
  T& AddBox(Node& parent, const Rect& box) {
    T& node = AddTo<T>(parent);
    // With the anchor at zero the position is the corner of the box, not its middle.
    node.SetAnchor({0, 0});
    node.SetSize({box.width, box.height});
    node.SetPosition(box.x, box.y);
    return node;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) director_.Step();
  }

  void Tap(Vec2 point) {
    // Both phases fall between two frames.
    input_.TouchBegan(point);
    input_.TouchEnded(point);
  }

  // Moves in ten steps, a frame each, and leaves the finger down.
  void PressAndMove(Vec2 from, Vec2 to) {
    input_.TouchBegan(from);
    for (int step = 1; step <= 10; ++step) {
      // Measured from the start each time, so rounding does not pile up.
      input_.TouchMoved(from + (to - from) * (step / 10.0));
      director_.Step();
    }
  }

  // Writes as much of a PNG file as tells its size.
  void WriteImage(const std::string& path, char width, char height) const {
    // The zeros need a string of their own, since a literal would end at the first one. Each
    // number has four bytes, highest first, and only the last is filled, so keep sizes below 128.
    const std::string zeros(3, '\0');
    package_.Write(path, "\x89PNG\r\n\x1A\n" + zeros + "\rIHDR" + zeros + width + zeros + height);
  }

  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

  // The order matters: the director is built from the package and the machine, the input and scene
  // from the director. The error list comes before the director and so is still there while the
  // director is destroyed.
  TempDir package_;
  Headless machine_;
  std::vector<std::string> errors_;
  std::vector<std::string> log_;
  Director director_{machine_.AsPlatform({package_.Path()})};
  Input& input_ = director_.GetInput();
  NodePtr scene_ = director_.Make();
};

}  // namespace tormelix::engine
