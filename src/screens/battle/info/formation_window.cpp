/*
 * Draws a team on its two floors and derives from it the formation buttons and the lit cells.
 * ShowTeam stores the role map and builds one table per floor; ListFormations and HighlightRelated
 * both read that state, so it has to run before them. Derived windows supply the layout and the
 * name of the information panel.
 */
#include "screens/battle/info/formation_window.h"

#include <algorithm>

#include "content/formation.h"
#include "engine/widgets/scroll_view.h"
#include "screens/battle/info/zhenlie_button.h"
#include "screens/common/change_head_window.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/role_grid_table.h"

namespace tormelix::ZHENLIE_WINDOW {
namespace {

constexpr std::string_view kFloors = GUIDE_TARGETS::TeamWindow::kFloors;
// Stands in when a portrait is asked for without a head id.
constexpr int kStrangersHeadId = 1;

}  // namespace

clsFormationWindow::clsFormationWindow(std::string jsonPath, std::string_view infoPanel)
    : clsWindowBase({.jsonPath = std::move(jsonPath), .AutoClose = true}), infoPanel_(infoPanel) {}

void clsFormationWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetCloseBtnPath("panel.btn_close");
}

void clsFormationWindow::OnRelease() {
  clsWindowBase::OnRelease();
  tables_.clear();
}

void clsFormationWindow::ShowTeam(RoleMap roleMap, Camp camp) {
  roleMap_ = std::move(roleMap);
  // The old floors go first, so that a second call replaces the team instead of stacking another
  // on top.
  RemoveChildByPath(kFloors);
  const auto floors =
      AddChildByPath(kFloors, New<clsUIBase>(clsUIBase::OCI{.jsonPath = "publish/ui_fight_info_floors.json"}));
  for (const Floor floor : {Floor::FLOOR_AIR, Floor::FLOOR_GROUND}) {
    const auto table = tables_[floor] = ROLE_GRID_TABLE::Create(floor, camp);
    floors->AddChildByPath(floor == Floor::FLOOR_AIR ? "air.table" : "ground.table", table);
    if (camp == CONST::CAMP_ATTACK) {
      // Attackers are reduced to their type ids here, while defenders go to the table as whole
      // roles.
      table->LoadDataByRoleIdMap(ROLE_GRID_TABLE::GetRoleTypeIdMapByRoleMap(roleMap_));
    } else {
      table->LoadDataByRoleMap(roleMap_);
    }
  }
}

void clsFormationWindow::ListFormations(Listing listing) {
  const std::map<int, ZHENLIE::ZhenlieStatus> statuses = ZHENLIE::GetStatusAll(roleMap_);
  std::vector<int> listed, inactive;
  // The two groups are sorted apart because their orders are opposite. If 2 and 5 are active and 7
  // is not, ActiveOnly lists 2 and 5 in the order of CompareDesc, and All puts 7 after them.
  for (const auto& [id, status] : statuses) (ZHENLIE::IsStatusActivated(status) ? listed : inactive).push_back(id);
  std::ranges::sort(listed, ZHENLIE::CompareDesc);
  std::ranges::sort(inactive, ZHENLIE::CompareAsc);
  if (listing == Listing::All) listed.insert(listed.end(), inactive.begin(), inactive.end());

  const std::string path = InfoPath("zhenlie_list");
  RemoveChildByPath(path);
  for (const int id : listed) {
    AddChildByPath(path, New<clsZhenlieButton>({.ZhenlieTypeId = id,
                                                .Status = statuses.at(id),
                                                .Container = Child(InfoPath("zhenlie_desc_panel")),
                                                .Window = *this}));
  }
  auto& list = Child<engine::ScrollView>(path);
  // Measured only now, since the content's height depends on the buttons just added. A list that
  // fits its frame stays still.
  list.SetScrollable(list.GetContentSize().height > list.GetSize().height);
  SetVisible(InfoPath("zhenlie_none"), listed.empty());
}

void clsFormationWindow::HighlightRelated(int zhenlieId, bool on) {
  // The index counts over the whole grid, so it is split into a floor and a place on that floor.
  // The at() throws if that floor has no table, as before ShowTeam or after release.
  for (const auto& [index, role] : ZHENLIE::GetRelatedList(roleMap_, zhenlieId)) {
    const GRID::Cell cell = GRID::Cell::At(index);
    tables_.at(cell.floor)->HighlightIndex(cell.IndexOnFloor(), on);
  }
}

void clsFormationWindow::ShowPortrait(std::optional<int> headId) {
  const std::string path = InfoPath("head");
  RemoveChildByPath(path);
  const auto portrait =
      AddChildByPath(path, USER_CHANGEHEAD_WINDOW::CreatePhotoUnitWidget(headId.value_or(kStrangersHeadId)));
  const engine::Size frame = Child(path).GetSize();
  // Each axis is scaled by itself, so the portrait fills the frame exactly: one of 100 by 100 in a
  // frame of 80 by 60 is scaled by 0.8 and 0.6.
  portrait->GetCProto().SetScale(frame.width / portrait->GetSize().width, frame.height / portrait->GetSize().height);
}

}  // namespace tormelix::ZHENLIE_WINDOW
