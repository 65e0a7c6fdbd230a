/*
 * Lets the player fill numbered boxes from a list of skills, and hands the result to the set-up
 * screen. The constructor settles what is offered and what is already chosen, and Init builds the
 * list before it draws the boxes. A tap on a skill goes through selectSkill, boxFor and toggleBox,
 * which changes selectedMap_ and has updateBoxes redraw from it. OK slides the information out if
 * it is in, and confirm then passes selectedMap_ on and closes the picker.
 */
#include "screens/battle/setup/star_skill_panel.h"

#include <utility>

#include "battle/skill/skill.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "engine/action.h"
#include "engine/widgets/scroll_view.h"
#include "player/user.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "ui/scene.h"

namespace tormelix::STARSKILL_PANEL {
namespace {

namespace act = engine::act;

constexpr std::string_view kInfo = "set_bg.skill_info";
constexpr std::string_view kMain = "set_bg.select_skills";
constexpr std::string_view kList = GUIDE_TARGETS::StarSkillPicker::kList;
constexpr std::string_view kEmptyBoxImage = "publish/GUI/image.png";

constexpr engine::Size kRowSize{570, 200};
constexpr double kSlideSeconds = 0.5;
constexpr double kSlideRate = 5;

std::string boxPath(int box) { return fmt::format("{}.selected_bg.btn_skill{}", kMain, box); }

const SkillRow& rowOf(int skillId) { return *SKILL::GetInfoByType(skillId); }

}  // namespace

clsStarSkillPanel::clsStarSkillPanel(int skillId, int grade)
    : clsUIBase({.jsonPath = "publish/wnd_star_skill.json"}), skillId_(skillId), skillGrade_(grade) {}

void clsStarSkillPanel::Init() {
  clsUIBase::Init();
  SetImage("btn_set.skillbg.skill_icon", rowOf(skillId_).IconPath);
  SetLabelText("btn_set.skill_name", rowOf(skillId_).Name);
  SetLabelText("btn_set.skill_grade", "{}", skillGrade_);
}

void clsStarSkillGroupPanel::Add(std::shared_ptr<clsStarSkillPanel> entry) {
  // Slots count from 1, so the counter goes up before its use. The caller asks IsFull first.
  AddChildByPath(fmt::format("set_bg.btn_select_skills{}", ++count_), std::move(entry));
}

clsStarSkillConfigPanel::clsStarSkillConfigPanel(TEAM_PANEL::clsTeamConfigPanel& parent, Grades offered,
                                                 const TEAM_PANEL::StarSkillMap& selected)
    : clsUIBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::StarSkillPicker::kLayout)}),
      parentPanel_(Ref(&parent)),
      starSkillMap_(std::move(offered)) {
  // Comes before the choice is copied, so that a skill without a row is neither listed nor held in
  // a box. rowOf relies on this, as it dereferences the row unchecked.
  std::erase_if(starSkillMap_, [](const auto& entry) { return !SKILL::GetInfoByType(entry.first); });
  for (const auto& [box, skill] : selected) {
    // The grade is taken from the offer: skill 7 chosen at grade 2 but offered at 3 is held at 3.
    // A chosen skill that is not offered leaves its box empty.
    if (const auto found = starSkillMap_.find(skill.first); found != starSkillMap_.end()) selectedMap_[box] = *found;
  }
}

void clsStarSkillConfigPanel::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  // It goes with the scene when the set-up is closed under it.
  EnableNodeEvent(true);
  SetAutoRelease(true);
  config();
  listSkills();
  // Needs the entries that listSkills made, since it looks up the chosen ones in starSkillObjMap_.
  updateBoxes();
  SetVisible(kInfo, false);
  AddTo(SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI));
}

void clsStarSkillConfigPanel::OnRelease() {
  clsUIBase::OnRelease();
  starSkillObjMap_.clear();
  parentPanel_.reset();
}

void clsStarSkillConfigPanel::config() {
  SetBtnClickedCB(fmt::format("{}.selected_bg.btn_ok", kMain), [this] { onOk(); });
  for (int box = 1; box <= SKILL_NUM; ++box) {
    // Without a skill the toggle can only empty the box, so a tap on an empty one changes nothing.
    SetBtnClickedCB(boxPath(box), [this, box] { toggleBox(box, std::nullopt); });
  }
}

std::optional<engine::Rect> clsStarSkillConfigPanel::FindListEntry(std::string_view path) const {
  if (path != kList || starSkillObjMap_.empty()) return std::nullopt;
  // Both maps are sorted by skill id, so the first entry here is also the first slot of the first
  // row.
  const engine::Node& first = starSkillObjMap_.begin()->second->GetCProto();
  if (!first.IsShown()) return std::nullopt;
  return first.GetWorldBounds();
}

void clsStarSkillConfigPanel::listSkills() {
  std::shared_ptr<clsStarSkillGroupPanel> row;
  for (const auto& [skillId, grade] : starSkillMap_) {
    if (!row || row->IsFull()) row = AddChildByPath(kList, New<clsStarSkillGroupPanel>());
    const auto entry = starSkillObjMap_[skillId] = New<clsStarSkillPanel>(skillId, grade);
    entry->SetBtnClickedCB("btn_set", [this, skillId] { selectSkill(skillId); });
    row->Add(entry);
  }
  auto& list = Child<engine::ScrollView>(kList);
  const size_t rows = starSkillMap_.size() / GROUP_SIZE + 1;
  list.SetContentSize({kRowSize.width, kRowSize.height * static_cast<double>(rows)});
  list.JumpToPercent(0);
  SetVisible(fmt::format("{}.none", kMain), starSkillMap_.empty());
}

void clsStarSkillConfigPanel::selectSkill(int skillId) {
  // After OK, a new slide in would stop the slide out and with it the pending confirm, and the
  // picker would stay open.
  if (accepted_) return;
  showInfo(skillId);
  // With skill 7 in box 1, a tap on 7 empties that box, and a tap on 9 fills box 2. When the boxes
  // are full of other skills, a tap only shows the information.
  if (const std::optional<int> box = boxFor(skillId)) toggleBox(*box, skillId);
  if (!movedIn_) slideInfo(true);
}

void clsStarSkillConfigPanel::showInfo(int skillId) {
  const int grade = starSkillMap_.at(skillId);
  SetImage("set_bg.skill_info.skill_bg.skill_icon", rowOf(skillId).IconPath);
  SetLabelText("set_bg.skill_info.skill_name", rowOf(skillId).Name);
  SetLabelText("set_bg.skill_info.skill_grade", "{}", grade);
  SetLabelText("set_bg.skill_info.skill_text", SKILL::GetDesc(skillId, grade));
}

void clsStarSkillConfigPanel::slideInfo(bool in, std::function<void()> then) {
  // Set as the slide starts, so a second tap during the slide in changes the texts without
  // starting it over.
  movedIn_ = in;
  engine::Widget& info = Child(kInfo);
  // The layout sets the list right of the middle by half the information's width, where it stays: once the information
  // has slid in beside it the two stand in the middle together, and no skill moves away from under the finger. Nothing
  // here moves the list, since a picker opened again within a second is given the same tree.
  const engine::Vec2 list = Child(kMain).GetPosition();
  const engine::Vec2 outside{-info.GetSize().width, list.y};
  const engine::Vec2 beside{list.x - info.GetSize().width, list.y};
  // Only the way in has a fixed start. The way out begins wherever the panel is, even halfway in.
  if (in) info.SetPosition(outside);
  info.SetVisible(true);
  // Also drops the closing call of a slide that is still running, so two slides never pull at the
  // panel together.
  info.StopAllActions();
  // The guide hears of the slide once the panel is at rest, since its next step may point into it.
  const auto atRest = [this, then = std::move(then)] {
    HOOK::DoStep(GUIDE_STEP::SetStarSkill_7);
    if (then) then();
  };
  info.Run(act::Sequence(
      {act::MoveTo(kSlideSeconds, in ? beside : outside, act::EaseIn(kSlideRate)), act::Call(IfAlive(this, atRest))}));
}

// The box that holds the skill, or else the first empty one.
std::optional<int> clsStarSkillConfigPanel::boxFor(int skillId) const {
  // The whole map is searched before an empty box is considered, which keeps one skill out of two
  // boxes.
  for (const auto& [box, skill] : selectedMap_) {
    if (skill.first == skillId) return box;
  }
  for (int box = 1; box <= SKILL_NUM; ++box) {
    if (!selectedMap_.contains(box)) return box;
  }
  return std::nullopt;
}

void clsStarSkillConfigPanel::toggleBox(int box, std::optional<int> skillId) {
  // A filled box is emptied and the skill passed in is ignored; only a box that was already empty
  // takes it.
  if (!selectedMap_.erase(box) && skillId) selectedMap_[box] = {*skillId, starSkillMap_.at(*skillId)};
  updateBoxes();
}

void clsStarSkillConfigPanel::updateBoxes() {
  // Clears the marks first, because a skill just taken out of its box is not reached by the loop
  // below.
  for (const auto& [skillId, entry] : starSkillObjMap_) entry->SetChecked(false);
  for (int box = 1; box <= SKILL_NUM; ++box) {
    const auto held = selectedMap_.find(box);
    const SkillRow* skill = held == selectedMap_.end() ? nullptr : &rowOf(held->second.first);
    SetImage(boxPath(box) + ".skill_icon", skill ? skill->IconPath : kEmptyBoxImage);
    SetColor(boxPath(box) + ".skill_icon", skill ? engine::kWhite : engine::kBlack);
    SetLabelText(boxPath(box) + ".skill_name", skill ? skill->Name : "");
    if (skill) starSkillObjMap_.at(held->second.first)->SetChecked(true);
  }
}

void clsStarSkillConfigPanel::onOk() {
  // A second press during the slide out must not lead to a second confirm.
  if (std::exchange(accepted_, true)) return;
  if (movedIn_) {
    slideInfo(false, [this] { confirm(); });
  } else {
    confirm();
  }
  HOOK::DoStep(GUIDE_STEP::SetStarSkill_8);
}

void clsStarSkillConfigPanel::confirm() {
  // Comes before Release, since OnRelease lets go of the parent. If the set-up screen is already
  // gone, the choice is dropped.
  if (IsAlive(parentPanel_)) parentPanel_->UpdateStarSkillMap(selectedMap_);
  Release();
  RemoveFromParent();
}

void OpenStarSkillConfigPanel(TEAM_PANEL::clsTeamConfigPanel& parent, std::optional<Grades> offered,
                              const TEAM_PANEL::StarSkillMap& selected) {
  // An empty offer is still an offer: it shows the empty list, not the player's own skills.
  clsStarSkillConfigPanel::GetInstance(parent, offered ? *offered : USER::GetPlayer().GetStarSkillGrades(), selected);
}

std::shared_ptr<clsStarSkillConfigPanel> GetInstance() { return clsStarSkillConfigPanel::FindInstance(); }

}  // namespace tormelix::STARSKILL_PANEL
