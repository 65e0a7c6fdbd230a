/*
 * Builds a chapter page from its layout, lights the nebulae that the progress has reached and
 * opens one nebula screen at a time. A tap creates the screen at the size and place of its button
 * and zooms it to full size; closing plays the same zoom backwards and then releases it. Stepping
 * to a neighbour skips the zoom and goes through the pager, because the neighbour may belong to
 * another page. The page turns what happens on the screen into its own events, which the pager
 * listens to. A weak registry lets the guide find a built page by the name of a button.
 */
#include "screens/campaign/chart_chapter_widget.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "player/chart_task.h"
#include "player/user.h"
#include "screens/campaign/chapter_layer.h"
#include "screens/campaign/chart_progress.h"
#include "screens/common/guide_anchors.h"
#include "ui/armature.h"
#include "ui/window/msg_box.h"

namespace tormelix::CHART_CHAPTER_WIDGET {
namespace {

namespace act = engine::act;
using CHART::GetChart;

// Keyed by chapter alone, so a newer page of the same chapter takes the entry over. The pointers
// are weak and keep no page alive.
struct State {
  std::map<int, std::weak_ptr<clsChapterWidget>> ChapterWidgetMap;
};

// UIName is also the path of the button within the page.
const std::string& buttonPathOf(int nebularId) { return GetChart().Nebular.At(nebularId).UIName; }

// Where the nebula screen stands while it is as small as its button.
struct Thumbnail {
  engine::Vec2 corner;
  double scale;
};

Thumbnail thumbnailIn(const engine::Widget& button) {
  const engine::Size screen = GetDirector().GetVisibleSize(), size = button.GetSize();
  // The larger ratio wins, so the small screen covers the button both ways: on a screen of 960 by
  // 640, a button of 192 by 160 gives 0.2 and 0.25, and the scale is 0.25.
  return {button.ToWorld({0, 0}), std::max(size.width / screen.width, size.height / screen.height)};
}

engine::Action zoom(engine::Vec2 corner, double scale, std::function<void()> then) {
  // Move and scale run side by side, and the callback comes after both have ended.
  return act::Sequence({act::Parallel({act::MoveTo(kZoomSeconds, corner), act::ScaleTo(kZoomSeconds, scale)}),
                        act::Call(std::move(then))});
}

// The way to a closed chapter can be tapped wherever there is a tip that says what would open it.
bool offersNext(ChartTag tag, int nebularId) {
  // An open next nebula can always be offered, and a closed one only across a chapter's border.
  // There the Normal track must have progress in the next chapter already, while the Ace track
  // must be waiting for Normal and have a step left.
  const std::optional<int> next = GetChart().GetNextNebularId(nebularId);
  if (!next) return false;
  if (CHART::IsNebularEnabled(tag, *next)) return true;
  if (!GetChart().IsLastNebularOfChapter(nebularId)) return false;
  if (tag == ChartTag::TAG_NORMAL) return CHART::GetProgressChapter(tag) >= GetChart().GetChapterIdByNebularId(*next);
  return CHART::IsAceWaitingForNormal(GetChart().GetChapterIdByNebularId(nebularId)) &&
         GetChart().GetNextProgress(CHART::GetProgress(tag));
}

}  // namespace

clsChapterWidget::clsChapterWidget(int chapterId, ChartTag tagType)
    : clsUIBase({.jsonPath = GetChart().Chapter.At(chapterId).JsonPath}), chapterId_(chapterId), tagType_(tagType) {}

void clsChapterWidget::Init() {
  clsUIBase::Init();
  config();
  UpdateProgress(CHART::GetProgress(tagType_));
  ModuleState<State>().ChapterWidgetMap[chapterId_] = Weak(this);
  GUIDE_ANCHORS::Register(*this);
}

void clsChapterWidget::OnRelease() {
  // Erases only an entry that still points to this page; by now a newer page of the same chapter
  // may stand there.
  std::erase_if(ModuleState<State>().ChapterWidgetMap,
                [this](const auto& entry) { return entry.second.lock().get() == this; });
  ReleaseAndReset(nebularLayer_);
  clsUIBase::OnRelease();
}

void clsChapterWidget::config() {
  for (const int nebularId : GetChart().NebulaeOf(chapterId_)) {
    markReward(nebularId);
    SetBtnClickedCB(buttonPathOf(nebularId), [this, nebularId] { onBtnClicked(nebularId); });
  }
}

engine::Widget* clsChapterWidget::GetNebularCBtnByNebularId(int nebularId) const {
  const NebularRow* nebula = GetChart().Nebular.Find(nebularId);
  // An unknown id gives null as well, because Find is used here and not At.
  return nebula && nebula->ChapterId == chapterId_ ? &Child(nebula->UIName) : nullptr;
}

void clsChapterWidget::SetNebularEnabledByNebularId(int nebularId, bool enabled) {
  CHART::SetReached(Child(buttonPathOf(nebularId)), enabled);
}

void clsChapterWidget::AddToSight(GUIDE_TARGETS::Sight& sight) const {
  for (const int nebularId : GetChart().NebulaeOf(chapterId_)) {
    // Only buttons that are shown but cannot be touched are added.
    if (const engine::Widget* button = GetNebularCBtnByNebularId(nebularId);
        button && button->IsShown() && !button->IsTouchable()) {
      sight.KeepBeside(GetChart().Nebular.At(nebularId).UIName, button->GetWorldBounds());
    }
  }
}

void clsChapterWidget::UpdateProgress(int progress) {
  const std::optional<int> reached = GetChart().GetNebularIdByProgress(progress);
  for (const int nebularId : GetChart().NebulaeOf(chapterId_)) {
    // Relies on nebula ids rising with the progress: if 6 is reached, then of 5 to 8 the first two
    // are lit. When no nebula is reached, all are dimmed.
    SetNebularEnabledByNebularId(nebularId, reached && nebularId <= *reached);
  }
  // Only the chapter that holds the progress carries the marker; on any other page the empty value
  // removes an old one.
  markProgress(GetChart().GetChapterIdByProgress(progress) == chapterId_ ? reached : std::nullopt);
}

void clsChapterWidget::markProgress(std::optional<int> nebularId) {
  // An unchanged nebula keeps its marker, so repeated updates do not start the animation again.
  if (nebularId == markedNebula_) return;
  if (markedNebula_) RemoveChildByPath(buttonPathOf(*markedNebula_) + ".number");
  markedNebula_ = nebularId;
  if (!nebularId) return;
  const std::string number = buttonPathOf(*nebularId) + ".number";
  const auto marker = AddChildByPath(number, ARMATURE::Create("paotu_fight"));
  marker->SetPosition(Child(number).GetSize().Center());
  marker->Play({.name = "play1"});
}

// The box shows from when the reward is earned until it is claimed.
void clsChapterWidget::markReward(int nebularId) {
  engine::Widget& name = Child(buttonPathOf(nebularId) + ".name");
  // Cleared first, so that repeated calls never stack boxes and a claimed reward loses its box.
  name.RemoveAllChildren();
  // Only an explicit false, earned but not claimed, shows the box; a missing answer is treated
  // like a claimed reward.
  if (CHART_TASK::GetTask()->CheckNebularReward(tagType_, nebularId).value_or(true)) return;
  const auto box = GetDirector().Make<engine::Sprite>(REWARD_BOX_IMG);
  box->SetName("reward");
  box->SetAnchor({0, 0.5});
  box->SetPosition(name.GetSize().At({1, 0.5}));
  // Scaled to the height of the name: a box 48 high beside a name 24 high gets 0.5.
  box->SetScale(name.GetSize().height / box->GetSize().height);
  name.AddChild(box);
}

void clsChapterWidget::onBtnClicked(int nebularId) {
  // Set from the tap until the closing zoom has ended, so further taps in that time open no second
  // screen.
  if (nebularLayer_) return;
  // Reaching the limit is enough: with a limit of 10, level 9 gets the message and level 10 opens
  // the screen.
  if (const int limit = GetChart().Chapter.At(chapterId_).LevelLimit; USER::GetPlayer().GetLevel() < limit) {
    return MSG_BOX::Info("", fmt::format("舰队达到{}级开放", limit));
  }
  ScaleOpenNebular(NewNebularLayer(nebularId));
}

NebularLayer& clsChapterWidget::NewNebularLayer(int nebularId) {
  using namespace CHART_NEBULAR_LAYER;
  // Expects that this page has no screen open, since the member is simply overwritten;
  // onBtnClicked checks for one, and stepTo removes the old one first.
  nebularLayer_ = CHART_NEBULAR_LAYER::Create(nebularId, tagType_);
  NebularLayer& layer = *nebularLayer_;
  updateStepButtons();
  AddEventListener(layer, EVENT_NEBULAR_LAYER_TO_PREV,
                   [this, nebularId] { stepTo(GetChart().GetPrevNebularId(nebularId)); });
  AddEventListener(layer, EVENT_NEBULAR_LAYER_TO_NEXT,
                   [this, nebularId] { stepTo(GetChart().GetNextNebularId(nebularId)); });
  AddEventListener(layer, EVENT_NEBULAR_REWARD_ENABLED, [this, nebularId] { markReward(nebularId); });
  AddEventListener(layer, EVENT_BATTLE_WIN, [this](const BattleWin& win) { onBattleWin(win); });
  AddEventListener(layer, EVENT_NEBULAR_CLOSING, [this] { scaleClose(); });
  // Added to the running scene and not to the page, because the pager hides its pages as soon as
  // the opened event arrives.
  layer.AddTo(SCENE::GetRunningScene()->GetCProto());
  // Touches stay off until the caller turns them on: after the zoom in ScaleOpenNebular, at once
  // in stepTo.
  layer.SetComponentEnabled(false);
  DispatchEvent(EVENT_NEBULAR_OPENED, &layer);
  return layer;
}

void clsChapterWidget::ScaleOpenNebular(NebularLayer& nebularLayer) {
  const Thumbnail start = thumbnailIn(Child(buttonPathOf(nebularLayer.GetNebularId())));
  nebularLayer.SetPosition(start.corner);
  nebularLayer.SetScale(start.scale);
  // The callback depends on the screen being alive, as it may be released before the zoom ends.
  nebularLayer.Run(zoom({0, 0}, 1, IfAlive(&nebularLayer, [this, &nebularLayer] {
                          nebularLayer.SetComponentEnabled(true);
                          DispatchEvent(EVENT_NEBULAR_FULL_OPENED, &nebularLayer);
                        })));
}

void clsChapterWidget::scaleClose() {
  const Thumbnail end = thumbnailIn(Child(buttonPathOf(nebularLayer_->GetNebularId())));
  // Turned off before the zoom, so that no button on the shrinking screen can be pressed.
  nebularLayer_->SetComponentEnabled(false);
  nebularLayer_->Run(zoom(end.corner, end.scale, IfAlive(this, [this] { RemoveNebularLayer(); })));
}

void clsChapterWidget::RemoveNebularLayer() {
  // This reference keeps the screen alive after the member is cleared, so listeners still get a
  // valid pointer.
  const std::shared_ptr<NebularLayer> layer = nebularLayer_;
  ReleaseAndReset(nebularLayer_);
  DispatchEvent(EVENT_NEBULAR_REMOVED, layer.get());
}

void clsChapterWidget::updateStepButtons() {
  const int nebularId = nebularLayer_->GetNebularId();
  const std::optional<int> previous = GetChart().GetPrevNebularId(nebularId);
  nebularLayer_->SetPrevBtnEnabled(previous && CHART::IsNebularEnabled(tagType_, *previous));
  // The two arrows differ: the previous one needs an open nebula, while the next one may also be
  // enabled for a closed chapter.
  nebularLayer_->SetNextBtnEnabled(offersNext(tagType_, nebularId));
}

void clsChapterWidget::stepTo(std::optional<int> nebularId) {
  if (!nebularId || !CHART::IsNebularEnabled(tagType_, *nebularId)) return;
  // Removal comes first: its event uncovers the pager, which then turns to the target's page, and
  // the new screen covers it again. If the pager has no such page, no screen opens.
  RemoveNebularLayer();
  if (clsChapterWidget* page = CHAPTER_LAYER::GetInstance()->ForcusNebularLayer(tagType_, *nebularId)) {
    page->NewNebularLayer(*nebularId).SetComponentEnabled(true);
  }
}

void clsChapterWidget::onBattleWin(const CHART_NEBULAR_LAYER::BattleWin& win) {
  markReward(nebularLayer_->GetNebularId());
  UpdateProgress(win.Progress);
  updateStepButtons();
  // Sent last, so that listeners find the reward box, the lit nebulae and the arrows already up to
  // date.
  DispatchEvent(EVENT_PROCESS_UPDATE, {win, nebularLayer_.get()});
}

std::shared_ptr<clsChapterWidget> Create(int chapterId, ChartTag tagType) {
  return New<clsChapterWidget>(chapterId, tagType);
}

std::shared_ptr<clsChapterWidget> GetInstanceByNebularUIName(std::string_view name) {
  const auto& nebulae = GetChart().Nebular;
  const auto nebula = std::ranges::find_if(nebulae, [name](const auto& entry) { return entry.second.UIName == name; });
  if (nebula == nebulae.end()) Fail(fmt::format("no nebula has the button {}", name));
  // For a chapter without a page, the lookup adds an empty weak pointer, and locking that gives
  // null.
  return ModuleState<State>().ChapterWidgetMap[nebula->second.ChapterId].lock();
}

}  // namespace tormelix::CHART_CHAPTER_WIDGET
