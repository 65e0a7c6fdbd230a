/*
 * Builds a race page of the hero catalogue from its layout: slot names give the unit types, and
 * each slot receives a button that draws its type and what the player owns of it. Tapping a button
 * opens the hero window with the page's whole list of types. The groups are then stacked from the
 * top of a scroll view, and again whenever the page is resized.
 */
#include "screens/summon/hero_map_common_widget.h"

#include <charconv>

#include "engine/director.h"
#include "engine/widgets/scroll_view.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/summon/hero_map_window.h"
#include "screens/summon/summon_tab_map.h"

namespace tormelix::HERO_MAP_COMMON_BUTTON_WIDGET {

std::string PictureOf(int roleTypeId) {
  std::string picture = fmt::format("publish/icons/image/{}.png", roleTypeId);
  // An empty result means there is no such file, and callers must test for it before setting an
  // image.
  return GetDirector().GetResources().Exists(picture) ? picture : std::string();
}

void clsWidget::Init() {
  clsUIBase::Init();
  const std::string picture = PictureOf(roleTypeId_);
  if (!picture.empty()) {
    SetImage("btn_hero", picture);
    Child("btn_hero").SetSize(Child("btn_hero").GetImageSize());
  }
  const RoleRow* row = ROLE::GetRoleData(roleTypeId_);
  // The card is filled in stages: a type without data stops after the picture, a type the player
  // lacks stops after the name, and only an owned unit gets its frame, star and level.
  if (!row) return;
  SetVisible("hero_name", true);
  SetLabelText("hero_name", row->Name);
  const auto role = USER::GetPlayer().FindRole(roleTypeId_);
  if (!role) return;
  SetGray(false);
  SetImage("btn_hero.quality_panel", fmt::format("publish/ui/hero/pj_{}.png", role->GetQuality()));
  SetVisible("btn_hero.star_panel", true);
  SetImage("btn_hero.star_panel", fmt::format("publish/ui/hero/star_{}.png", role->GetStar()));
  SetVisible("btn_hero.level_panel", true);
  SetLabelText("btn_hero.level_panel.grade", "Lv.{}", role->GetLevel());
  SetVisible("btn_hero.hero_number", false);
}

void clsWidget::SetGray(bool gray) { Child("btn_hero").SetDimmed(gray); }

std::shared_ptr<clsWidget> Create(int roleTypeId) { return New<clsWidget>(roleTypeId); }

}  // namespace tormelix::HERO_MAP_COMMON_BUTTON_WIDGET

namespace tormelix::HERO_MAP_COMMON_WIDGET {
namespace {

constexpr int kGroups = 3;
constexpr int kNeverShown[] = {1104, 1201};

}  // namespace

std::optional<int> SlotRoleId(std::string_view slotName) {
  // Also keeps substr from throwing on names shorter than four characters.
  if (slotName.size() <= 4) return std::nullopt;
  const std::string_view digits = slotName.substr(4);
  int id = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
  // The number must reach the end of the name: "btn_1101" gives 1101, while "btn_11a" stops early
  // and gives none, as does a number too large for int.
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  return id;
}

void clsWidget::Init() {
  clsUIBase::Init();
  Child<engine::ScrollView>("bg.HeroInfoView").SetBounce(true);
  for (int group = 1; group <= kGroups; ++group) {
    const std::string groupPath = fmt::format("bg.HeroInfoView.gd_{}", group);
    // A layout may have fewer groups than kGroups; absent ones are passed over.
    if (!GetChildByPath(groupPath)) continue;
    const engine::Node* slots = GetChildByPath(groupPath + ".img");
    if (!slots) continue;
    for (const auto& slot : slots->GetChildren()) {
      const std::optional<int> roleId = SlotRoleId(slot->GetName());
      if (!roleId || std::ranges::count(kNeverShown, *roleId) > 0) continue;
      const std::string slotPath = fmt::format("{}.img.{}", groupPath, slot->GetName());
      const auto button = AddChildByPath(slotPath, HERO_MAP_COMMON_BUTTON_WIDGET::Create(*roleId));
      button->GetCProto().SetSize(slot->GetSize());
      // Every button is recorded, even for a type without data, so GetSlotButton can find types
      // that GetRoleTypes leaves out. If an id appears twice, the first button stays in the map.
      buttons_.emplace(*roleId, button);
      if (!ROLE::GetRoleData(*roleId)) continue;
      roleTypes_.push_back(*roleId);
      // The list is read from the page at the tap, so it also holds the types of slots that come
      // after this one.
      button->SetBtnClickedCB("btn_hero", [this, id = *roleId] { HERO_MAP_WINDOW::Open(id, roleTypes_); });
    }
  }
  layoutGroups();
}

void clsWidget::FitTo(engine::Size size) {
  GetCProto().SetSize(size);
  Child<engine::Node>("bg").SetSize(size);
  Child<engine::Node>("bg.HeroInfoView").SetSize(size);
  // The content width and the groups' top both come from the view's size, so they are worked out
  // anew, which also returns the scroll to its start.
  layoutGroups();
}

// The content is as tall as the groups, and the groups stand from its top however tall the view is.
void clsWidget::layoutGroups() {
  auto& view = Child<engine::ScrollView>("bg.HeroInfoView");
  std::vector<engine::Node*> groups;
  double height = 0;
  for (int group = 1; group <= kGroups; ++group) {
    if (engine::Node* node = GetChildByPathF("bg.HeroInfoView.gd_{}", group)) {
      groups.push_back(node);
      height += node->GetSize().height;
    }
  }
  view.SetContentSize({view.GetSize().width, height});
  // Read back instead of using the sum, since the content may be taller than asked. Groups of 300,
  // 200 and 100 in a content of 800 stand at 500, 300 and 200, leaving the spare room below.
  double top = view.GetContentSize().height;
  for (engine::Node* group : groups) {
    top -= group->GetSize().height;
    group->SetPosition({0, top});
  }
  view.JumpToPercent(0);
}

std::shared_ptr<HERO_MAP_COMMON_BUTTON_WIDGET::clsWidget> clsWidget::GetSlotButton(int roleTypeId) const {
  const auto found = buttons_.find(roleTypeId);
  return found == buttons_.end() ? nullptr : found->second;
}

std::shared_ptr<clsWidget> Create(SUMMON_TAB_MAP::clsSummonTabMap& parent, std::string layout) {
  return New<clsWidget>(parent, std::move(layout));
}

}  // namespace tormelix::HERO_MAP_COMMON_WIDGET
