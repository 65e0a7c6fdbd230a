// The ranking window: the ladder, the zodiac climb now and in the past, and the black hole's three rifts, chosen in a
// column of tabs; the list under them builds its rows only as they scroll into view.
#pragma once

#include <set>

#include "base/heap.h"
#include "content/messages/rankings.h"
#include "content/messages/tian_ti.h"

#include "ui/widget/tab_ex.h"
#include "ui/window/window_base.h"

namespace tormelix {

// The six ranking types, by which a list chooses its kind of row.
namespace RANKING_LIST_WINDOW {
inline constexpr std::string_view TAB_PAGE_TAG_NAME_1 = "ARENA";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_2 = "CONSTELLATION_PRESENT";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_3 = "CONSTELLATION_HISTORY";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_4 = "BLACKHOLE_RURADU";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_5 = "BLACKHOLE_VIRA";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_6 = "BLACKHOLE_RORAVED";
}  // namespace RANKING_LIST_WINDOW

// What a row shows of an entry, whichever list it comes from.
struct RankInfo {
  std::string Name;
  std::optional<int> Level;
  std::optional<int> Head;
  std::optional<int> Progress;
  std::optional<int> Score;
  std::optional<int> Rank;
  std::optional<int64_t> UserId;  // The zodiac's current standings only.
  int64_t BlackHoleScore = 0;
  int ZhenLieNum = 0;
  int64_t Harm = 0;
};
using RankList = std::map<int, RankInfo>;

namespace RANKING_NORMAL_WIDGET {

inline constexpr double kRowPitch = 100;

class clsNormalWidget : public UI_BASE::clsUIBase {
 public:
  struct SelfData {
    std::optional<int> rankIndex;  // -1: the record's own `Rank`.
    std::optional<RankInfo> rankInfo;
  };

  clsNormalWidget();

  void CacheRankingData(const std::string& rankType, RankList list);
  void CacheSelfData(const std::string& rankType, std::optional<int> rankIndex, std::optional<RankInfo> rankInfo);
  void Show(const std::string& rankType);
  void RemoveAllWidget();
  void CleanData();

  size_t CountBuiltRows() const { return built_.size(); }

 private:
  void OnRelease() override;

  void buildRow(int rank);
  void onScroll();
  void addOwnRow(const SelfData& own);

  std::map<std::string, RankList, std::less<>> lists_;
  std::map<std::string, SelfData, std::less<>> own_;
  std::string shown_;
  int count_ = 0;
  int pageSize_ = 0;
  std::set<int> built_;
  std::vector<std::shared_ptr<UI_BASE::clsUIBase>> rows_;
  std::shared_ptr<UI_BASE::clsUIBase> ownRow_;
  engine::ScrollView* view_ = nullptr;
};

std::shared_ptr<clsNormalWidget> Create();

}  // namespace RANKING_NORMAL_WIDGET

// A row of the ladder or of the zodiac; only a ladder row that is not the player's own answers a tap.
namespace RANKING_NORMAL_LIST_WIDGET {

class clsNormalWidget : public UI_BASE::clsUIBase {
 public:
  clsNormalWidget(int index, std::string_view rankType, RankInfo rankInfo, bool playerSelf);

 private:
  void Init() override;

  int index_;
  std::string rankType_;
  RankInfo rankInfo_;
  bool playerSelf_;
};

std::shared_ptr<clsNormalWidget> Create(int index, std::string_view rankType, const RankInfo& rankInfo,
                                        bool playerSelf);

}  // namespace RANKING_NORMAL_LIST_WIDGET

// A row of one of the black hole's rifts.
namespace RANKING_BLACKHOLE_LIST_WIDGET {

class clsBlackHoleWidget : public UI_BASE::clsUIBase {
 public:
  clsBlackHoleWidget(int index, RankInfo rankInfo, bool playerSelf);

 private:
  void Init() override;

  int index_;
  RankInfo rankInfo_;
  bool playerSelf_;
};

std::shared_ptr<clsBlackHoleWidget> Create(int index, std::string_view rankType, const RankInfo& rankInfo,
                                           bool playerSelf);

}  // namespace RANKING_BLACKHOLE_LIST_WIDGET

// A button of the window's tab column, with its caption.
namespace RANKING_CHECKBOX_WIDGET {

class clsRankingCheckboxWidget : public UI_BASE::clsUIBase {
 public:
  clsRankingCheckboxWidget(std::string name, std::string jPath);

  std::string Name;

 private:
  void Init() override;
};

std::shared_ptr<clsRankingCheckboxWidget> Create(std::string name,
                                                 std::string jPath = "publish/ui_ranking_checkbox.json");

}  // namespace RANKING_CHECKBOX_WIDGET

namespace RANKING_LIST_WINDOW_EX {

inline constexpr std::string_view TAB_PAGE_TAG_NAME_1 = "ARENA";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_2 = "CONSTELLATION";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_2_1 = "CONSTELLATION_PRESENT";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_2_2 = "CONSTELLATION_HISTORY";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_3 = "BLACKHOLE";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_3_1 = "BLACKHOLE_RURADU";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_3_2 = "BLACKHOLE_VIRA";
inline constexpr std::string_view TAB_PAGE_TAG_NAME_3_3 = "BLACKHOLE_RORAVED";

struct RankUserValue {
  int Progress = 0;
  int Score = 0;
  int64_t FinishTime = 0;
};

// Orders zodiac entries by user id: the head of the heap is the weakest. Of two that are equal in all three, the
// higher id is the weaker, as the server ranks them.
struct clsRankUserNode : HEAP::clsHeapNode<RankUserValue, int64_t> {
  bool HigherPriority(const clsRankUserNode& other) const;
};

class clsRankingListWindow : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsRankingListWindow(std::string initTag);

  RANKING_NORMAL_WIDGET::clsNormalWidget& GetList() const { return *list_; }

 private:
  void Init() override;
  void OnRelease() override;

  void buildTabs();
  void placeButtons();
  void onGroup(int group, bool active);
  void onList(std::string_view tag, bool active);
  void fetchLadder();
  void fetchZodiac();
  void fetchBlackHole();
  std::string selectedSub(int group) const;

  std::string initTag_;
  std::shared_ptr<TABEX::clsPage> root_;
  std::vector<std::shared_ptr<UI_BASE::clsUIBase>> buttons_;
  std::map<std::string, UI_BASE::clsUIBase*, std::less<>> buttonOf_;
  std::shared_ptr<RANKING_NORMAL_WIDGET::clsNormalWidget> list_;
  bool ladderAsked_ = false, zodiacAsked_ = false, blackHoleAsked_ = false;
};

std::shared_ptr<clsRankingListWindow> Create(std::string initTag = "ARENA");
void Open(std::string initTag = "ARENA");
void Init();

}  // namespace RANKING_LIST_WINDOW_EX
}  // namespace tormelix
