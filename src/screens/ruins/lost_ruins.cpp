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

// The ruin reached and the ways out of it show below the header, the map moving as little as it can for that: across
// and then up and down, of the moves that keep the ruin reached whole on the screen, the map takes the one that shows
// the most of the ruins just found whole, then the most of them, then so of its other ways, then (up and down) of the
// other known ruins on the screen, and of those the least. Without a ruin reached, the ruins known on the screen show
// below the header so.
void clsLostRuins::fitInSight(std::optional<int> reachedId, const std::set<int>& ways) {
  using Group = std::vector<const RUINS::clsRuins*>;
  const engine::Size visible = GetDirector().GetVisibleSize();
  const auto hud = LOST_RUINS::GetInstance();
  const double ceiling = visible.height - (hud ? hud->GetHeaderHeight() : 0);
  const auto boxOf = [](const RUINS::clsRuins& ruin, engine::Vec2 offset) {
    const engine::Rect picture = ruin.getSpriteNode().GetBounds();
    const engine::Vec2 at = ruin.GetMapPosition() + offset;
    return engine::Rect{at.x + picture.x, at.y + picture.y, picture.width, picture.height};
  };
  // Along one axis: the move that shows the most of the first group whole between nothing and `high`, then the most
  // of it, and so with the next groups, and of those the least; where no move keeps the first group whole, none.
  const auto bestShift = [&](const std::vector<Group>& groups, engine::Vec2 offset, bool upright, double high) {
    const auto span = [&](const RUINS::clsRuins& ruin) {
      const engine::Rect box = boxOf(ruin, offset);
      return upright ? std::pair{box.y, box.Top()} : std::pair{box.x, box.Right()};
    };
    std::vector<double> shifts{0};
    for (const Group& group : groups) {
      for (const RUINS::clsRuins* ruin : group) {
        const auto [from, to] = span(*ruin);
        shifts.push_back(-from);
        shifts.push_back(high - to);
      }
    }
    std::optional<std::vector<double>> best;
    double chosen = 0;
    for (const double shift : shifts) {
      std::vector<double> score;
      for (const Group& group : groups) {
        double whole = 0, shown = 0;
        for (const RUINS::clsRuins* ruin : group) {
          const auto [from, to] = span(*ruin);
          whole += from + shift >= 0 && to + shift <= high;
          shown += std::max(0.0, std::min(to + shift, high) - std::max(from + shift, 0.0)) / (to - from);
        }
        score.push_back(whole);
        score.push_back(shown);
      }
      if (score.front() < static_cast<double>(groups.front().size())) continue;
      score.push_back(-std::abs(shift));
      if (!best || score > *best) best = std::move(score), chosen = shift;
    }
    return chosen;
  };

  Group reached, found, others;
  if (const RUINS::clsRuins* ruin = reachedId ? ruinsManager_->GetRuinsById(*reachedId) : nullptr) reached = {ruin};
  for (const int wayId : ways) {
    const RUINS::clsRuins* ruin = ruinsManager_->GetRuinsById(wayId);
    if (!ruin || std::ranges::find(reached, ruin) != reached.end()) continue;
    (ruin->GetStatus() == RUINS::STATUS_MYSTORY ? found : others).push_back(ruin);
  }
  engine::Vec2 offset = offset_;
  if (!reached.empty()) offset.x += bestShift({reached, found, others}, offset, false, visible.width);
  Group known;
  for (const auto& [ruinsId, ruin] : ruinsManager_->GetRuinsMap()) {
    const bool isAhead = std::ranges::find(reached, ruin.get()) != reached.end() || ways.contains(ruinsId);
    if (ruin->GetStatus() == RUINS::STATUS_MYSTORY || isAhead) continue;
    const engine::Rect box = boxOf(*ruin, offset);
    if (engine::Rect::Of(visible).Overlaps(box)) known.push_back(ruin.get());
  }
  offset.y += bestShift({reached, found, others, known}, offset, true, ceiling);
  SetOffset(clamp(offset).position);
}

void clsLostRuins::InitLostRuins() {
  ruinsManager_->InitRuinsMap();
  ruinsManager_->UpdateRuinsStatus();
  linesManager_->InitLineMap();
  fogManager_->InitFogListMap();
  fitting_ = true;
  fitInSight(std::nullopt, {});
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
    std::set<int> ways;
    for (const auto& [nextId, flag] : nextIdMap) ways.insert(nextId);
    fitInSight(ruinsId, ways);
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

std::shared_ptr<clsLostRuins> GetInstance() { return clsLostRuins::FindInstance(); }

}  // namespace tormelix::LOST_RUINS_UI
