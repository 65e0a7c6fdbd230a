/*
 * Builds a button for each ruin in the table and dresses it from the model's traces and current
 * position. The manager owns the buttons and hangs them on its layer; `InitRuinsMap` has to run
 * before the updates, which only touch buttons that exist. A tap is answered by the button's
 * `status_`, and a confirmed step goes to the model as a walk request. The buttons do not change
 * their own look on a step; that waits for the manager to be told to update.
 */
#include "screens/ruins/ruins.h"

#include <fmt/format.h>

#include <limits>

#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/ruins/const_data.h"
#include "screens/ruins/model.h"
#include "screens/ruins/window.h"
#include "ui/armature.h"
#include "ui/scene.h"
#include "ui/widget/dialog.h"
#include "ui/window/msg_box.h"

namespace tormelix::RUINS {
namespace {

constexpr engine::Color kWhite{255, 255, 255};
constexpr engine::Color kUnexploredTint{150, 150, 150};
constexpr int kHiddenOpacity = 125;

// Called while the base class is still being constructed, so it takes the id as an argument:
// `ruinsId_` is not set at that point. The ruin needs a row, and its `Resource` must have one too.
std::string frameOf(int ruinsId) {
  const LostRuinsRuinsRow& ruin = MODEL::GetTable().Ruins.At(ruinsId);
  return MODEL::GetTable().Resource.At(ruin.Resource).ResourceName;
}

}  // namespace

clsRuins::clsRuins(int ruinsId, engine::Vec2 position)
    : clsSpriteFrameButton({.spriteFrameName = frameOf(ruinsId)}), ruinsId_(ruinsId), position_(position) {}

void clsRuins::Init() {
  clsSpriteFrameButton::Init();
  GetCProto().SetPosition(position_);
  // One handler serves every look, since it reads `status_` at the time of the tap.
  SetOnClickCb([this](clsButton&, engine::Vec2) {
    switch (status_) {
      case STATUS_UNEXPLORE: return offerStep(kConfirmExplore);
      case STATUS_EXPLORED: return offerStep(kGoBack);
      case STATUS_INEXPLORE: return static_cast<void>(MSG_BOX::CreateTips(kStandingTip));
      case STATUS_MYSTORY: return;
    }
  });
}

void clsRuins::OnRelease() {
  removeEffect();
  clsSpriteFrameButton::OnRelease();
}

// The base goes first so that the grey set here has the last word over its colour for the touch
// state.
void clsRuins::updateButtonStatus(MANUAL_BTN::STATUS_MAP status) {
  clsSpriteFrameButton::updateButtonStatus(status);
  // An unexplored ruin stays grey however it is touched.
  if (status_ == STATUS_UNEXPLORE) getSpriteNode().SetColor(kUnexploredTint);
}

// Every look but the hidden one shows the ruin whole, and touchable.
void clsRuins::reveal(Status status, engine::Color tint) {
  status_ = status;
  GetCProto().SetOpacity(255);
  setTouchEnabled(true);
  getSpriteNode().SetColor(tint);
  removeEffect();
}

// The ruin stays on the map, faint at an opacity of 125 out of 255, but does not take touches.
void clsRuins::SetAsMystery() {
  status_ = STATUS_MYSTORY;
  setTouchEnabled(false);
  GetCProto().SetOpacity(kHiddenOpacity);
}

void clsRuins::SetAsUnExplore() { reveal(STATUS_UNEXPLORE, kUnexploredTint); }

void clsRuins::SetAsInExplore() {
  reveal(STATUS_INEXPLORE, kWhite);
  effect_ = ARMATURE::Create(CONST_DATA::kCurrentArmatureName);
  effect_->AddTo(GetCProto(), 1);
  effect_->Play({.name = "play1", .loop = 0});
}

void clsRuins::SetAsExplored() { reveal(STATUS_EXPLORED, kWhite); }

void clsRuins::removeEffect() {
  if (!effect_) return;
  effect_->RemoveFromParent();
  ReleaseAndReset(effect_);
}

// A ruin can be in plain view and still be more than one step away, so the model is asked whether
// a usable route leads there. The confirm action captures the id instead of the button, and so
// does not depend on the button still being there.
void clsRuins::offerStep(std::string_view text) {
  const auto model = MODEL::GetInstance();
  if (!model->IsCurNextRuins(ruinsId_)) return static_cast<void>(MSG_BOX::CreateTips(kOneStepTip));
  OpenStepConfirmDialog(text, [ruinsId = ruinsId_] { MODEL::GetInstance()->WalkToNextRuins(ruinsId); });
}

void clsRuins::OpenStepConfirmDialog(std::string_view text, std::function<void()> confirm) {
  const auto panel = WINDOW::CreateStepConfirmUI(std::string(text), std::move(confirm));
  panel->GetCProto().SetAnchor({0.5, 0.5});
  // The panel goes with the bubble.
  panel->EnableNodeEvent(true);
  panel->SetAutoRelease(true);
  engine::Node& canvas = SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_WINDOW_BACK);
  const engine::Vec2 centre = GetCProto().ToWorld({});
  // The bubble stands clear of the ruin, and of the other ruins that show where it can.
  const engine::Rect picture = getSpriteNode().GetWorldBounds();
  // Distances from the ruin's centre to the edges of its picture, which need not be symmetric;
  // `side` takes the wider half so that it holds on the left and the right. With the centre at
  // (100, 100) and a picture from 70 to 140 across and 80 to 150 up, `above` is 50, `below` 20 and
  // `side` 40.
  DIALOG::Beside beside{.above = picture.Top() - centre.y,
                        .below = centre.y - picture.y,
                        .side = std::max(picture.Right() - centre.x, centre.x - picture.x)};
  for (const auto& [ruinsId, ruin] : GetManagerInstance()->GetRuinsMap()) {
    if (ruin.get() != this && ruin->GetStatus() != STATUS_MYSTORY)
      beside.keep.push_back(ruin->getSpriteNode().GetWorldBounds());
  }
  // The centre was measured in world coordinates, so it is converted to the canvas that holds the
  // bubble.
  DIALOG::OpenDialogBeside(canvas, canvas.ToLocal(centre), std::move(beside), engine::Share(panel->GetCProto()));
}

std::shared_ptr<clsRuins> Create(int ruinsId, double x, double y) { return New<clsRuins>(ruinsId, engine::Vec2{x, y}); }

clsRuinsManager::clsRuinsManager() : layer_(GetDirector().Make()) {}

// Drops only the manager's hold on the ruins; taking them off the layer and releasing them is the
// work of `ReleaseRuins`.
void clsRuinsManager::OnRelease() {
  ruinsMap_.clear();
  clsObject::OnRelease();
}

void clsRuinsManager::ReleaseRuins() {
  for (auto& [ruinsId, ruin] : ruinsMap_) {
    ruin->RemoveFromParent();
    ruin->Release();
  }
  ruinsMap_.clear();
}

// Old buttons are released first, so a second call does not stack a new set on them.
// `SetAsMystery` is needed although `status_` starts out hidden, because it also sets the opacity
// and turns touch off.
void clsRuinsManager::InitRuinsMap() {
  ReleaseRuins();
  for (const auto& [ruinsId, row] : MODEL::GetRuinsMap()) {
    const auto ruin = Create(ruinsId, row.PosX, row.PosY);
    ruin->AddTo(*layer_);
    ruin->SetAsMystery();
    ruinsMap_[ruinsId] = ruin;
  }
}

// Goes by the trace alone and does not look at `CurId`, unlike `UpdateRuinsStatus`. A trace value
// outside the four cases leaves the look as it is.
void clsRuinsManager::UpdateRuinsById(int ruinsId) {
  clsRuins* ruin = GetRuinsById(ruinsId);
  const auto& traces = MODEL::GetInstance()->GetTraceMap();
  const auto trace = traces.find(ruinsId);
  if (!ruin || trace == traces.end()) return;
  switch (trace->second) {
    case TRACE_TYPE_UNEXPLORE: return ruin->SetAsUnExplore();
    case TRACE_TYPE_INEXPLORE: return ruin->SetAsInExplore();
    case TRACE_TYPE_EXPLORED: return ruin->SetAsExplored();
    case TRACE_TYPE_UNKNOWN: return ruin->SetAsMystery();
    default: return;
  }
}

// The order matters: all are hidden, then the traces are applied, and the current ruin comes last
// so that it wins over its own trace. If `CurId` is 7 and ruin 7 is traced as explored, it is
// first shown as explored and then as the one the player stands in.
void clsRuinsManager::UpdateRuinsStatus() {
  const auto model = MODEL::GetInstance();
  for (const auto& [ruinsId, ruin] : ruinsMap_) ruin->SetAsMystery();
  for (const int ruinsId : model->GetActiveRuinsIdMap()) {
    if (clsRuins* ruin = GetRuinsById(ruinsId)) ruin->SetAsUnExplore();
  }
  for (const int ruinsId : model->GetExploredRuinsIdMap()) {
    if (clsRuins* ruin = GetRuinsById(ruinsId)) ruin->SetAsExplored();
  }
  if (clsRuins* ruin = GetRuinsById(model->GetCurId())) ruin->SetAsInExplore();
}

// The map keeps ownership, so the pointer must not be held across `InitRuinsMap` or
// `ReleaseRuins`.
clsRuins* clsRuinsManager::GetRuinsById(int ruinsId) const {
  const auto ruin = ruinsMap_.find(ruinsId);
  return ruin == ruinsMap_.end() ? nullptr : ruin->second.get();
}

std::pair<engine::Vec2, engine::Vec2> clsRuinsManager::GetTwoRuinsPort(int ruinsId1, int ruinsId2) const {
  const LostRuinsRuinsRow& ruin1 = MODEL::GetTable().Ruins.At(ruinsId1);
  const LostRuinsRuinsRow& ruin2 = MODEL::GetTable().Ruins.At(ruinsId2);
  const engine::Vec2 at1{ruin1.PosX, ruin1.PosY}, at2{ruin2.PosX, ruin2.PosY};
  // The ruins' own positions are the answer if either has no ports.
  std::pair<engine::Vec2, engine::Vec2> best{at1, at2};
  double nearest = std::numeric_limits<double>::infinity();
  for (const RuinsPort& port1 : MODEL::GetTable().Resource.At(ruin1.Resource).PortList) {
    for (const RuinsPort& port2 : MODEL::GetTable().Resource.At(ruin2.Resource).PortList) {
      const engine::Vec2 end1 = at1 + engine::Vec2{port1.x, port1.y}, end2 = at2 + engine::Vec2{port2.x, port2.y};
      const engine::Vec2 gap = end2 - end1;
      // Squares order the same as distances, so no root is needed, and the strict comparison keeps
      // the first of equals. For ruins at (0, 0) and (100, 0), each with ports (20, 0) and (-20,
      // 0), the squares come as 10000, 3600, 19600 and 10000, so the line runs from (20, 0) to
      // (80, 0).
      if (const double squared = gap.x * gap.x + gap.y * gap.y; squared < nearest) {
        nearest = squared;
        best = {end1, end2};
      }
    }
  }
  return best;
}

std::shared_ptr<clsRuinsManager> GetManagerInstance() { return clsRuinsManager::GetInstance(); }

}  // namespace tormelix::RUINS
