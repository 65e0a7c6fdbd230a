/*
 * Builds the card of one unit type: a head panel filled from the role table and the player's own
 * unit, and a list whose content follows the selected tab. Selecting a tab creates a page, which
 * adds its row widgets to the window's list rather than to itself, so releasing the page must
 * empty that list. The window drops the old page before it builds the next. A row shows a tip
 * while one of its icons is held; the tip hangs in the running scene, and the row that made it
 * takes it down.
 */
#include "screens/summon/hero_map_window.h"

#include <algorithm>

#include "battle/fight/zhenlie.h"
#include "battle/skill/skill.h"
#include "content/tables/equipment_table.h"
#include "core/import.h"
#include "core/util.h"
#include "engine/director.h"
#include "player/item.h"
#include "player/role.h"
#include "player/user.h"
#include "screens/common/item_float_desc_widget.h"
#include "screens/common/item_grid.h"
#include "screens/summon/summon_camp_new_widget.h"
#include "ui/widget/tab.h"

namespace tormelix::HERO_MAP_ZHENLIE_LIST_WIDGET {

// The tip of a unit type that a formation needs, at the quality and star that it asks for.
class clsRoleTipPanel : public UI_BASE::clsUIBase {
 public:
  // An empty Quality or Star means that the formation sets no demand on it. Position is in world
  // coordinates, as the tip is added to the scene.
  struct OCI {
    int RoleId = 0;
    std::optional<int> Quality;
    std::optional<int> Star;
    engine::Vec2 Position;
  };

  explicit clsRoleTipPanel(OCI oci) : clsUIBase({.jsonPath = "publish/ui_fight_hero_tips.json"}), oci_(oci) {}

 private:
  // RoleId must have a row in the role table; the formation row builds a tip just for types whose
  // row it has found.
  void Init() override {
    clsUIBase::Init();
    const RoleRow& row = *ROLE::GetRoleData(oci_.RoleId);
    const QualityViewRow* view = oci_.Quality ? ROLE::GetQualityViewData(*oci_.Quality) : nullptr;
    SetLabelText("tips_panel.name", view && view->ExtraText ? row.Name + " " + *view->ExtraText : row.Name);
    // The colour is hexadecimal text, so "ff8000" becomes 0xff8000. The empty check matters
    // because std::stoul throws on an empty string.
    if (view && !view->ColorValue.empty()) {
      SetColor("tips_panel.name", UTIL::IntToC3b(std::stoul(view->ColorValue, nullptr, 16)));
    }
    const auto head = AddChildByPath("tips_panel.head_icon", SUMMON_CAMP_NEW_WIDGET::CreateSoldierInfoPanelEx(
                                                                 row.ThumbnailPath, oci_.Quality, oci_.Star));
    // Scales the head evenly to the slot's width: a slot 60 wide and a head 120 wide give 0.5.
    head->SetScale(Child("tips_panel.head_icon").GetSize().width / head->GetSize().width);
    for (const std::string_view part : {"grade", "grade_key", "combat", "combat_key"}) {
      SetVisible(fmt::format("tips_panel.{}", part), false);
    }
    // One star node is shown, not a run of them: a Star of 3 shows star_3 alone. An empty Star
    // equals no number, so all five are hidden.
    for (int star = 1; star <= 5; ++star) {
      SetVisible(fmt::format("tips_panel.star.star_{}", star), oci_.Star == star);
    }
    // The {:g} format drops trailing zeros: 3.0 reads "3" and 2.5 reads "2.5". A type without the
    // attribute reads 0.
    SetLabelText("tips_panel.cost", "{:g}", row.GetRawAttr(Attribute::Cost, {}).value_or(0));
    SetLabelText("tips_panel.volume", "{}x{}", row.InitCapacity.columns, row.InitCapacity.rows);
    SetLabelText("tips_panel.range", "{}", row.AttRange);
    SetLabelText("tips_panel.scope", row.LandAir);
    SetLabelText("tips_panel.desc", row.Desc);
    SetPosition(oci_.Position);
  }

  // The tip's parent is the scene, so releasing the tip has to detach it as well.
  void OnRelease() override {
    clsUIBase::OnRelease();
    RemoveFromParent();
  }

  OCI oci_;
};

// One formation that the unit takes part in: its name, bonus and the unit types that it needs.
class clsWidget : public UI_BASE::clsUIBase {
 public:
  explicit clsWidget(int zhenLieId)
      : clsUIBase({.jsonPath = "publish/ui_hero_map_zhenlie_list.json"}), id_(zhenLieId) {}

 private:
  void Init() override {
    clsUIBase::Init();
    const ZhenlieDetail& formation = *ZHENLIE::GetDetailInfoByType(id_);
    SetLabelText("panel.name", formation.Name);
    SetColor("panel.name", ZHENLIE::GetColorByLevel(formation.Level));
    SetLabelText("panel.desc", SKILL::GetDesc(formation.SkillId, 1));
    // The layout has three slots, so a fourth type would not be shown. The count is hidden first,
    // because both continues below leave the slot without a head and it must not show a stray
    // number.
    for (size_t i = 0; i < 3; ++i) {
      const std::string slot = fmt::format("panel.icon_{}", i + 1);
      SetVisible(slot + ".number", false);
      if (i >= formation.TypeAmount.size()) continue;
      const auto [typeId, amount] = formation.TypeAmount[i];
      const RoleRow* row = ROLE::GetRoleData(typeId);
      if (!row) continue;
      std::optional<int> quality, star;
      // Limits are keyed by unit type, then by attribute. A type or attribute that is absent
      // leaves the optional empty, which is passed on as no demand.
      if (const auto limit = formation.AttributeLimit.find(typeId); limit != formation.AttributeLimit.end()) {
        if (const auto q = limit->second.find(Attribute::Quality); q != limit->second.end()) quality = int(q->second);
        if (const auto s = limit->second.find(Attribute::Star); s != limit->second.end()) star = int(s->second);
      }
      // The head gets the star only together with a quality, while the tip below gets the star
      // even when the quality is empty.
      const auto head = AddChildByPath(slot, SUMMON_CAMP_NEW_WIDGET::CreateSoldierInfoPanelEx(
                                                 row->ThumbnailPath, quality, quality && star ? star : std::nullopt));
      head->SetScale(Child(slot).GetSize().width / head->GetSize().width);
      SetVisible(slot + ".number", true);
      SetLabelText(slot + ".number", "x{}", amount);
      Child(slot).SetTouchable(true);
      SetHoldCb(
          slot,
          [this, slot, typeId, quality, star] {
            // Drops a tip left from an earlier hold, so that the row never has two in the scene.
            // The position is worked out at this moment, since the row may have moved within the
            // list.
            ReleaseAndReset(tip_);
            const engine::Node& node = Child<engine::Node>(slot);
            tip_ = New<clsRoleTipPanel>(
                clsRoleTipPanel::OCI{typeId, quality, star, node.ToWorld({node.GetSize().width, 0})});
            tip_->AddTo(SCENE::GetRunningScene()->GetCProto(), 9999);
          },
          [this] { ReleaseAndReset(tip_); });
    }
  }

  // The tip is not a child of this row, so it would stay on the screen if the row went away during
  // a hold.
  void OnRelease() override {
    ReleaseAndReset(tip_);
    clsUIBase::OnRelease();
  }

  int id_;
  std::shared_ptr<clsRoleTipPanel> tip_;
};

}  // namespace tormelix::HERO_MAP_ZHENLIE_LIST_WIDGET

namespace tormelix::HERO_MAP_EQUIP_LIST_WIDGET {

// The equipment of one quality, and the level that it calls for.
class clsWidget : public UI_BASE::clsUIBase {
 public:
  clsWidget(int qualityLv, int levelRequire, std::vector<int> equipIdArray)
      : clsUIBase({.jsonPath = "publish/ui_hero_map_equip_list.json"}),
        quality_(qualityLv),
        level_(levelRequire),
        items_(std::move(equipIdArray)) {}

 private:
  void Init() override {
    clsUIBase::Init();
    SetLabelText("panel.equip_quality", ROLE::GetQualityFullText(quality_));
    if (const QualityViewRow* view = ROLE::GetQualityViewData(quality_); view && !view->ColorValue.empty()) {
      SetColor("panel.equip_quality", UTIL::IntToC3b(std::stoul(view->ColorValue, nullptr, 16)));
    }
    SetLabelText("panel.grade", "{}", level_);
    for (size_t i = 0; i < items_.size(); ++i) {
      const std::string slot = fmt::format("panel.item{}", i + 1);
      // Slots are numbered from 1 and the first missing one ends the loop, so items beyond the
      // layout's slots are not shown. An item with no table row leaves its slot blank and the
      // later ones keep their places: the third item still goes to item3.
      if (!GetChildByPath(slot)) break;
      const ItemRow* item = ITEM::GetItemDatas().Find(items_[i]);
      if (!item) continue;
      const engine::Size size = Child(slot).GetSize();
      AddChildByPath(slot, New<ITEM_WINDOW::clsItemGrid>(ITEM_WINDOW::clsItemGrid::OCI{.ItemIcon = item->Icon,
                                                                                       .ItemQuality = item->Quality,
                                                                                       .itemType = item->Type,
                                                                                       .typeId = items_[i],
                                                                                       .width = size.width,
                                                                                       .height = size.height}));
      Child(slot).SetTouchable(true);
      SetHoldCb(
          slot,
          [this, slot, id = items_[i]] {
            ReleaseAndReset(tip_);
            // An item that the player does not have is described with an amount of 0.
            const auto held = USER::GetPlayer().FindItem(id);
            tip_ = ITEM_FLOAT_DESC_WIDGET::CreateFloatDescWidgetByItemType(id, held ? held->GetAmount() : 0);
            const engine::Node& node = Child<engine::Node>(slot);
            const engine::Vec2 top = node.ToWorld({node.GetSize().width / 2, node.GetSize().height});
            // Centres the tip over the slot's top edge: a slot centre at x 300 and a tip 200 wide
            // put the tip at x 200.
            tip_->SetPosition({top.x - tip_->GetSize().width / 2, top.y});
            tip_->AddTo(SCENE::GetRunningScene()->GetCProto(), 9999);
          },
          [this] { ReleaseAndReset(tip_); });
    }
  }

  void OnRelease() override {
    ReleaseAndReset(tip_);
    clsUIBase::OnRelease();
  }

  int quality_;
  int level_;
  std::vector<int> items_;
  std::shared_ptr<ITEM_FLOAT_DESC_WIDGET::clsFloatDescWidget> tip_;
};

}  // namespace tormelix::HERO_MAP_EQUIP_LIST_WIDGET

namespace tormelix::HERO_MAP_WINDOW {

clsWindow::clsWindow(int roleTypeId, std::vector<int> roleTypeList)
    : clsWindowBase({.jsonPath = "publish/ui_hero_map.json", .OpenType = WINDOW_BASE::OPEN_SCALE, .AutoClose = true}),
      roleTypeId_(roleTypeId),
      roleTypeList_(std::move(roleTypeList)) {}

// The listeners must be in place before the first tab is selected, because its activation is what
// builds the first page. Both tabs share page_, so the old tab's inactive event has to come before
// the new tab's active event, or it would release the new page.
void clsWindow::Init() {
  clsWindowBase::Init();
  SetCloseBtnPath("hero_panel.btn_close");
  fill();
  controller_ = TAB::CreateController();
  const auto tactic = TAB::CreateTab(*controller_, Child("hero_panel.checkbtn_zhenlie"), nullptr, "tactic");
  const auto equip = TAB::CreateTab(*controller_, Child("hero_panel.checkbtn_equip"), nullptr, "equip");
  AddEventListener(*tactic, TAB::EVENT_AFTER_ACTIVE, [this] { showPage(true); });
  AddEventListener(*equip, TAB::EVENT_AFTER_ACTIVE, [this] { showPage(false); });
  AddEventListener(*tactic, TAB::EVENT_AFTER_INACTIVE, [this] { ReleaseAndReset(page_); });
  AddEventListener(*equip, TAB::EVENT_AFTER_INACTIVE, [this] { ReleaseAndReset(page_); });
  controller_->SelectTabByName("tactic");
}

// The page goes before the base class is released, as its own release still asks the window
// whether the list can be emptied.
void clsWindow::OnRelease() {
  ReleaseAndReset(controller_);
  ReleaseAndReset(page_);
  clsWindowBase::OnRelease();
}

// The table row must exist, but role is null for a unit that the player does not own. The name
// then carries a "not unlocked" suffix and the level is blank.
void clsWindow::fill() {
  const RoleRow& row = *ROLE::GetRoleData(roleTypeId_);
  const auto role = USER::GetPlayer().FindRole(roleTypeId_);
  // Clears the slot first, so that filling again would replace the head and not stack a second
  // one.
  RemoveChildByPath("hero_panel.role_panel.head_icon");
  const auto head = AddChildByPath("hero_panel.role_panel.head_icon",
                                   SUMMON_CAMP_NEW_WIDGET::CreateSoldierInfoPanel(row, role.get()));
  head->SetScale(Child("hero_panel.role_panel.head_icon").GetSize().width / head->GetSize().width);
  SetLabelText("hero_panel.role_panel.name", role ? row.Name : row.Name + "[未解锁]");
  SetLabelText("hero_panel.role_panel.level", role ? fmt::format("Lv.{}", role->GetLevel()) : std::string());
  SetLabelText("hero_panel.role_panel.desc", row.Desc);
}

void clsWindow::showPage(bool formations) {
  SetVisible("hero_panel.info_panel.title_zhenlie", formations);
  SetVisible("hero_panel.info_panel.title_equip", !formations);
  // The old page must go before the new one is created. Both use the same list and a page's
  // release empties it, so a plain assignment would build the new rows and then remove them.
  ReleaseAndReset(page_);
  if (formations) {
    page_ = HERO_MAP_ZHENLIE_TAB::Create(*this);
  } else {
    page_ = HERO_MAP_EQUIP_TAB::Create(*this);
  }
}

std::shared_ptr<clsWindow> Create(int roleTypeId, std::vector<int> roleTypeList) {
  return WINDOW_BASE::Create<clsWindow>(roleTypeId, std::move(roleTypeList));
}

std::shared_ptr<clsWindow> Open(int roleTypeId, std::vector<int> roleTypeList) {
  return WINDOW_BASE::Open<clsWindow>(roleTypeId, std::move(roleTypeList));
}

void clsTabPage::OnRelease() {
  // The rows belong to the window's list, so they are removed there, unless the window is already
  // released.
  if (!parent_.IsReleased()) parent_.RemoveChildByPath(kList);
  clsUIBase::OnRelease();
}

}  // namespace tormelix::HERO_MAP_WINDOW

namespace tormelix::HERO_MAP_ZHENLIE_TAB {

void clsTab::Init() {
  clsTabPage::Init();
  std::vector<int> formations = ZHENLIE::GetZhenLieIdList(parent_.GetRoleTypeId());
  // Sorting gives the rows a fixed order by id: ids 7 and 3 become 3 with order 1 and 7 with order
  // 2.
  std::ranges::sort(formations);
  int order = 0;
  for (const int formation : formations) {
    ++order;
    parent_.AddChildByPath(HERO_MAP_WINDOW::kList, New<HERO_MAP_ZHENLIE_LIST_WIDGET::clsWidget>(formation), order,
                           order);
  }
}

std::shared_ptr<clsTab> Create(HERO_MAP_WINDOW::clsWindow& parent) { return New<clsTab>(parent); }

}  // namespace tormelix::HERO_MAP_ZHENLIE_TAB

namespace tormelix::HERO_MAP_EQUIP_TAB {
namespace {

// An id with no equipment row is taken to be an item id already and is returned unchanged.
int itemOfEquipment(int equipmentId) {
  const EquipmentRow* row = GImport<EquipmentTable>().Equipment.Find(equipmentId);
  return row ? row->SourceItem : equipmentId;
}

}  // namespace

// A quality's equipment calls for the highest use level among the items of the quality below it.
void clsTab::Init() {
  clsTabPage::Init();
  const RoleRow& row = *ROLE::GetRoleData(parent_.GetRoleTypeId());
  // Relies on the qualities coming in ascending order. If the highest use levels of qualities 1, 2
  // and 3 are 5, 12 and 20, the rows show 1, 5 and 12.
  int previousLevel = 1;
  for (const auto& [quality, slots] : row.EquipmentInfo) {
    std::vector<int> items;
    int level = 1;
    for (const auto& [slot, equipment] : slots) {
      const int item = itemOfEquipment(equipment);
      items.push_back(item);
      // An item without a row stays in the list but does not affect the level. A quality with no
      // known item counts as level 1.
      if (const ItemRow* itemRow = ITEM::GetItemDatas().Find(item)) level = std::max(level, itemRow->UseLevel);
    }
    const int shown = quality == 1 ? 1 : previousLevel;
    previousLevel = level;
    // Counting down from 12 puts higher qualities first: quality 5 gets 7 and quality 1 gets 11.
    parent_.AddChildByPath(HERO_MAP_WINDOW::kList,
                           New<HERO_MAP_EQUIP_LIST_WIDGET::clsWidget>(quality, shown, std::move(items)), 12 - quality,
                           12 - quality);
  }
}

std::shared_ptr<clsTab> Create(HERO_MAP_WINDOW::clsWindow& parent) { return New<clsTab>(parent); }

}  // namespace tormelix::HERO_MAP_EQUIP_TAB
