/*
 * Draws the routes as nodes stretched between the ports of two ruins. The public calls all end in
 * draw, which makes the line, places it and enters it in lineMap_, then shows it at once or
 * animates it. lines_ owns the lines, while lineMap_ only points to the current one of each route.
 * The ports come from the ruins manager, so the ruins must be set up before a line is drawn.
 */
#include "screens/ruins/lines.h"

#include <fmt/format.h>
#include <utility>

#include <cmath>

#include "core/const.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "screens/ruins/const_data.h"
#include "screens/ruins/model.h"
#include "screens/ruins/ruins.h"
#include "ui/armature.h"

namespace tormelix::LINES {
namespace {

namespace act = engine::act;

constexpr double kFadeSeconds = 1;

}  // namespace

clsLine::clsLine(int serial, std::string image, std::string armatureName)
    : serial_(serial), image_(std::move(image)), armatureName_(std::move(armatureName)) {}

void clsLine::Init() {
  clsObject::Init();
  if (armatureName_.empty()) {
    const auto sprite = GetDirector().Make<engine::Sprite>(image_);
    // Anchored at the middle of its left edge, the picture starts on the first port and stretches
    // from there when it is scaled.
    sprite->SetAnchor({0, 0.5});
    nativeLength_ = sprite->GetSize().width;
    node_ = sprite;
  } else {
    armature_ = ARMATURE::Create(armatureName_);
    armature_->Play({.name = "play1", .loop = 0});
    nativeLength_ = armature_->GetSkeleton().GetBox().width;
    node_ = armature_->GetNode();
  }
  // draw divides by this length, so an empty picture or box must not leave it at zero.
  if (nativeLength_ <= 0) nativeLength_ = 1;
}

void clsLine::OnRelease() {
  node_->RemoveFromParent();
  node_.reset();
  ReleaseAndReset(armature_);
  clsObject::OnRelease();
}

engine::Node& clsLine::GetLineNode() const { return *node_; }

// The key keeps the order of its ids: 3 and 7 give "3_7", 7 and 3 give "7_3". Lookups that mean
// the route must try both.
std::string KeyOf(int ruinsId1, int ruinsId2) { return fmt::format("{}_{}", ruinsId1, ruinsId2); }

clsLinesManager::clsLinesManager() : layer_(GetDirector().Make()) {}

void clsLinesManager::OnRelease() {
  // The map goes first, because its plain pointers lead into lines_.
  lineMap_.clear();
  for (const auto& line : std::exchange(lines_, {})) line->Release();
  clsObject::OnRelease();
}

void clsLinesManager::LineToFast(int id1, int id2, std::string_view image, double scaleY) {
  draw(id1, id2, std::string(image.empty() ? CONST_DATA::LINE_IMG_PATH : image), {}, scaleY, Show::Fast, {});
}

void clsLinesManager::LineToSlow(int id1, int id2, std::string_view image, double scaleY, Callback callback) {
  draw(id1, id2, std::string(image.empty() ? CONST_DATA::LINE_IMG_PATH : image), {}, scaleY, Show::Slow,
       std::move(callback));
}

void clsLinesManager::LineToFadeIn(int id1, int id2, std::string_view image, double scaleY, Callback callback) {
  draw(id1, id2, std::string(image.empty() ? CONST_DATA::LINE_IMG_PATH : image), {}, scaleY, Show::FadeIn,
       std::move(callback));
}

// The default name matters beyond looks: clsLine takes an empty armature name to mean a picture,
// and here there is no image to fall back on.
void clsLinesManager::LineToFastArmature(int id1, int id2, std::string_view armatureName, double scaleY) {
  draw(id1, id2, {}, std::string(armatureName.empty() ? CONST_DATA::LINE_ARMATURE_NAME : armatureName), scaleY,
       Show::Fast, {});
}

void clsLinesManager::LineToSlowArmature(int id1, int id2, std::string_view armatureName, double scaleY,
                                         Callback callback) {
  draw(id1, id2, {}, std::string(armatureName.empty() ? CONST_DATA::LINE_ARMATURE_NAME : armatureName), scaleY,
       Show::Slow, std::move(callback));
}

void clsLinesManager::draw(int id1, int id2, std::string image, std::string armatureName, double scaleY, Show show,
                           Callback callback) {
  const auto [p1, p2] = RUINS::GetManagerInstance()->GetTwoRuinsPort(id1, id2);
  const engine::Vec2 span = p2 - p1;
  const double length = std::hypot(span.x, span.y);
  const double angle = std::atan2(span.y, span.x) * CONST::RAD_TO_ANGLE;

  const auto line = New<clsLine>(++serial_, std::move(image), std::move(armatureName));
  lines_.push_back(line);
  // Scales the native length to the distance between the ports: a span of (300, 400) is 500 long,
  // so a picture 250 wide gets a ratio of 2.
  const double ratio = length / line->GetNativeLength();
  engine::Node& node = line->GetLineNode();
  node.SetPosition(p1);
  node.SetRotation(-angle);
  node.SetScale(ratio, scaleY);
  layer_->AddChild(engine::Share(node), -1);

  // A line that replaces another leaves the other in place until it has shown itself.
  clsLine* earlier = nullptr;
  // A line shown at once looks for no earlier one; InitLineMap checks for that itself before it
  // draws.
  if (show != Show::Fast) {
    if (const auto found = GetLineObj(id1, id2)) {
      earlier = found->second;
      // Erased under the key it was found by, which may be the reverse of the new one. Otherwise
      // "7_3" would stay beside "3_7" and the route would have two entries.
      lineMap_.erase(found->first);
    }
  }
  lineMap_[KeyOf(id1, id2)] = line.get();
  if (show == Show::Fast) return;

  const auto done = act::Call(IfAlive(this, [this, earlier, callback = std::move(callback)] {
    // The earlier line goes before the callback runs, so the callback finds the new line alone on
    // the route.
    if (earlier) retire(earlier);
    if (callback) callback();
  }));
  if (show == Show::Slow) {
    node.SetScale(0, scaleY);
    // The time grows with the ratio, so that lines of one picture all grow at the same speed, two
    // native lengths a second: a ratio of 2 takes one second.
    node.Run(act::Sequence({act::ScaleTo(ratio / 2, engine::Vec2{ratio, scaleY}), done}));
  } else {
    node.SetOpacity(0);
    node.Run(act::Sequence({act::FadeIn(kFadeSeconds), done}));
  }
}

// The line is looked up by address alone, so a pointer to one that is already gone matches nothing
// and is not followed. The local copy keeps the line alive between leaving lines_ and its release.
void clsLinesManager::retire(clsLine* line) {
  const auto owned = std::ranges::find_if(lines_, [line](const auto& held) { return held.get() == line; });
  if (owned == lines_.end()) return;
  const auto kept = *owned;
  lines_.erase(owned);
  kept->Release();
}

bool clsLinesManager::IsLineExist(int id1, int id2) const {
  return lineMap_.contains(KeyOf(id1, id2)) || lineMap_.contains(KeyOf(id2, id1));
}

std::optional<std::pair<std::string, clsLine*>> clsLinesManager::GetLineObj(int id1, int id2) const {
  for (const std::string& key : {KeyOf(id1, id2), KeyOf(id2, id1)}) {
    if (const auto line = lineMap_.find(key); line != lineMap_.end()) return *line;
  }
  return std::nullopt;
}

void clsLinesManager::ClearLineMap() {
  for (const auto& [key, line] : lineMap_) line->GetLineNode().RemoveFromParent(engine::Cleanup::No);
  lineMap_.clear();
}

void clsLinesManager::InitLineMap() {
  ClearLineMap();
  // In key order, so that of a pair listed both ways the same one always draws.
  for (const auto& [ruinsId, routes] : MODEL::GetInstance()->GetRouteMap()) {
    for (const auto& [nextId, flag] : routes) {
      // Skips a pair already drawn from its other end: once 3 to 7 has a line, 7 to 3 adds none. A
      // route with neither flag below gets no line, so its reverse may still draw one.
      if (IsLineExist(ruinsId, nextId)) continue;
      if (flag == FLAG_CONNECTED) LineToFast(ruinsId, nextId, CONST_DATA::LINE1_IMG_PATH, 0.8);
      if (flag == FLAG_CONNECT_USED) LineToFastArmature(ruinsId, nextId, CONST_DATA::LINE1_ARMATURE_NAME, 1.8);
    }
  }
}

std::shared_ptr<clsLinesManager> GetManagerInstance() { return clsLinesManager::GetInstance(); }

}  // namespace tormelix::LINES
