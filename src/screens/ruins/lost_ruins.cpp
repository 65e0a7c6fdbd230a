#include "screens/ruins/lost_ruins.h"

#include <limits>

#include "core/log.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/ruins/const_data.h"
#include "screens/ruins/events.h"
#include "screens/ruins/fog.h"
#include "screens/ruins/lines.h"
#include "screens/ruins/model.h"
#include "screens/ruins/ruins.h"
#include "screens/ruins/ruins_main.h"
#include "screens/ruins/utils.h"

namespace tormelix::LOST_RUINS_UI {
namespace {

enum Layer { kRuins = 1, kLines, kFog, kTouch };

constexpr double kSeekDelay = 1;
constexpr double kWalkedLineScale = 1.8;
constexpr double kOpenLineScale = 0.8;

UTILS::Clamped clamp(engine::Vec2 offset) {
  return UTILS::PosInRegion(offset, GetDirector().GetVisibleSize(), {CONST_DATA::MAP_WIDTH, CONST_DATA::MAP_HEIGHT});
}

}  // namespace

void clsLostRuins::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  eventManager_ = EVENTS::GetManagerInstance();
  fogManager_ = FOG::GetManagerInstance();
  ruinsManager_ = RUINS::GetManagerInstance();
  linesManager_ = LINES::GetManagerInstance();
  GetCProto().AddChild(engine::Share(ruinsManager_->GetCLayer()), kRuins, kRuins);
  GetCProto().AddChild(engine::Share(linesManager_->GetCLayer()), kLines, kLines);
  GetCProto().AddChild(engine::Share(fogManager_->GetCLayer()), kFog, kFog);
  SetOffset({0, 0});
  touchLayer_ = UTILS::CreateCTouchLayer(
      [this](engine::Vec2) { OnTouchBegan(); }, [this](double dx, double dy) { OnTouchMoved(dx, dy); },
      [this](engine::Vec2, engine::Vec2, engine::Vec2 speed) { OnTouchEnded(speed); });
  touchLayer_->AddTo(GetCProto(), kTouch);
  touchLayer_->GetCProto().SetTag(kTouch);

  const auto model = MODEL::GetInstance();
  AddEventListener(*model, MODEL::EVENT_WALK_TO_NEXT_RUINS, [this](const MODEL::WalkToNextRuins& walk) {
    WALkToNextRuins(walk.RuinsId1, walk.RuinsId2, walk.EventData);
  });
  AddEventListener(*model, MODEL::EVENT_OPEN_NEXT_RUINS_WAY,
                   [this](const MODEL::OpenNextRuinsWay& open) { OpenNextRuinsWay(open.RuinsId1, open.NextIdMap); });
  AddEventListener(*eventManager_, EVENTS::EVENT_EXECUTE_FINISH, [this] { DoSeek(); });
}

void clsLostRuins::OnRelease() {
  ReleaseAndReset(eventManager_);
  ReleaseAndReset(fogManager_);
  // The map owns all four managers, so none outlives the layer that it draws into.
  if (ruinsManager_) ruinsManager_->ReleaseRuins();
  ReleaseAndReset(ruinsManager_);
  ReleaseAndReset(linesManager_);
  ReleaseAndReset(touchLayer_);
  clsProto::OnRelease();
}

void clsLostRuins::SetOffset(engine::Vec2 offset) {
  offset_ = offset;
  applyOffset();
}

void clsLostRuins::applyOffset() {
  for (const int layer : {kRuins, kLines, kFog}) {
    if (engine::Node* node = GetCProto().FindChildByTag(layer)) node->SetPosition(offset_);
  }
}

// The ruins that show on the screen, and those about to, stand below the header: the highest of them whole, as far as
// the lowest stays whole above the screen's bottom edge. Where they cannot all, the ruin reached and those it opens the
// ways to do. After a walk the map only comes down: a ruin that the player has left below the screen stays there to be
// found.
void clsLostRuins::fitBelowHeader(const std::set<int>& opening, bool afterWalk) {
  const engine::Size visible = GetDirector().GetVisibleSize();
  const auto hud = LOST_RUINS::GetInstance();
  const double ceiling = visible.height - (hud ? hud->GetHeaderHeight() : 0);
  struct Span {
    double bottom = std::numeric_limits<double>::infinity(), top = -std::numeric_limits<double>::infinity();
    void Add(double low, double high) { bottom = std::min(bottom, low), top = std::max(top, high); }
    bool IsEmpty() const { return bottom > top; }
  } shown, opened;
  for (const auto& [ruinsId, ruin] : ruinsManager_->GetRuinsMap()) {
    const bool isOpening = opening.contains(ruinsId);
    if (ruin->GetStatus() == RUINS::STATUS_MYSTORY && !isOpening) continue;
    const engine::Rect picture = ruin->getSpriteNode().GetBounds();
    const engine::Vec2 at = ruin->GetMapPosition() + offset_;
    const double left = at.x + picture.x, low = at.y + picture.y;
    if (left + picture.width <= 0 || left >= visible.width || (!isOpening && low >= visible.height)) continue;
    shown.Add(low, low + picture.height);
    if (isOpening) opened.Add(low, low + picture.height);
  }
  if (shown.IsEmpty()) return;
  const Span& kept = shown.top - shown.bottom <= ceiling || opened.IsEmpty() ? shown : opened;
  double lowered = std::max(std::min(0.0, ceiling - kept.top), -kept.bottom);
  if (afterWalk) lowered = std::min(lowered, 0.0);
  SetOffset(clamp(offset_ + engine::Vec2{0, lowered}).position);
}

void clsLostRuins::InitLostRuins() {
  ruinsManager_->InitRuinsMap();
  ruinsManager_->UpdateRuinsStatus();
  linesManager_->InitLineMap();
  fogManager_->InitFogListMap();
  fitting_ = true;
  fitBelowHeader({}, false);
  TIMER::ObjRemoveTimer(this, seekTimer_);
  seekTimer_ = TIMER::ObjCallOnce(this, kSeekDelay, [this] {
    seekTimer_ = {};
    DoSeek();
  });
}

void clsLostRuins::DoSeek() {
  if (eventManager_->IsEventFinish()) return MODEL::GetInstance()->OpenNextRuinsWay();
  eventManager_->InitCurrentEvent();
}

void clsLostRuins::WALkToNextRuins(int fromId, int toId, const std::optional<LostRuinsEventData>& eventData) {
  const bool hasEvent = eventData.has_value();
  walked_ = true;
  linesManager_->LineToSlowArmature(fromId, toId, CONST_DATA::LINE1_ARMATURE_NAME, kWalkedLineScale,
                                    IfAlive(this, [this, fromId, toId, hasEvent] {
                                      ruinsManager_->UpdateRuinsById(fromId);
                                      ruinsManager_->UpdateRuinsById(toId);
                                      // A ruin without an event opens its ways at once.
                                      if (!hasEvent) return DoSeek();
                                      eventManager_->ExecuteEvent(MODEL::GetInstance()->GetEventData());
                                    }));
}

void clsLostRuins::OpenNextRuinsWay(int ruinsId, const std::map<int, int>& nextIdMap) {
  ruinsManager_->UpdateRuinsById(ruinsId);
  const bool firstWays = std::exchange(fitting_, false);
  const bool afterWalk = std::exchange(walked_, false);
  if (firstWays || afterWalk) {
    std::set<int> ahead{ruinsId};
    for (const auto& [nextId, flag] : nextIdMap) ahead.insert(nextId);
    fitBelowHeader(ahead, afterWalk);
  }
  for (const auto& [nextId, flag] : nextIdMap) {
    fogManager_->HideFogByRuinsId(nextId);
    // A route walked already keeps its walked line.
    if (flag == FLAG_CONNECT_USED && linesManager_->IsLineExist(ruinsId, nextId)) {
      ruinsManager_->UpdateRuinsById(nextId);
      continue;
    }
    linesManager_->LineToFadeIn(ruinsId, nextId, CONST_DATA::LINE1_IMG_PATH, kOpenLineScale,
                                IfAlive(this, [this, nextId] { ruinsManager_->UpdateRuinsById(nextId); }));
  }
}

void clsLostRuins::OnTouchBegan() {
  fitting_ = false;
  stopGlide();
  TIMER::ObjRemoveTimer(this, updateTimer_);
  updateTimer_ = TIMER::ObjCallFre(
      this, 0, [this] { applyOffset(); }, TIMER::DEFAULT_TAG, TIMER::TYPE_FRAME);
}

void clsLostRuins::OnTouchMoved(double dx, double dy) { offset_ = clamp(offset_ + engine::Vec2{dx, dy}).position; }

void clsLostRuins::OnTouchEnded(engine::Vec2 speed) {
  glide_.Start(speed);
  stopGlide();
  glideTimer_ = TIMER::ObjCallFre(
      this, 0, [this] { glide(); }, TIMER::DEFAULT_TAG, TIMER::TYPE_FRAME);
}

// The speed falls to nothing within a second; a clamp, or either speed reaching nothing, ends the glide.
void clsLostRuins::glide() {
  offset_ = glide_.Step(offset_, engine::kStepSeconds, clamp);
  if (!glide_.IsGliding()) {
    applyOffset();
    stopGlide();
    TIMER::ObjRemoveTimer(this, updateTimer_);
  }
}

void clsLostRuins::stopGlide() { TIMER::ObjRemoveTimer(this, glideTimer_); }

std::shared_ptr<clsLostRuins> GetInstance() { return clsLostRuins::GetInstance(); }

}  // namespace tormelix::LOST_RUINS_UI
