/*
 * Groups the star skills into ready, owned and locked entries and shows them as cards in one
 * scrolling list. TabActive fills the groups, sorts them and builds, and the build copies them
 * into shown_, from which the list fetches cards by position. Entries are plain values, so a
 * change in a group reaches shown_ with the next build. After dataTransition or SetItemAmount a
 * caller therefore needs refreshTab, which also drops the cached cards so that new ones are made.
 */
#include "screens/summon/summon_tab_starskill.h"

#include <algorithm>

#include "battle/skill/skill.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "engine/widgets/scroll_view.h"
#include "player/item.h"
#include "player/user.h"
#include "screens/common/features.h"
#include "screens/common/hero_window.h"
#include "screens/common/reward/common_auto_window.h"
#include "screens/summon/summon_counts.h"
#include "screens/summon/summon_skill_new_widget.h"

namespace tormelix::SUMMON_TAB_STARSKILL {
namespace {

using SUMMON_CAMP_NEW_WIDGET::CardTypeOf;
using SUMMON_SKILL_NEW_WIDGET::clsSummonSkillNewWidget;

// Largest share of fragments first, without division: 5 of 20 goes before 2 of 10, since 5*10=50
// exceeds 2*20=40. Equal shares, such as 8 of 40 and 2 of 10, fall back to the lower id. An entry
// without a need counts as 0/1, which keeps the cross products meaningful.
bool byRatio(const StarSkillEntry& a, const StarSkillEntry& b) {
  const auto fraction = [](const StarSkillEntry& e) {
    const int64_t needed = e.itemRequireNumber.value_or(0);
    return needed > 0 ? std::pair<int64_t, int64_t>{e.itemAmount, needed} : std::pair<int64_t, int64_t>{0, 1};
  };
  const auto [ownedA, neededA] = fraction(a);
  const auto [ownedB, neededB] = fraction(b);
  if (ownedA * neededB != ownedB * neededA) return ownedA * neededB > ownedB * neededA;
  return a.starSkillId < b.starSkillId;
}

}  // namespace

void clsSummonTabStarSkill::Init() {
  clsCampPage::Init();
  list_ = std::make_unique<SUMMON_CAMP_LIST_WIDGET::CampList>(
      *this, GetParent().Child<engine::ScrollView>(SUMMON_CAMP_WINDOW::kScrollView), "以下星球技能未解锁");
  // Both report true when no guide step was waiting on them.
  const bool noNewSkillStep = HOOK::DoStep(GUIDE_STEP::NewStarSkill_4);
  // Each result is stored before the test so that both steps run; calling them inside the && would
  // skip this one whenever the first returned false.
  const bool noUpgradeStep = HOOK::DoStep(GUIDE_STEP::StarskillUpGrade_3);
  if (noNewSkillStep && noUpgradeStep) offerTechnicBooks();
}

void clsSummonTabStarSkill::OnRelease() {
  releaseCards();
  list_->Release();
  clsCampPage::OnRelease();
}

void clsSummonTabStarSkill::offerTechnicBooks() {
  std::vector<int> books;
  int64_t points = 0;
  for (const auto& [typeId, item] : USER::GetPlayer().GetItemList()) {
    const ItemRow* row = ITEM::GetItemDatas().Find(typeId);
    // Items without a table row are skipped as well as those of other types.
    if (!row || row->Type != ItemType::TYPE_TECHNIC_BOOK) continue;
    books.push_back(typeId);
    // Adds up the points of all held books: 3 books worth 10 and 2 worth 50 give 130. The amount
    // is widened first so that the product is computed in 64 bits. A book without an effect is
    // still listed but adds 0.
    points += int64_t{item->GetAmount()} * row->Effect.value_or(0);
  }
  // A player without books sees no window.
  if (books.empty()) return;
  COMMON_AUTO_WINDOW::Open({.Title = "是否使用以下科技书获取科技点数？",
                            .Items = std::move(books),
                            .Icon = std::string(kTechPointIcon),
                            .Num = points,
                            .AutoType = COMMON_AUTO_WINDOW::AUTO_USE});
}

// The order matters: build copies the groups as they stand, so they must be filled and sorted
// before it.
void clsSummonTabStarSkill::TabActive() {
  GetParent().ShowSidePanel(SUMMON_CAMP_WINDOW::clsSummonCampWindow::SidePanel::kTechPoint);
  buildGroups();
  resortData();
  build();
  showTechPoints();
  AddEventListener(USER::GetPlayer(), USER::EVENT_USER_UPDATE, [this](const USER::FieldUpdate& update) {
    if (update.key == "TechPoint") showTechPoints();
  });
}

void clsSummonTabStarSkill::buildGroups() {
  for (auto& group : groups_) group.clear();
  const USER::clsUser& player = USER::GetPlayer();
  for (const auto& [skillId, row] : SKILL::GetStarSkillInfo()) {
    StarSkillEntry entry{.starSkillId = skillId, .starSkillInfo = &row};
    // Having a grade entry is what makes a star skill owned; the grade's value is not looked at.
    if (player.GetStarSkillGrades().contains(skillId)) {
      groups_[static_cast<int>(CardType::Summoned)].push_back(entry);
      continue;
    }
    Assert(!row.SummonRequirement.item.empty(), fmt::format("the star skill {} has no fragment", skillId));
    // One fragment type is considered, the first in the requirement, which the assertion above
    // guarantees to exist.
    const auto [itemId, needed] = *row.SummonRequirement.item.begin();
    const auto item = player.FindItem(itemId);
    const int held = item ? item->GetAmount() : 0;
    // With 40 needed, 39 held gives a locked entry that carries both counts, while 40 gives a
    // ready entry whose counts stay unset.
    if (held < needed) {
      entry.itemAmount = held;
      entry.itemRequireNumber = needed;
      groups_[static_cast<int>(CardType::Unsummoned)].push_back(entry);
    } else {
      groups_[static_cast<int>(CardType::Synthetic)].push_back(entry);
    }
  }
}

// Every order ends in the id, so equal entries always come out the same way although the sort is
// not stable. Grades are read at the time of sorting, so a raised star skill keeps its place until
// this runs again.
void clsSummonTabStarSkill::resortData() {
  std::ranges::sort(groups_[static_cast<int>(CardType::Synthetic)], {}, &StarSkillEntry::starSkillId);
  std::ranges::sort(
      groups_[static_cast<int>(CardType::Summoned)], [](const StarSkillEntry& a, const StarSkillEntry& b) {
        const int gradeA = SUMMON_COUNTS::GradeOf(a.starSkillId), gradeB = SUMMON_COUNTS::GradeOf(b.starSkillId);
        return gradeA != gradeB ? gradeA > gradeB : a.starSkillId < b.starSkillId;
      });
  std::ranges::sort(groups_[static_cast<int>(CardType::Unsummoned)], byRatio);
}

void clsSummonTabStarSkill::dataTransition(std::string_view fromName, std::string_view toName, int starSkillId) {
  auto& from = groups_[static_cast<int>(CardTypeOf(fromName))];
  auto& to = groups_[static_cast<int>(CardTypeOf(toName))];
  if (const auto found = std::ranges::find(from, starSkillId, &StarSkillEntry::starSkillId); found != from.end()) {
    // Copied out before the erase, which invalidates the iterator.
    StarSkillEntry entry = *found;
    from.erase(found);
    // The need belongs to locked entries, so it is cleared when the entry goes to another group;
    // the held count stays as it was. If the star skill is not in the source group, nothing moves
    // and only the sort runs.
    if (CardTypeOf(toName) != CardType::Unsummoned) entry.itemRequireNumber.reset();
    to.push_back(entry);
  }
  resortData();
}

// Changes the entry in its group, but neither the order nor the copy in shown_. Call resortData
// afterwards for the new share to count in the sorting; an unknown id changes nothing.
void clsSummonTabStarSkill::SetItemAmount(int starSkillId, int amount) {
  for (auto& group : groups_) {
    for (StarSkillEntry& entry : group) {
      if (entry.starSkillId == starSkillId) entry.itemAmount = amount;
    }
  }
}

// The cards are made afresh on every build: their state is fixed when they are made.
void clsSummonTabStarSkill::build() {
  // A batch still in progress would fetch cards through shown_ by position, so it is stopped
  // before shown_ is emptied.
  list_->CancelPending();
  shown_.clear();
  for (const CardType group : {CardType::Synthetic, CardType::Summoned, CardType::Unsummoned}) {
    std::ranges::copy(GetGroup(group), std::back_inserter(shown_));
  }
  // Must agree with the copy order above. With 3 ready and 4 owned star skills upper is 7, so
  // shown_[7] is the first one under the bar.
  const int upper = static_cast<int>(GetGroup(CardType::Synthetic).size() + GetGroup(CardType::Summoned).size());
  list_->Build(
      {upper, static_cast<int>(GetGroup(CardType::Unsummoned).size())},
      [this](int position) { return cardFor(shown_.at(static_cast<size_t>(position))); },
      [this] { announceOutOfView(); });
}

// Emptying the cache first is what makes cardFor create new cards; build alone would reuse the
// ones it finds.
void clsSummonTabStarSkill::refreshTab() {
  releaseCards();
  build();
}

void clsSummonTabStarSkill::releaseCards() {
  // The list lets go of its contents before the cards themselves are released.
  list_->Clear();
  for (auto& [skillId, card] : cards_) card->Release();
  cards_.clear();
}

// Keeps at most one card for each star skill. The same map answers getItemWidgetByStarSkillId and
// tells announceOutOfView which cards are still to be built. The entry's counts are not handed to
// the card.
std::shared_ptr<SUMMON_CAMP_LIST_WIDGET::clsCampCard> clsSummonTabStarSkill::cardFor(const StarSkillEntry& entry) {
  if (const auto found = cards_.find(entry.starSkillId); found != cards_.end()) return found->second;
  auto card = New<clsSummonSkillNewWidget>(clsSummonSkillNewWidget::OCI{
      .Parent = this,
      .StarSkillId = entry.starSkillId,
      .StarSkillInfo = entry.starSkillInfo,
      .SkillInfo = SKILL::GetInfoByType(entry.starSkillId),
  });
  cards_.emplace(entry.starSkillId, card);
  return card;
}

// The guide may wait on a card that is not built yet: it hears that the card is out of view.
void clsSummonTabStarSkill::announceOutOfView() {
  for (const StarSkillEntry& entry : shown_) {
    if (!cards_.contains(entry.starSkillId)) {
      GetParent().DispatchEvent(EVENT_ADD_STARSKILL_WIDGET, {.starSkillId = entry.starSkillId, .bOutView = true});
    }
  }
}

void clsSummonTabStarSkill::showTechPoints() {
  GetParent().SetLabelText("panel.set_info.techpoint_panel.techpoint", "{}", USER::GetPlayer().GetTechPoint());
}

std::shared_ptr<clsSummonSkillNewWidget> clsSummonTabStarSkill::getItemWidgetByStarSkillId(int starSkillId) const {
  const auto found = cards_.find(starSkillId);
  return found == cards_.end() ? nullptr : found->second;
}

// The rectangle is in world coordinates at the moment of the call, so ask again after the list has
// scrolled. There is none until the card has been built.
std::optional<engine::Rect> clsSummonTabStarSkill::RectOfStarSkill(int starSkillId) const {
  const auto card = getItemWidgetByStarSkillId(starSkillId);
  if (!card) return std::nullopt;
  const engine::Vec2 corner = card->GetCProto().ToWorld({0, 0});
  const engine::Size size = card->GetSize();
  return engine::Rect{corner.x, corner.y, size.width, size.height};
}

void clsSummonTabStarSkill::OpenFragmentWindow(std::pair<int, int> fragment) {
  // The single pair is wrapped as a one-entry item list, the form in which the window receives its
  // fragments.
  FEATURES::Open(ROLE_STARLEVEL_WINDOW::kFragmentWindow, ItemCounts{{fragment.first, fragment.second}}, true, true);
}

}  // namespace tormelix::SUMMON_TAB_STARSKILL
