// The driver's random player.
#include <fmt/format.h>

#include <random>
#include <utility>

#include "base/error.h"
#include "drive/driver.h"
#include "drive/target.h"
#include "engine/director.h"

namespace tormelix::drive {
namespace {

using engine::Vec2;

constexpr const char* kWords[] = {"a", "7", "星际", " ", "%s{}", "<&>"};
constexpr int kLongestPauseFrames = 30;
// Chance finds the way out of any screen long before this.
constexpr int kMostGesturesOnOneScreen = 1000;

// What first hears a touch in the middle of the screen: most often what keeps every touch from the rest. A layer of no
// name is told by its place, as the drawing orders and tags of it and of each node above it.
std::string middleHearer() {
  const std::vector<engine::Node*> hearers = GetDirector().GetInput().NodesAt(GetDirector().GetVisibleSize().Center());
  if (hearers.empty()) return "nothing";
  const engine::Node* hearer = hearers.back();
  if (const std::string name = hearer->Describe(); !name.empty()) return name;
  std::vector<std::string> places;
  for (const engine::Node* node = hearer; node && node->GetParent(); node = node->GetParent()) {
    places.push_back(fmt::format("z {} tag {}", node->GetZOrder(), node->GetTag()));
  }
  return fmt::format("a layer at {}", fmt::join(places, ", in "));
}

}  // namespace

void Driver::Monkey(int gestures, unsigned seed) {
  std::mt19937 random(seed);
  const auto anywhere = [&] {
    const double x = random() % 1000 / 1000.0;
    const double y = random() % 1000 / 1000.0;
    return GetDirector().GetVisibleSize().At({x, y});
  };
  std::vector<std::string> screen;
  for (int gesture = 0, lastChange = 0; gesture < gestures; ++gesture) {
    // Mostly widgets; the rest finds what listens to touches without being one.
    const std::vector<Vec2> points = PressablePoints(GetDirector());
    const Vec2 point = points.empty() || random() % 5 == 0 ? anywhere() : points[random() % points.size()];
    if (random() % 5 == 0) {
      dragBetween(point, anywhere());
    } else {
      tapAt(point);
    }
    if (GetDirector().GetInput().GetFocus()) GetDirector().GetInput().Type(kWords[random() % std::size(kWords)]);
    Frames(static_cast<int>(1 + random() % kLongestPauseFrames));

    std::vector<std::string> layouts = ShownLayouts(GetDirector());
    // A tip only says why a touch led nowhere.
    std::erase(layouts, "ui_msg_box_modeless");
    if (std::exchange(screen, layouts) != layouts) lastChange = gesture;
    if (gesture - lastChange == kMostGesturesOnOneScreen) {
      Fail(fmt::format("no touch leads away from this screen, where a touch in the middle goes to {}:\n{}",
                       middleHearer(), Tree()));
    }
  }
}

}  // namespace tormelix::drive
