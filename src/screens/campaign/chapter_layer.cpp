/*
 * Runs a horizontal pager whose pages are built as the player comes near them. Choosing a tab sets
 * the active track, sizes the scroll view and jumps to the chapter last shown on that track;
 * leaving a tab releases its pages. Scrolling, the arrows and jumps from outside all end in the
 * same shared state, the current chapter of the active track, and the title and arrows are
 * refreshed from it. Pages report through events when a nebula screen opens, closes or earns
 * progress, and the pager hides itself or updates its pages in answer.
 */
#include "screens/campaign/chapter_layer.h"
#include "screens/common/guide_targets.h"

#include <algorithm>
#include <cmath>

#include "core/hook.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "engine/widgets/scroll_view.h"
#include "screens/campaign/chart_chapter_widget.h"
#include "screens/campaign/chart_progress.h"
#include "screens/campaign/guide_follow_up.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/main_panel.h"
#include "ui/scene.h"
#include "ui/widget/auto_scroll_bg.h"
#include "ui/widget/tab.h"

namespace tormelix::CHAPTER_LAYER {
namespace {

using CHART::GetChart;

struct TrackTab {
  ChartTag tag;
  std::string_view button;
};
constexpr TrackTab kTabs[] = {{ChartTag::TAG_NORMAL, "title_panel.btn_pt"}, {ChartTag::TAG_ACE, "title_panel.btn_jy"}};

// The guide's steps wait for the fade into the scene, and for the zoom into a nebula.
constexpr double kPagerHookDelay = 0.5;
constexpr GuideStepName kPagerHooks[] = {GUIDE_STEP::StartFB_2,      GUIDE_STEP::SecondBattle_2,
                                         GUIDE_STEP::ThirdBattle_3,  GUIDE_STEP::FourthBattle_3,
                                         GUIDE_STEP::FifthBattle_3,  GUIDE_STEP::ArrangeJujishou_2,
                                         GUIDE_STEP::SetStarSkill_2, GUIDE_STEP::ArrangeNewYiLiaoJi_2,
                                         GUIDE_STEP::StartHeroic_2,  GUIDE_STEP::ArrangeFuwen_2};
constexpr GuideStepName kNebulaHooks[] = {
    GUIDE_STEP::StartFB_3,     GUIDE_STEP::SecondBattle_3,    GUIDE_STEP::ThirdBattle_4,  GUIDE_STEP::FourthBattle_4,
    GUIDE_STEP::FifthBattle_4, GUIDE_STEP::ArrangeJujishou_3, GUIDE_STEP::SetStarSkill_3, GUIDE_STEP::StartHeroic_5,
    GUIDE_STEP::StartHeroic_2, GUIDE_STEP::ArrangeFuwen_3};

// Chapter ids start at 1, so chapter 1 lies at 0 and chapter 3 at 1920.
double offsetOf(int chapterId) { return (chapterId - 1) * itemWidth; }

bool canShow(ChartTag tag, int chapterId) {
  // Progress and opening are separate conditions: a chapter that the progress has reached can
  // still be closed, and moveToNext then shows a tip instead of a page.
  return GetChart().Chapter.contains(chapterId) && chapterId <= CHART::GetProgressChapter(tag) &&
         CHART::IsChapterOpen(tag, chapterId);
}

void showOnlyPalette() { MAIN_PANEL::UpdateStatus({.b = true}); }

}  // namespace

clsChapterLayer::clsChapterLayer(SCENE::clsScene& parent, FEATURES::BackCb backCb, ChartTag tagType)
    : clsUIBase(
          {.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Chapter::kLayout), .parent = &parent.GetCProto()}),
      parent_(parent),
      backCb_(std::move(backCb)),
      tagType_(canShow(tagType, 1) ? tagType : ChartTag::TAG_NORMAL) {}

void clsChapterLayer::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  addBackground();
  setCovered(false);
  // Must come before initTab, whose first activation reads the current chapter; a track without an
  // entry would read as 0, which is no chapter.
  initCurChapterIdx();
  initTab();
  config();
  showOnlyPalette();

  // The tab's activation shows the track's highest open chapter at first; this call then turns to
  // the chapter that holds the current progress, once Init is through.
  TIMER::ObjCallOnce(this, 0, [this] { SwitchToChapterByProgress(tagType_, CHART::GetProgress(tagType_)); });
  TIMER::ObjCallOnce(this, kPagerHookDelay, [] {
    for (const GuideStepName step : kPagerHooks) HOOK::DoStep(step);
  });
}

void clsChapterLayer::OnRelease() {
  cleanChapterWidget();
  ReleaseAndReset(tabController_);
  ReleaseAndReset(background_);
  backCb_ = nullptr;
  clsUIBase::OnRelease();
}

void clsChapterLayer::Leave() {
  // The callback runs from a local copy, because it may release this layer, and OnRelease clears
  // backCb_ while the call would still be inside it.
  if (const FEATURES::BackCb backCb = backCb_) backCb();
  Release();
}

void clsChapterLayer::addBackground() {
  background_ = New<AUTO_SCROLL_BG::clsAutoScrollBg>({.imgPath = "publish/map/main_bg.png", .vx = 65, .vy = -20});
  background_->SetPosition(parent_.GetSize().Center());
  // The background hangs on the scene and not on this layer, so it stays in view when setCovered
  // hides the pager, and OnRelease has to release it separately.
  background_->AddTo(parent_.GetCProto(), BACKGROUND_LAYER_Z);
}

void clsChapterLayer::initCurChapterIdx() {
  // A track without progress starts at chapter 1, not at 0.
  for (const auto& [tag, button] : kTabs) curChapterIdx_[tag] = std::max(1, CHART::GetProgressChapter(tag));
}

void clsChapterLayer::initTab() {
  updateTabButtons();
  tabController_ = TAB::CreateController();
  for (const TrackTab& track : kTabs) {
    const auto tab = TAB::CreateTab(*tabController_, Child(track.button), nullptr, std::string(NameOf(track.tag)));
    AddEventListener(*tab, TAB::EVENT_AFTER_ACTIVE, [this, tag = track.tag] { activateTab(tag); });
    AddEventListener(*tab, TAB::EVENT_BEFORE_INACTIVE, [this] { cleanChapterWidget(); });
  }
  // Selected only after both tabs have their listeners, so that the first selection also reaches
  // activateTab.
  SelectTabByTagType(tagType_);
}

void clsChapterLayer::config() {
  SetBtnClickedCB("btn_left", [this] { moveToPrev(); });
  SetBtnClickedCB("btn_right", [this] { moveToNext(); });
  SetBtnClickedCB("btn_close", [this] { Leave(); });
  scrollView().SetScrollHandler(IfAlive(this, [this](engine::ScrollView&, engine::ScrollEvent event) {
    if (event == engine::ScrollEvent::Scrolling) onScrolling();
    // When the scrolling comes to rest between two pages, this pulls the nearer one into place in
    // a third of the usual time, about 0.13 seconds.
    if (event == engine::ScrollEvent::Stopped) moveToIdx(curChapter(), SCROLL_DURATION / 3);
  }));
  SetEnterHook("MainPanelStatus", IfAlive(this, showOnlyPalette));
  EnableNodeEvent(true);
}

void clsChapterLayer::SelectTabByTagType(ChartTag tagType) { tabController_->SelectTabByName(NameOf(tagType)); }

void clsChapterLayer::SwitchToChapterByProgress(ChartTag tagType, int progress) {
  // The tab goes first, since jumpToIdx builds pages for the active track and stores the chapter
  // under it.
  SelectTabByTagType(tagType);
  jumpToIdx(GetChart().GetChapterIdByProgress(progress).value_or(1));
}

clsChapterLayer::Page* clsChapterLayer::ForcusNebularLayer(ChartTag tagType, int nebularId) {
  const int chapterId = GetChart().GetChapterIdByNebularId(nebularId);
  SelectTabByTagType(tagType);
  jumpToIdx(chapterId);
  // Null when the chapter may not be shown, even though jumpToIdx may by then have turned to a
  // lower chapter.
  return GetChapterObjByIdx(chapterId);
}

void clsChapterLayer::activateTab(ChartTag tagType) {
  // Set before anything else here: highestOpenChapter, curChapter and the building of pages all
  // read tagType_.
  tagType_ = tagType;
  const int last = highestOpenChapter(CHART::GetProgressChapter(tagType));
  scrollView().SetContentSize({last * itemWidth, itemHeight});
  // The remembered chapter is capped by the highest open one: with 5 remembered and 3 open, the
  // pager shows 3.
  jumpToIdx(std::min(last, curChapter()));
  if (tagType == ChartTag::TAG_ACE) HOOK::DoStep(GUIDE_STEP::StartHeroic_8);
}

void clsChapterLayer::updateTabButtons() {
  // Both buttons depend on the Ace track: until it has progress there is nothing to switch to, and
  // neither is shown.
  for (const auto& [tag, button] : kTabs) SetVisible(button, CHART::GetProgressChapter(ChartTag::TAG_ACE) > 0);
}

void clsChapterLayer::UpdateTitleByChapterId(int chapterId, ChartTag tagType) {
  CHART::ShowTitle(Child(GUIDE_TARGETS::Chapter::kTitle), GetChart().Chapter.At(chapterId).Name, tagType);
}

// An arrow to a closed chapter can be tapped wherever there is a tip that says what would open it.
void clsChapterLayer::updateBtnStatus() {
  const int chapterId = curChapter();
  // Without a page for the current chapter the title and arrows keep their state;
  // appendChapterWidget calls again once a page is there.
  if (!GetChapterObjByIdx(chapterId)) return;
  // On the Ace track the right arrow also stays usable on a chapter that waits for the Normal
  // track, as long as the Normal track has a step left to take.
  const bool aceWaits = tagType_ == ChartTag::TAG_ACE && CHART::IsAceWaitingForNormal(chapterId) &&
                        GetChart().GetNextProgress(CHART::GetProgress(ChartTag::TAG_NORMAL));
  UpdateTitleByChapterId(chapterId, tagType_);
  SetUsable("btn_left", chapterId > 1);
  // The comparison is with the progress chapter and not with the open ones: on chapter 2 with
  // progress in 3, the arrow works even if 3 is closed, and leads to the level tip.
  SetUsable("btn_right", chapterId < CHART::GetProgressChapter(tagType_) || aceWaits);
}

clsChapterLayer::Page* clsChapterLayer::GetChapterObjByIdx(int chapterId) const {
  const auto page = chapterWidgetList_.find(chapterId);
  return page == chapterWidgetList_.end() ? nullptr : page->second.get();
}

clsChapterLayer::Page* clsChapterLayer::dynamicAddWidget(int chapterId) {
  if (!GetChapterObjByIdx(chapterId) && canShow(tagType_, chapterId)) {
    appendChapterWidget(CHART_CHAPTER_WIDGET::Create(chapterId, tagType_));
  }
  return GetChapterObjByIdx(chapterId);
}

clsChapterLayer::Page* clsChapterLayer::nearestPage(int chapterId) {
  // A page already built is taken as it is. Otherwise the search goes down to an open chapter, and
  // the result is still null if canShow refuses that one.
  return dynamicAddWidget(GetChapterObjByIdx(chapterId) ? chapterId : highestOpenChapter(chapterId));
}

void clsChapterLayer::appendChapterWidget(const std::shared_ptr<Page>& page) {
  const int chapterId = page->GetChapterId();
  // Entered in the map before updateBtnStatus below, which does nothing while the current page
  // cannot be found there.
  chapterWidgetList_[chapterId] = page;
  page->SetPosition({offsetOf(chapterId), 0});
  page->AddTo(scrollView(), chapterId, chapterId);
  // The width only grows here: adding chapter 3 makes it at least 2880, and adding chapter 1
  // afterwards leaves it so. activateTab sets it anew for each track.
  scrollView().SetContentSize({std::max(scrollView().GetContentSize().width, chapterId * itemWidth), itemHeight});
  updateBtnStatus();

  AddEventListener(*page, CHART_CHAPTER_WIDGET::EVENT_NEBULAR_OPENED, [this] {
    setCovered(true);
    // This step hangs on a timer and not on the full-opened event, because a screen reached from
    // its neighbour raises only the opened event.
    TIMER::ObjCallOnce(this, CHART_CHAPTER_WIDGET::kZoomSeconds,
                       [] { HOOK::DoStep(GUIDE_STEP::ArrangeNewYiLiaoJi_3); });
  });
  AddEventListener(*page, CHART_CHAPTER_WIDGET::EVENT_NEBULAR_FULL_OPENED, [this] { onNebularFullOpened(); });
  AddEventListener(*page, CHART_CHAPTER_WIDGET::EVENT_NEBULAR_REMOVED, [this] { setCovered(false); });
  AddEventListener(*page, CHART_CHAPTER_WIDGET::EVENT_PROCESS_UPDATE, [this] {
    // Every built page is updated, since a win can move the progress marker from one chapter's
    // page to another's.
    for (const auto& [id, each] : chapterWidgetList_) each->UpdateProgress(CHART::GetProgress(tagType_));
    updateTabButtons();
    // The win may have opened the way to the next chapter.
    updateBtnStatus();
  });
}

void clsChapterLayer::cleanChapterWidget() {
  // The map is emptied before the first page is released, so code that runs during a release finds
  // no half-released page in it.
  for (const auto& [chapterId, page] : std::exchange(chapterWidgetList_, {})) page->Release();
  // OnRelease comes through here too, so the scroll view is touched only while the layer is valid.
  if (IsValid()) scrollView().RemoveAllChildren();
}

void clsChapterLayer::setCovered(bool covered) {
  SetVisible(!covered);
  Child("").SetEnabled(!covered);
}

void clsChapterLayer::onNebularFullOpened() {
  for (const GuideStepName step : kNebulaHooks) HOOK::DoStep(step);
  CHART_NEBULAR_LAYER::TryGuideToSkillPoint();
}

void clsChapterLayer::onScrolling() {
  // The content moves left as the pager advances, hence the minus sign. At offset 1100 the nearest
  // page is lround(1.15) + 1 = 2, and because 1100 lies past that page's 960, chapter 3 is built
  // before it slides into view. At 1500 the nearest is 3, and chapter 2 is built on the other
  // side.
  const double offset = std::round(-scrollView().GetContentPosition().x);
  const int chapterId = static_cast<int>(std::lround(offset / itemWidth)) + 1;
  curChapter() = chapterId;
  updateBtnStatus();
  if (offset < offsetOf(chapterId)) dynamicAddWidget(chapterId - 1);
  if (offset > offsetOf(chapterId)) dynamicAddWidget(chapterId + 1);
}

void clsChapterLayer::jumpToIdx(int chapterId) {
  const Page* page = nearestPage(chapterId);
  if (!page) return;
  scrollView().SetContentPosition({-offsetOf(page->GetChapterId()), 0});
  curChapter() = page->GetChapterId();
  updateBtnStatus();
}

void clsChapterLayer::moveToIdx(int chapterId, double duration) {
  const Page* page = nearestPage(chapterId);
  if (!page) return;
  scrollView().ScrollToPercent(UI_BASE::GetScrollPercentage(scrollView(), offsetOf(page->GetChapterId())), duration);
  // The target counts as current as soon as the scroll starts; scroll events on the way may set it
  // to the page then nearest.
  curChapter() = page->GetChapterId();
  updateBtnStatus();
}

void clsChapterLayer::moveToNext() {
  const int next = curChapter() + 1;
  // No page for the next chapter means that it may not be shown. Past the last chapter nothing
  // happens; otherwise the tip of the active track explains what is missing, if one applies.
  if (dynamicAddWidget(next)) return moveToIdx(next, SCROLL_DURATION);
  if (!GetChart().Chapter.contains(next)) return;
  if (tagType_ == ChartTag::TAG_ACE) {
    if (CHART::IsAceWaitingForNormal(curChapter())) CHART::ShowAceTip();
  } else if (!CHART::IsChapterOpen(tagType_, next)) {
    CHART::ShowLevelTip(next);
  }
}

void clsChapterLayer::moveToPrev() {
  if (curChapter() > 1) moveToIdx(curChapter() - 1, SCROLL_DURATION);
}

engine::ScrollView& clsChapterLayer::scrollView() const { return Child<engine::ScrollView>("scrollview"); }

int clsChapterLayer::highestOpenChapter(int from) const {
  while (from > 1 && !CHART::IsChapterOpen(tagType_, from)) --from;
  // Answers 1 even when chapter 1 is closed, so callers still need canShow to refuse it.
  return std::max(1, from);
}

void Init() {
  const auto opener = [](ChartTag tag) {
    return [tag](SCENE::clsScene& scene, FEATURES::BackCb backCb) { Create(scene, std::move(backCb), tag); };
  };
  FEATURES::Register(FEATURES::Mode{"CHAPTER_LAYER"}, opener(ChartTag::TAG_NORMAL));
  FEATURES::Register(FEATURES::Mode{"CHAPTER_LAYER_ACE"}, opener(ChartTag::TAG_ACE));
}

std::shared_ptr<clsChapterLayer> Create(SCENE::clsScene& parent, FEATURES::BackCb backCb, ChartTag tagType) {
  // The class is a Singleton, so an open pager has to go before a new one is made; its back
  // callback runs on the way.
  if (const auto open = GetInstance()) open->Leave();
  return clsChapterLayer::GetInstance(parent, std::move(backCb), tagType);
}

std::shared_ptr<clsChapterLayer> GetInstance() { return clsChapterLayer::FindInstance(); }

}  // namespace tormelix::CHAPTER_LAYER
