// The campaign's first screen: the chapters of one track, side by side in a pager.
#pragma once

#include "content/save_data.h"
#include "screens/common/features.h"
#include "ui/ui_base.h"

namespace tormelix {

// clang-format off
namespace engine { class ScrollView; }
namespace CHART_CHAPTER_WIDGET { class clsChapterWidget; }
namespace TAB { class clsTabController; }
// clang-format on

namespace CHAPTER_LAYER {

inline constexpr double SCROLL_DURATION = 0.4;
inline constexpr int BACKGROUND_LAYER_Z = -1;
// Of a page.
inline constexpr double itemWidth = 960;
inline constexpr double itemHeight = 640;

class clsChapterLayer : public UI_BASE::clsUIBase, public Singleton<clsChapterLayer> {
 public:
  using Page = CHART_CHAPTER_WIDGET::clsChapterWidget;

  clsChapterLayer(SCENE::clsScene& parent, FEATURES::BackCb backCb, ChartTag tagType);

  ChartTag GetTagType() const { return tagType_; }
  // Null for a page that has not been built.
  Page* GetChapterObjByIdx(int chapterId) const;
  // Turns to the nebula's chapter, and answers its page.
  Page* ForcusNebularLayer(ChartTag tagType, int nebularId);
  void SwitchToChapterByProgress(ChartTag tagType, int progress);
  void SelectTabByTagType(ChartTag tagType);
  void UpdateTitleByChapterId(int chapterId, ChartTag tagType);
  // Runs the back callback, and releases the pager.
  void Leave();

 private:
  void Init() override;
  void OnRelease() override;

  void addBackground();
  void initCurChapterIdx();
  void initTab();
  void config();
  void activateTab(ChartTag tagType);
  void updateTabButtons();
  void updateBtnStatus();

  // Each answers the page, or null when the player may not see that chapter.
  Page* dynamicAddWidget(int chapterId);
  Page* nearestPage(int chapterId);
  void appendChapterWidget(const std::shared_ptr<Page>& page);
  void cleanChapterWidget();
  void setCovered(bool covered);
  void onNebularFullOpened();

  void onScrolling();
  void jumpToIdx(int chapterId);
  void moveToIdx(int chapterId, double duration);
  void moveToNext();
  void moveToPrev();

  engine::ScrollView& scrollView() const;
  int highestOpenChapter(int from) const;
  int& curChapter() { return curChapterIdx_[tagType_]; }

  SCENE::clsScene& parent_;
  FEATURES::BackCb backCb_;
  ChartTag tagType_;
  // The page that each track shows, or showed last.
  std::map<ChartTag, int> curChapterIdx_;
  // By chapter; only those of the active track that the player has come near.
  std::map<int, std::shared_ptr<Page>> chapterWidgetList_;
  std::shared_ptr<TAB::clsTabController> tabController_;
  std::shared_ptr<PROTO::clsProto> background_;
};

// Registers the modes "CHAPTER_LAYER" and "CHAPTER_LAYER_ACE".
void Init();

// An open pager is left first. While the Ace track has no open chapter, the Normal one shows in its place.
std::shared_ptr<clsChapterLayer> Create(SCENE::clsScene& parent, FEATURES::BackCb backCb,
                                        ChartTag tagType = ChartTag::TAG_NORMAL);
// Null when none is open.
std::shared_ptr<clsChapterLayer> GetInstance();

}  // namespace CHAPTER_LAYER
}  // namespace tormelix
