/*
 * Shows the ladder, zodiac and black hole rankings in one window, with a column of tabs beside a
 * single list widget. Activating a tab either shows a cached list or sends that ranking's request;
 * the reply is turned into RankList records, cached under the tab's tag and then shown. The list
 * widget keeps its caches while tabs change, but builds row widgets only for the ranks near the
 * visible part and adds more as the player scrolls. Own-player data must be cached before Show,
 * since its presence decides which of the two panels is used.
 */
#include "screens/social/ranking.h"

#include <cmath>

#include "base/heap.h"
#include "battle/fight/battle.h"
#include "battle/fight/team.h"
#include "content/tables/zodiac_table.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/log.h"
#include "engine/action.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "net/network.h"
#include "player/user.h"
#include "screens/battle/info/tianti_rival.h"
#include "screens/common/change_head_window.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/shared_features.h"
#include "ui/window/msg_box.h"

namespace tormelix {
namespace {

// Matches the word anywhere in the tag, so the group's tag and its sub-tabs' tags can share this
// test.
bool isZodiac(std::string_view rankType) { return rankType.find("CONSTELLATION") != std::string_view::npos; }

// Scales the portrait evenly so its height matches the holder: a holder of 60 and a portrait of
// 120 give 0.5. Width is not checked, and the portrait must have a height above zero.
void addPortrait(UI_BASE::clsUIBase& row, int headId) {
  engine::Widget& holder = row.Child("panel.headicon");
  const auto portrait = USER_CHANGEHEAD_WINDOW::CreatePhotoUnitWidget(headId);
  portrait->GetCProto().SetScale(holder.GetSize().height / portrait->GetCProto().GetSize().height);
  row.AddChildByPath("panel.headicon", portrait);
}

// The title of the zodiac star reached; empty without one.
std::string starName(const RankInfo& rankInfo) {
  if (!rankInfo.Progress) return "";
  const ZodiacStarRow* star = GetTables().Get<ZodiacTable>().Stars.Find(*rankInfo.Progress);
  return star ? star->Name : "";
}

// A ladder rank's holder, with the fight button off: nothing is challenged from a ranking.
void showRival(int rank) {
  // The handler holds only the rank, not the ranking window, so it needs no IfAlive and works
  // after that window has closed.
  NETWORK::Send(msg::tian_ti::RequestRankInfoN{rank}, [rank](const msg::tian_ti::RequestRankInfoN::Reply& reply) {
    if (!reply.ok || !reply.UserInfo) return void(MSG_BOX::CreateTips("没有找到相关排名数据！"));
    const msg::tian_ti::UserInfo& info = *reply.UserInfo;
    const int fights = info.WinTimes + info.LoseTimes;
    // A player with no fights gets 0 instead of a division by zero. The cast keeps the fraction:
    // 30 wins and 10 losses give 0.75, where integer division would give 0.
    const double winRate = fights == 0 ? 0 : static_cast<double>(info.WinTimes) / fights;
    RoleMap roles;
    decltype(BattleArray::StarSkillMap) skills;
    // Saved troop data comes first because it also carries the star skills. A battle id yields
    // roles only, and with neither the window opens with no roles and no skills.
    if (reply.TroopSaveData) {
      roles = TIAN_TI::createRolesBySaveData(*reply.TroopSaveData);
      skills = reply.TroopSaveData->PlanetSkillMap;
    } else if (reply.BattleId) {
      roles = TEAM::CreateRolesById(BATTLE::GetBattleTeamId(*reply.BattleId, -1));
    }
    const auto window = TIAN_TI::showEnemyInfoWindow(nullptr, rank, std::move(roles), info.Name, winRate, info.Level,
                                                     info.Combat, info.HeadId.value_or(1));
    window->SetSkillMap(skills);
    window->EnablePk(false);
  });
}

}  // namespace

namespace RANKING_NORMAL_LIST_WIDGET {

clsNormalWidget::clsNormalWidget(int index, std::string_view rankType, RankInfo rankInfo, bool playerSelf)
    : clsUIBase({.jsonPath = "publish/ui_ranking_normal_list.json"}),
      index_(index),
      rankType_(rankType),
      rankInfo_(std::move(rankInfo)),
      playerSelf_(playerSelf) {}

// An index of -1 means the caller has no rank of its own to give, so the record's Rank is used. If
// that is missing too, the rank label stays blank and the zodiac details stay hidden, which is how
// an unranked player's own row looks.
void clsNormalWidget::Init() {
  clsUIBase::Init();
  int index = index_;
  const std::string_view rankType = rankType_;
  const RankInfo& rankInfo = rankInfo_;
  const bool playerSelf = playerSelf_;
  // Hidden first, and shown again only for a zodiac row with a rank.
  SetVisible("panel.desc_panel", false);
  if (index == -1 && rankInfo.Rank) index = *rankInfo.Rank;
  SetLabelText("panel.rank", index == -1 ? "" : std::to_string(index));
  SetLabelText("panel.name", rankInfo.Name);
  SetLabelText("panel.level", rankInfo.Level ? fmt::format("Lv.{}", *rankInfo.Level) : "");
  if (isZodiac(rankType)) {
    addPortrait(*this, rankInfo.Head.value_or(1));
    if (index != -1) {
      SetVisible("panel.desc_panel", true);
      SetLabelText("panel.desc_panel.desc", starName(rankInfo));
      SetLabelText("panel.desc_panel.star_number", "{}", rankInfo.Score.value_or(0));
    }
  } else {
    // No portrait: the name and the level take its place, next to the rank.
    const double room = Child("panel.name").GetBounds().x - Child("panel.headicon").GetBounds().x;
    for (const char* text : {"panel.name", "panel.level"}) {
      engine::Node& label = Child(text);
      label.SetPosition(label.GetPosition() - engine::Vec2{room, 0});
    }
  }
  SetVisible("panel.bg_own", playerSelf);
  // Only other players' ladder rows react to a click, because showRival asks the server by ladder
  // rank. The handler captures the resolved index, not the -1 that may have been passed in.
  if (!playerSelf && rankType == RANKING_LIST_WINDOW::TAB_PAGE_TAG_NAME_1) {
    Child("panel").SetTouchable(true);
    SetBtnClickedCB("panel", [index] { showRival(index); });
  }
}

std::shared_ptr<clsNormalWidget> Create(int index, std::string_view rankType, const RankInfo& rankInfo,
                                        bool playerSelf) {
  return New<clsNormalWidget>(index, rankType, rankInfo, playerSelf);
}

}  // namespace RANKING_NORMAL_LIST_WIDGET

namespace RANKING_BLACKHOLE_LIST_WIDGET {

clsBlackHoleWidget::clsBlackHoleWidget(int index, RankInfo rankInfo, bool playerSelf)
    : clsUIBase({.jsonPath = "publish/ui_ranking_black_hole.json"}),
      index_(index),
      rankInfo_(std::move(rankInfo)),
      playerSelf_(playerSelf) {}

// Unlike the normal row, this one prints its index as given, with no handling of -1, so callers
// must pass a real rank.
void clsBlackHoleWidget::Init() {
  clsUIBase::Init();
  const RankInfo& rankInfo = rankInfo_;
  SetLabelText("panel.rank", "{}", index_);
  SetLabelText("panel.level", rankInfo.Level ? fmt::format("Lv.{}", *rankInfo.Level) : "");
  SetLabelText("panel.black_hole_rank.name", rankInfo.Name);
  SetLabelText("panel.black_hole_rank.number_record", "{}", rankInfo.BlackHoleScore);
  SetLabelText("panel.black_hole_rank.number_array", "{}", rankInfo.ZhenLieNum);
  SetLabelText("panel.black_hole_rank.number_harm", "{}", rankInfo.Harm);
  addPortrait(*this, rankInfo.Head.value_or(1));
  SetVisible("panel.bg_own", playerSelf_);
}

// The tag is accepted but not used, which keeps the call the same shape as the normal row's
// Create.
std::shared_ptr<clsBlackHoleWidget> Create(int index, std::string_view, const RankInfo& rankInfo, bool playerSelf) {
  return New<clsBlackHoleWidget>(index, rankInfo, playerSelf);
}

}  // namespace RANKING_BLACKHOLE_LIST_WIDGET

namespace RANKING_CHECKBOX_WIDGET {

// The layout path is a parameter because group buttons and sub-tab buttons look different. Both
// layouts must contain check_box and check_box.text.
clsRankingCheckboxWidget::clsRankingCheckboxWidget(std::string name, std::string jPath)
    : clsUIBase({.jsonPath = std::move(jPath)}), Name(std::move(name)) {}

void clsRankingCheckboxWidget::Init() {
  clsUIBase::Init();
  SetLabelText("check_box.text", Name);
}

std::shared_ptr<clsRankingCheckboxWidget> Create(std::string name, std::string jPath) {
  return New<clsRankingCheckboxWidget>(std::move(name), std::move(jPath));
}

}  // namespace RANKING_CHECKBOX_WIDGET

namespace RANKING_NORMAL_WIDGET {

clsNormalWidget::clsNormalWidget() : clsUIBase({.jsonPath = "publish/ui_ranking_normal.json"}) {}

// The rows and caches go first, while the child widgets they are looked up through still exist.
void clsNormalWidget::OnRelease() {
  CleanData();
  clsUIBase::OnRelease();
}

void clsNormalWidget::CacheRankingData(const std::string& rankType, RankList list) {
  // The first list cached for a tag wins; a later one is ignored until CleanData empties the
  // cache.
  lists_.try_emplace(rankType, std::move(list));
}

void clsNormalWidget::CacheSelfData(const std::string& rankType, std::optional<int> rankIndex,
                                    std::optional<RankInfo> rankInfo) {
  // With neither value no entry is made, and Show reads the missing entry as a reason to use the
  // panel without an own row.
  if (!rankIndex && !rankInfo) return;
  own_.try_emplace(rankType, SelfData{rankIndex, std::move(rankInfo)});
}

// Drops the widgets but keeps lists_ and own_, so going back to a tab needs no new request. Both
// scroll views are cleared, whichever was in use.
void clsNormalWidget::RemoveAllWidget() {
  for (const auto& row : std::exchange(rows_, {})) row->Release();
  for (const char* panel : {"ranking_panel.own_panel.scrollview", "ranking_panel.non_panel.scrollview"}) {
    auto& view = Child<engine::ScrollView>(panel);
    // The handler is replaced before the children go, so emptying the view cannot call onScroll
    // and build new rows.
    view.SetScrollHandler([](engine::ScrollView&, engine::ScrollEvent) {});
    view.RemoveAllChildren();
  }
  if (ownRow_) std::exchange(ownRow_, nullptr)->Release();
  Child("ranking_panel.own_panel.own_ranking").RemoveAllChildren();
  built_.clear();
  view_ = nullptr;
}

// Widgets are removed before the lists, because buildRow expects the shown list to be present for
// as long as scrolling is possible.
void clsNormalWidget::CleanData() {
  RemoveAllWidget();
  RemoveFromParent(engine::Cleanup::No);
  lists_.clear();
  own_.clear();
}

// Always starts from an empty view, so it can be called again for the same tag once new data is
// cached. A tag with no list shows an empty panel.
void clsNormalWidget::Show(const std::string& rankType) {
  RemoveAllWidget();
  shown_ = rankType;
  const auto own = own_.find(rankType);
  const bool hasOwn = own != own_.end();
  SetVisible("ranking_panel.own_panel", hasOwn);
  SetUsable("ranking_panel.own_panel", hasOwn);
  SetVisible("ranking_panel.non_panel", !hasOwn);
  SetUsable("ranking_panel.non_panel", !hasOwn);
  // Must be set before any row is built, since buildRow places its rows in view_.
  view_ =
      &Child<engine::ScrollView>(hasOwn ? "ranking_panel.own_panel.scrollview" : "ranking_panel.non_panel.scrollview");

  const auto list = lists_.find(rankType);
  count_ = list == lists_.end() ? 0 : static_cast<int>(list->second.size());
  const double viewHeight = view_->GetSize().height;
  // One row more than fits, rounded up. With a view of 450 and a pitch of 100 this is ceil(550 /
  // 100) = 6, and the loop below builds up to 7 rows.
  pageSize_ = static_cast<int>(std::ceil((viewHeight + kRowPitch) / kRowPitch));
  // However few the rows, every one of them can be reached.
  view_->SetContentSize({view_->GetSize().width, std::max(viewHeight, count_ * kRowPitch)});
  view_->JumpToPercent(0);
  for (int rank = 1; rank <= std::min(count_, pageSize_ + 1); ++rank) buildRow(rank);
  view_->SetScrollHandler([this](engine::ScrollView&, engine::ScrollEvent event) {
    if (event == engine::ScrollEvent::Scrolling) onScroll();
  });
  // Own data alone does not bring an own row: only the zodiac tags and the ladder get one.
  if (hasOwn && !isZodiac(rankType) && rankType != RANKING_LIST_WINDOW::TAB_PAGE_TAG_NAME_1) return;
  if (hasOwn) addOwnRow(own->second);
}

void clsNormalWidget::onScroll() {
  // Equal heights mean the list fits without scrolling, and Show has already built its rows.
  if (!view_ || view_->GetContentSize().height == view_->GetSize().height) return;
  // Turns the content position, which counts from the bottom, into the distance scrolled from the
  // top. With content of 2000, a view of 450 and a position of -1250 this gives 300; at a pitch of
  // 100 the first rank is then 3, and with a page size of 6 ranks 3 to 9 are built.
  const double scrolled = view_->GetContentPosition().y + view_->GetContentSize().height - view_->GetSize().height;
  const int first = static_cast<int>(std::ceil(scrolled / kRowPitch));
  for (int rank = first; rank <= first + pageSize_; ++rank) {
    // At the very top the first rank is 0 and the loop ends at once. Nothing is lost, because Show
    // has already built the opening rows.
    if (rank < 1 || rank > count_) break;
    buildRow(rank);
  }
}

// Safe to repeat for a rank, as scrolling does constantly: built_ lets a rank through once per
// Show. A rank absent from the list is skipped and its slot stays empty.
void clsNormalWidget::buildRow(int rank) {
  if (built_.contains(rank)) return;
  // The lookup cannot fail through Show or onScroll: without a list count_ is 0, and neither of
  // them gets as far as this call.
  const RankList& list = lists_.at(shown_);
  const auto entry = list.find(rank);
  if (entry == list.end()) return;
  built_.insert(rank);
  const bool isBlackHole = shown_.starts_with("BLACKHOLE");
  const std::shared_ptr<UI_BASE::clsUIBase> row =
      isBlackHole ? std::shared_ptr<UI_BASE::clsUIBase>(
                        RANKING_BLACKHOLE_LIST_WIDGET::Create(rank, shown_, entry->second, false))
                  : RANKING_NORMAL_LIST_WIDGET::Create(rank, shown_, entry->second, false);
  // Positions count from the bottom, so rank 3 at a pitch of 100 in content 2000 high lands at
  // 1700. The content size must therefore be final before rows are built.
  row->GetCProto().SetPosition({0, view_->GetContentSize().height - rank * kRowPitch});
  row->AddTo(*view_, rank);
  row->GetPlacedNode().SetTag(rank);
  rows_.push_back(row);
}

// Gaps in the record are filled from the live player. The ladder passes only a rank, so name, head
// and level all come from there; the zodiac passes -1 and leaves the rank to the record.
void clsNormalWidget::addOwnRow(const SelfData& own) {
  RankInfo record = own.rankInfo.value_or(RankInfo());
  const USER::clsUser& player = USER::GetPlayer();
  if (record.Name.empty()) record.Name = player.GetNickName();
  if (!record.Head) record.Head = player.GetHeadId();
  if (!record.Level) record.Level = player.GetLevel();
  ownRow_ = RANKING_NORMAL_LIST_WIDGET::Create(own.rankIndex.value_or(-1), shown_, record, true);
  ownRow_->AddTo(Child("ranking_panel.own_panel.own_ranking"));
}

std::shared_ptr<clsNormalWidget> Create() { return New<clsNormalWidget>(); }

}  // namespace RANKING_NORMAL_WIDGET

namespace RANKING_LIST_WINDOW_EX {
namespace {

constexpr double kGroupHeight = 76;
constexpr double kSubHeight = 60;
constexpr double kSlideSeconds = 0.1;

// One button of the tab column: its page name, its caption and its place in the two-level tree.
struct TabRow {
  std::string_view tag;
  std::string_view caption;
  int group;  // 1 to 3.
  int sub;    // 0 for a group's own button.
};

// The order matters. A group must come before its sub-tabs, because buildTabs looks up the parent
// page while adding them, and positions 2 and 5 must stay the first sub-tabs of groups 2 and 3,
// because onGroup and selectedSub pick them by position.
constexpr TabRow kTabs[] = {
    {TAB_PAGE_TAG_NAME_1, "天梯", 1, 0},   {TAB_PAGE_TAG_NAME_2, "十二宫", 2, 0}, {TAB_PAGE_TAG_NAME_2_1, "实时", 2, 1},
    {TAB_PAGE_TAG_NAME_2_2, "历史", 2, 2}, {TAB_PAGE_TAG_NAME_3, "黑洞", 3, 0},   {TAB_PAGE_TAG_NAME_3_1, "人族", 3, 1},
    {TAB_PAGE_TAG_NAME_3_2, "虫族", 3, 2}, {TAB_PAGE_TAG_NAME_3_3, "神族", 3, 3},
};

// Must agree with the rows in kTabs; a group with 0 here shows a list of its own instead of
// opening sub-tabs.
int subCount(int group) { return group == 2 ? 2 : group == 3 ? 3 : 0; }

std::string groupTag(int group) {
  for (const TabRow& row : kTabs) {
    if (row.group == group && row.sub == 0) return std::string(row.tag);
  }
  return {};
}

// Fields not named here keep their defaults. UserId is one of them, and the caller fills it in
// where it is known.
RankInfo fromZodiac(const msg::zodiac::RankRecord& record) {
  return {.Name = record.Name,
          .Level = record.Level,
          .Head = record.Head,
          .Progress = record.Progress,
          .Score = record.Score,
          .Rank = record.Rank};
}

}  // namespace

// True for the lower progress, then the lower score, then the later finish time, then the larger
// id: progress 30 against 40 returns true. The id settles full ties, so the order does not depend
// on how the records were inserted.
bool clsRankUserNode::HigherPriority(const clsRankUserNode& other) const {
  if (Value.Progress != other.Value.Progress) return Value.Progress < other.Value.Progress;
  if (Value.Score != other.Value.Score) return Value.Score < other.Value.Score;
  if (Value.FinishTime != other.Value.FinishTime) return Value.FinishTime > other.Value.FinishTime;
  return Id > other.Id;
}

clsRankingListWindow::clsRankingListWindow(std::string initTag)
    : clsWindowBase({.jsonPath = "publish/ui_ranking_panel.json", .IsBucketBottom = false, .AutoClose = true}),
      initTag_(std::move(initTag)) {}

void clsRankingListWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("btn_close");
  GUIDE_ANCHORS::Register(*this);
  // The list has to exist before a page is selected, because activating a page leads to onList,
  // which uses it.
  list_ = RANKING_NORMAL_WIDGET::Create();
  list_->AddTo(Child("panel.ranking_panel"));
  buildTabs();
  for (const TabRow& row : kTabs) {
    if (row.tag != initTag_) continue;
    // A sub-tab is reached through its parent, as group tag, dot, own tag. A tag that matches no
    // row selects nothing.
    root_->SelectPageByPath(row.sub == 0 ? std::string(row.tag) : groupTag(row.group) + "." + std::string(row.tag));
  }
}

void clsRankingListWindow::OnRelease() {
  // The buttons, the list and the tab controller are held by this window, so they are released
  // here before the base class.
  for (const auto& button : std::exchange(buttons_, {})) button->Release();
  if (list_) list_->Release();
  if (root_) root_->Release();
  clsWindowBase::OnRelease();
}

// Makes a button and a tab page for each row of kTabs and links them through the check box. Group
// pages hang from the root and sub-tab pages from their group.
void clsRankingListWindow::buildTabs() {
  root_ = TABEX::CreateTabController("main", TABEX::PAGE_MODE_SINGLE);
  engine::Widget& column = Child("panel.scrollview_checkbox");
  std::map<int, TABEX::clsPage*> groups;
  for (const TabRow& row : kTabs) {
    const bool isGroup = row.sub == 0;
    const auto button = RANKING_CHECKBOX_WIDGET::Create(
        std::string(row.caption), isGroup ? "publish/ui_ranking_checkbox.json" : "publish/ui_ranking_sub_btn.json");
    button->AddTo(column, isGroup ? 2 : 1);
    buttons_.push_back(button);
    // A bare pointer for lookup by tag; buttons_ is what keeps the widget alive.
    buttonOf_[std::string(row.tag)] = button.get();
    auto* checkBox = &button->Child<engine::CheckBox>("check_box");
    TABEX::clsPage* page =
        isGroup ? root_->AddPage(std::string(row.tag), {.c_CheckBox = checkBox, .Index = row.group})
                : groups.at(row.group)->AddPage(std::string(row.tag), {.c_CheckBox = checkBox, .Index = row.sub});
    if (isGroup) groups[row.group] = page;
    // True for sub-tabs and for the ladder, whose group has none. These pages show a list, while
    // the other two groups only open or close their sub-tabs.
    const bool hasList = !isGroup || subCount(row.group) == 0;
    AddEventListener(*page, TABEX::EVENT_AFTER_ACTIVE,
                     [this, row, hasList] { hasList ? onList(row.tag, true) : onGroup(row.group, true); });
    AddEventListener(*page, TABEX::EVENT_AFTER_INACTIVE,
                     [this, row, hasList] { hasList ? onList(row.tag, false) : onGroup(row.group, false); });
    if (!isGroup) {
      // Sub-tabs start hidden and deaf to touch until onGroup opens their group.
      button->SetVisible(false);
      checkBox->SetTouchable(false);
    }
  }
  placeButtons();
}

// A group's button stands n × 76 below the column's top, a sub-tab's n × 76 + m × 60.
void clsRankingListWindow::placeButtons() {
  auto& column = Child<engine::ScrollView>("panel.scrollview_checkbox");
  const double top = column.GetContentSize().height;
  for (const TabRow& row : kTabs) {
    UI_BASE::clsUIBase& button = *buttonOf_.at(std::string(row.tag));
    // Measured from the content's top edge, so this must run again whenever the content height
    // changes. At a height of 408, the second sub-tab of group 2 lands at 408 - 152 - 120 = 136.
    const double bottom = top - row.group * kGroupHeight - row.sub * kSubHeight;
    button.GetCProto().SetPosition({0, bottom});
    GDebug(fmt::format("createCheckBox {} pos {},{}", row.tag, 0.0, bottom));
  }
}

void clsRankingListWindow::onGroup(int group, bool active) {
  auto& column = Child<engine::ScrollView>("panel.scrollview_checkbox");
  const double viewHeight = column.GetSize().height;
  // An open group needs room for three group buttons and its sub-tabs: 228 + 120 = 348 for the
  // zodiac and 228 + 180 = 408 for the black hole. The column never gets shorter than its view.
  const double inner = active ? std::max(viewHeight, 3 * kGroupHeight + subCount(group) * kSubHeight) : viewHeight;
  column.SetContentSize({column.GetSize().width, inner});
  placeButtons();
  for (const TabRow& row : kTabs) {
    if (row.group != group || row.sub == 0) continue;
    UI_BASE::clsUIBase& button = *buttonOf_.at(std::string(row.tag));
    button.SetVisible(active);
    button.Child("check_box").SetTouchable(active);
  }
  // The black hole's button makes room for the zodiac's two sub-tabs.
  UI_BASE::clsUIBase& third = *buttonOf_.at(std::string(TAB_PAGE_TAG_NAME_3));
  // Read after placeButtons has put the button back at rest, so repeated openings do not add up.
  // In a column 348 high it rests at 120 and slides down by 120 to 0, just under the last sub-tab
  // at 76.
  const engine::Vec2 home = third.GetPosition();
  if (group == 2 && active) third.Run(engine::act::MoveTo(kSlideSeconds, home - engine::Vec2{0, 2 * kSubHeight}));
  // Opening a group also selects its first sub-tab, and that page's activation is what brings up a
  // list.
  if (active) root_->SelectPageByPath(groupTag(group) + "." + std::string(kTabs[group == 2 ? 2 : 5].tag));
}

// Leaving a tab clears the rows, not the cache. Entering one sends a request only the first time
// in this window's life; after that the cached list is shown.
void clsRankingListWindow::onList(std::string_view tag, bool active) {
  if (!active) return list_->RemoveAllWidget();
  if (tag == TAB_PAGE_TAG_NAME_1) return ladderAsked_ ? list_->Show(std::string(tag)) : fetchLadder();
  if (tag.starts_with("CONSTELLATION")) return zodiacAsked_ ? list_->Show(std::string(tag)) : fetchZodiac();
  blackHoleAsked_ ? list_->Show(std::string(tag)) : fetchBlackHole();
}

// Replies ask for this because the player may have switched sub-tabs while waiting. Without a
// focused page the group's first sub-tab is used.
std::string clsRankingListWindow::selectedSub(int group) const {
  TABEX::clsPage* page = root_->GetPageByPath(groupTag(group));
  return page && page->GetFocused() ? page->GetFocused()->GetName() : std::string(kTabs[group == 2 ? 2 : 5].tag);
}

void clsRankingListWindow::fetchLadder() {
  // Set when the request goes out, not when it returns, so coming back to the tab early does not
  // send it twice. Show then draws an empty list until the reply fills it.
  ladderAsked_ = true;
  NETWORK::Send(msg::tian_ti::RequestTopRankInfo{}, IfAlive(this, [this](const auto& top) {
                  RankList list;
                  for (const auto& [rank, entry] : top.RankInfoMap)
                    list[rank] = {.Name = entry.Name, .Level = entry.Level};
                  list_->CacheRankingData(std::string(TAB_PAGE_TAG_NAME_1), std::move(list));
                  // The player's own rank is a second request, sent once the list is cached. Show
                  // waits for it, since the own entry decides which panel is used.
                  NETWORK::Send(msg::tian_ti::RequestRankInfo{}, IfAlive(this, [this](const auto& own) {
                                  if (own.SelfRank)
                                    list_->CacheSelfData(std::string(TAB_PAGE_TAG_NAME_1), own.SelfRank, {});
                                  list_->Show(std::string(TAB_PAGE_TAG_NAME_1));
                                }));
                }));
}

void clsRankingListWindow::fetchZodiac() {
  zodiacAsked_ = true;
  NETWORK::Send(
      msg::zodiac::GetRankData{}, IfAlive(this, [this](const msg::zodiac::GetRankData::Reply& reply) {
        // The present ranking arrives keyed by user id, without an order, so the heap sorts it and
        // the popped node's Index becomes the rank. Missing values count as 0.
        HEAP::clsHeap<RankUserValue, int64_t, clsRankUserNode> heap;
        for (const auto& [userId, record] : reply.topFiftyPresent) {
          heap.Push({record.Progress.value_or(0), record.Score.value_or(0), record.FinishTime.value_or(0)}, userId);
        }
        RankList present;
        std::optional<RankInfo> ownPresent;
        const int64_t me = USER::GetPlayer().GetId();
        while (heap.GetLen() > 0) {
          const auto node = heap.Pop();
          const int rank = static_cast<int>(node->Index);
          RankInfo info = fromZodiac(reply.topFiftyPresent.at(node->Id));
          info.UserId = node->Id;
          present[rank] = info;
          if (node->Id == me) {
            ownPresent = info;
            ownPresent->Rank = rank;
          }
        }
        // The server's own record for the player, when sent, replaces the one found among the top
        // fifty.
        if (reply.userRankPresent) ownPresent = fromZodiac(*reply.userRankPresent);
        RankList history;
        for (const auto& [rank, record] : reply.topFiftyHistory) history[rank] = fromZodiac(record);
        const std::string presentTag(TAB_PAGE_TAG_NAME_2_1), historyTag(TAB_PAGE_TAG_NAME_2_2);
        list_->CacheRankingData(presentTag, std::move(present));
        // A blank record is cached when the player has none, so the own panel still appears, with
        // no rank. The -1 tells the row to take its rank from the record.
        list_->CacheSelfData(presentTag, -1, ownPresent ? ownPresent : std::optional(RankInfo()));
        list_->CacheRankingData(historyTag, std::move(history));
        const std::optional<RankInfo> ownHistory =
            reply.userRankHistory ? std::optional(fromZodiac(*reply.userRankHistory)) : RankInfo();
        list_->CacheSelfData(historyTag, -1, ownHistory);
        list_->Show(selectedSub(2));
      }));
}

void clsRankingListWindow::fetchBlackHole() {
  blackHoleAsked_ = true;
  NETWORK::Send(msg::blackhole::GetRankData{}, IfAlive(this, [this](const msg::blackhole::GetRankData::Reply& reply) {
                  const std::pair<int, std::string_view> rifts[] = {
                      {msg::blackhole::RURADU_RIFT, TAB_PAGE_TAG_NAME_3_1},
                      {msg::blackhole::VIRA_RIFT, TAB_PAGE_TAG_NAME_3_2},
                      {msg::blackhole::RORAVED_RIFT, TAB_PAGE_TAG_NAME_3_3}};
                  // One reply covers three sub-tabs. A rift without data still gets an empty list,
                  // and no own data is cached, so these tabs use the panel without an own row.
                  for (const auto& [rift, tag] : rifts) {
                    RankList list;
                    if (const auto found = reply.rankData.find(rift); found != reply.rankData.end()) {
                      for (const auto& [rank, record] : found->second) {
                        list[rank] = {.Name = record.Name,
                                      .Level = record.Level,
                                      .Head = record.Head,
                                      .BlackHoleScore = record.Score,
                                      .ZhenLieNum = record.ZhenLieNum,
                                      .Harm = record.Harm};
                      }
                    }
                    list_->CacheRankingData(std::string(tag), std::move(list));
                  }
                  list_->Show(selectedSub(3));
                }));
}

std::shared_ptr<clsRankingListWindow> Create(std::string initTag) {
  return WINDOW_BASE::Create<clsRankingListWindow>(std::move(initTag));
}

void Open(std::string initTag) { Create(std::move(initTag))->Open(); }

void Init() {
  // The rows are built into the game, so a reload has nothing to re-bind; the key keeps its place in the hook.
  HOOK::AddHook(HOOK::HookType::ModuleUpdated, "RankingListUpdate", [](std::string_view) {});
  FEATURES::Register(FEATURES::kRanking, [] { Open(); });
  // The tag is copied into a string because the window keeps it as a member until Init selects the
  // page.
  FEATURES::Register(FEATURES::kRankingTab, [](std::string_view tag) { Open(std::string(tag)); });
}

}  // namespace RANKING_LIST_WINDOW_EX
}  // namespace tormelix
