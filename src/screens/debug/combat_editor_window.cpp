/*
 * Runs the debug window in which a battle team is put together: a role from the list or a stored
 * team fills the fields, saving the fields puts a record into team_, and a click on a grid in
 * paste mode places that record in a cell. There are two stages of saving: setNpcSaved moves the
 * fields into memory, and saveTeam writes team_ to disk, with isTeamSaved_ and the "*" captions
 * tracking the second. The widgets' text is the working copy of the NPC being edited, so code that
 * fills it calls resetEditorStatus afterwards to take new references and set the marks. The
 * current mode decides whether fields can be typed in and what a click on a cell or an NPC does.
 */
#include "screens/debug/combat_editor_window.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>

#if defined(__APPLE__)
#include <spawn.h>
#include <sys/wait.h>
#endif

#include "base/disk.h"
#include "base/text.h"
#include "battle/skill/skill.h"
#include "content/battle_array.h"
#include "content/formation.h"
#include "content/rules/battle_role.h"
#include "content/tables/skill_table.h"
#include "content/tables/team_table.h"
#include "core/file.h"
#include "core/global.h"
#include "core/import.h"
#include "core/log.h"
#include "core/runtime.h"
#include "core/settings.h"
#include "core/traceback.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "player/npc.h"
#include "screens/battle/info/zhenlie_window.h"
#include "screens/common/features.h"
#include "screens/common/hero_window.h"
#include "screens/common/input_menu.h"
#include "screens/debug/debug_role_grid_table.h"
#include "screens/debug/debug_ui.h"
#include "ui/scene.h"
#include "ui/shader.h"
#include "ui/widget/tab.h"
#include "ui/window/msg_box.h"

namespace tormelix::COMBAT_EDITOR_WINDOW {
namespace {

using COMBAT_EDITOR_TEAM::EditorTeam;

constexpr engine::Color NORMAL_COLOR{255, 255, 255};
constexpr engine::Color GRAY_COLOR{100, 100, 100};
constexpr engine::Color RED_COLOR{255, 0, 0};
constexpr engine::Color BTN_FONT_COLOR{0, 255, 0};

// Most widget paths of the editor lie below this one; info("hue") gives "panel.info_panel.hue".
constexpr std::string_view kInfo = "panel.info_panel.";
constexpr double kNpcScale = 0.54;
// The highest level of a star skill: a higher number is painted red while typing and cut to this
// one by saveTeam.
constexpr int kLevelTop = 100;

// Where the prompt line rests: taken at the first jumping prompt, and kept for every later window.
struct State {
  std::optional<engine::Vec2> PROMPT_POS;
};
// Held per module and not per window, so that the resting place outlives the window that measured
// it.
State& state() { return ModuleState<State>(); }

std::string info(std::string_view child) { return fmt::format("{}{}", kInfo, child); }

// Marks a caption with a final "*", or takes it away.
void setLabelChanged(engine::Widget& label, bool changed) {
  std::string text = label.GetText();
  // The check for a star already there makes repeated calls harmless; without it each keystroke
  // would add another.
  if (changed && !text.ends_with('*')) label.SetText(text + "*");
  if (!changed && text.ends_with('*')) label.SetText(text.substr(0, text.size() - 1));
}

std::optional<double> numberIn(const std::string& text) { return ParseNumber(Strip(text)); }

// Applies a record's colour, and its hue on request, to one icon. Only widgets take the colour,
// while the hue shader goes on whatever node is given. An absent colour counts as white and an
// absent hue as 0.
void tint(engine::Node& node, const NpcData& record, bool withHue) {
  const std::array<int, 3> color = record.Color.value_or(std::array<int, 3>{255, 255, 255});
  if (auto* widget = dynamic_cast<engine::Widget*>(&node)) {
    widget->SetImageTint(
        engine::Color{static_cast<uint8_t>(color[0]), static_cast<uint8_t>(color[1]), static_cast<uint8_t>(color[2])});
  }
  if (!withHue) return;
  const double hue = record.Hue.value_or(0);
  // The hue is part of the name asked for, so icons with different hues do not ask for the same
  // program and overwrite each other's "param".
  const SHADER::Program program = SHADER::GetShaderByType(SHADER::TYPE_WARRIOR, fmt::format("shader#hue${}#", hue));
  SHADER::SetUniform(program, "param", {0, static_cast<float>(hue), 0, 0});
  node.SetShader(program);
}

// Answers null for an id that the role table lacks; callers that dereference the result at once
// rely on an id taken from the table or checked before.
const RoleRow* roleOf(int roleId) { return GImport<RoleTable>().Role.Find(roleId); }

// Starts the system's file browser with its arguments, without a command interpreter in between. Only a desktop that
// has one of the two browsers starts anything.
void OpenInFileBrowser(const std::vector<std::string>& command) {
#if defined(__APPLE__)
  std::vector<char*> arguments;
  // These pointers borrow the text of command, which must stay unchanged until the spawn has
  // returned. The cast is there because the argument array is declared with non-const characters.
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  // The spawn call finds the end of the arguments by this null.
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), nullptr) == 0) {
    waitpid(child, nullptr, WNOHANG);
  }
#else
  (void)command;
#endif
}

}  // namespace

clsWindow::clsWindow() : clsWindowBase({.jsonPath = "publish/ui_debug_combat_editor.json"}) {}

// The order matters: fields_ must be filled before SetModeType and resetEditorStatus walk through
// it, and the default texts must be in the widgets before resetEditorStatus takes them as
// references.
void clsWindow::Init() {
  clsWindowBase::Init();
  // The editor is made for a 1240 by 700 screen; a smaller one shows it smaller.
  const engine::Size screen = GetCProto().GetSize();
  // The tighter side decides and 1.0 forbids enlarging: a screen of 632 by 712 gives min(1, 0.5,
  // 1) = 0.5.
  Child<engine::Node>("panel").SetScale(std::min({1.0, screen.width / 1264, screen.height / 712}));

  using COMBAT_EDITOR_TEAM::NpcField;
  // Ties each field to the caption that shows its mark and to the rule that checks it. The three
  // colour fields name the same caption, which onFieldEvent takes into account.
  fields_ = {
      {.path = info("quality.edit"), .caption = info("quality"), .rule = NpcField::Quality},
      {.path = info("level.edit"), .caption = info("level"), .rule = NpcField::Level},
      {.path = info("star.edit"), .caption = info("star"), .rule = NpcField::Star},
      {.path = info("scale.edit"), .caption = info("scale"), .rule = NpcField::Scale},
      {.path = info("colour.edit1"), .caption = info("colour"), .rule = NpcField::Color},
      {.path = info("colour.edit2"), .caption = info("colour"), .rule = NpcField::Color},
      {.path = info("colour.edit3"), .caption = info("colour"), .rule = NpcField::Color},
      {.path = info("hue.edit"), .caption = info("hue"), .rule = NpcField::Hue},
  };
  for (int row = 1; row <= MAX_SKILL_COUNT; ++row) {
    fields_.push_back({.path = info(fmt::format("skill.skill{}.edit", row)),
                       .caption = info(fmt::format("skill.skill{}", row)),
                       .rule = NpcField::SkillGrade});
  }

  // Skill rows stay hidden until setEditingNpcData has a skill to show in them.
  for (int row = 1; row <= MAX_SKILL_COUNT; ++row) SetVisible(info(fmt::format("skill.skill{}", row)), false);
  SetCurTeamName("");
  setPrompt("初始化状态");
  initRoleList();
  const auto makeGrid = [this](Floor floor, std::string_view holder) {
    auto grid = DEBUG_ROLE_GRID_TABLE::Create({.Type = floor, .Camp = CONST::CAMP_DEFEND});
    // The floor is bound here because a cell's own index does not tell ground from air;
    // onGridClicked adds the offset.
    grid->SetGridClickable(
        true, [this, air = floor == Floor::FLOOR_AIR](engine::Widget& cell, int, int) { onGridClicked(cell, air); });
    return AddChildByPath(holder, grid);
  };
  groundGridTblObj_ = makeGrid(Floor::FLOOR_GROUND, "panel.lu.grid_table");
  airGridTblObj_ = makeGrid(Floor::FLOOR_AIR, "panel.kong.gridTable");
  SetBtnClickedCB(info("btn_paste"), [this] {
    // Entering paste mode may replace the fields with the copied NPC, so unsaved edits stop it.
    // The void() discards what CreateTips returns, so that the callback returns nothing.
    if (anyFieldChanged()) return MSG_BOX::CreateTips("请先保存npc修改！"), void();
    SetModeType(MODE_TYPE_PASTE);
  });
  SetBtnClickedCB(info("btn_edit"), [this] { SetModeType(MODE_TYPE_EDIT); });
  SetBtnClickedCB(info("btn_delete"), [this] { SetModeType(MODE_TYPE_DELETE); });
  SetModeType(MODE_TYPE_EDIT);
  initCtrlHotKey();
  setDefaultEditorValue();
  resetEditorStatus(false);
  SetBtnClickedCB(info("btn_copy"), [this] { copyEditingNpcData(); });
  for (int slot = 1; slot <= SKILL_CNT; ++slot) {
    SetBtnClickedCB(info(fmt::format("starskill.btn_skill{}", slot)), [this, slot] { onStarSkillSlot(slot); });
  }
  configTeamButtons();
  initNpcIdRoleId();
  updateUITeamFileList();
  // Nothing is edited until a role, a team or the edit button is chosen.
  setFieldsEditable(false);
}

void clsWindow::OnRelease() {
  // The listener's callback holds this window's pointer, so it has to be gone before the window
  // is.
  GetDirector().GetInput().RemoveKeyListener(keyListener_);
  ReleaseAndReset(raceTabs_);
  clsWindowBase::OnRelease();
}

// ---- The role list ----

void clsWindow::initRoleList() {
  raceTabs_ = TAB::CreateController();
  const std::pair<std::string_view, Race> tabs[] = {{"panel.fighter_slider.btn_hero", Race::CHAR_RACE_NIL},
                                                    {"panel.fighter_slider.btn_ren", Race::CHAR_RACE_RURADU},
                                                    {"panel.fighter_slider.btn_shen", Race::CHAR_RACE_RORAVED},
                                                    {"panel.fighter_slider.btn_chong", Race::CHAR_RACE_VIRA}};
  for (const auto& [path, race] : tabs) {
    const auto tab = TAB::CreateTab(*raceTabs_, Child(path), nullptr, std::string(path));
    // Selecting a tab refills the list through this listener, which has to be in place before
    // SelectTab below.
    AddEventListener(*tab, TAB::EVENT_AFTER_ACTIVE, [this, race] { fillRoleList(race); });
  }
  raceTabs_->SelectTab(*raceTabs_->GetTabs().front());
  // Fills the list for the first tab. A second fill would do no harm, as fillRoleList empties the
  // list first.
  fillRoleList(Race::CHAR_RACE_NIL);
}

void clsWindow::fillRoleList(Race race) {
  auto& list = Child<engine::ScrollView>("panel.fighter_slider.slider_bg");
  list.RemoveAllChildren();
  for (const auto& [roleId, role] : GImport<RoleTable>().Role) {
    // Heroes carry their race, so the tab without one also lists them.
    const bool listed =
        role.CharRace == race || (race == Race::CHAR_RACE_NIL && role.CharType == CharKind::CHAR_TYPE_HERO);
    if (!listed) continue;
    const auto button = GetDirector().Make<engine::Button>(role.ThumbnailPath);
    button->SetSize({96, 96});
    button->SetName(fmt::format("role_{}", roleId));
    button->SetTextStyle({.font = {.size = 30}, .outlineWidth = 2});
    button->SetTextColor(BTN_FONT_COLOR);
    button->SetText(std::to_string(roleId));
    // The id is copied into the callback, which runs long after this loop has ended.
    UI_BASE::SetBtnClickedCB(*button, [this, roleId = roleId] { onRoleClicked(roleId); });
    list.AddChild(button);
  }
  UI_BASE::RefreshScrollViewSize(list);
}

void clsWindow::onRoleClicked(int roleId) {
  // The new NPC belongs to a team, and one without a name cannot be saved, so a name comes first.
  if (curTeamName_.empty()) return setPrompt("先新建战队吧！", true);
  newNpcDataByRoleId(roleId);
}

// Starts an NPC of that role in the fields only. It enters team_ once setNpcSaved runs, and until
// then the marks set by resetEditorStatus(true) keep it from being copied or placed.
void clsWindow::newNpcDataByRoleId(int roleId) {
  NpcData record{.RoleId = roleId, .Color = std::array<int, 3>{255, 255, 255}, .Hue = 0, .Scale = 1};
  // Grades start at 1, since formatTeamData leaves out those below 1. The role comes from a button
  // of the list, so it is in the table.
  for (const int skill : roleOf(roleId)->SkillList) record.SkillGrades[skill] = 1;
  // Finding the id also drops the unplaced records from the team, so an NPC that was saved but
  // stands in no cell is gone after this.
  setEditingNpcData(record, COMBAT_EDITOR_TEAM::genNewNpcId(team_));
  resetEditorStatus(true);
  // Comes last because it paints the fields by their validity, which needs the new texts.
  SetModeType(MODE_TYPE_EDIT);
}

// ---- The NPC in the fields ----

void clsWindow::setEditingNpcData(const NpcData& record, std::optional<int> npcId) {
  const RoleRow& role = *roleOf(record.RoleId);
  SetLabelText(info("npcid.edit"), npcId ? std::to_string(*npcId) : "");
  SetLabelText(info("level.edit"), std::to_string(record.Level));
  SetLabelText(info("quality.edit"), std::to_string(record.Quality));
  SetLabelText(info("star.edit"), std::to_string(record.Star));
  SetLabelText(info("scale.edit"), NumberText(record.Scale.value_or(1)));
  SetLabelText(info("roleid.roleid"), std::to_string(record.RoleId));
  SetLabelText(info("hue.edit"), NumberText(record.Hue.value_or(0)));
  SetLabelText(info("volume.text"), "{}x{}", role.InitCapacity.columns, role.InitCapacity.rows);
  SetLabelText(info("name"), role.Name);

  auto& holder = Child<engine::Node>(info("headicon"));
  holder.RemoveAllChildren();
  const auto head = GetDirector().Make<engine::Button>(role.IconPath);
  head->SetName("head");
  // Our icons are drawn smaller than the editor's scale was made for, so the head fills its holder instead.
  head->SetScale(holder.GetSize().width / std::max(1.0, head->GetSize().width));
  head->SetAnchor({0, 1});
  head->SetPosition(0, holder.GetSize().height);
  // Reads the fields at the moment of the click, so the stat window shows edits that have not been
  // saved. Nothing opens while the fields do not make up a record.
  UI_BASE::SetBtnClickedCB(*head, [this] {
    const std::optional<NpcData> fields = getEditingNpcData();
    const std::optional<int> id = getEditingNpcId();
    if (!fields || !id) return;
    FEATURES::Open(ROLE_STAT_WINDOW::kRoleStat,
                   NPC::CreateNpcByInfoData(*fields, TEAM_DATA::GetNpcTypeId(curTeamName_, *id)));
  });
  holder.AddChild(head);

  size_t row = 0;
  for (const auto& [skill, grade] : record.SkillGrades) {
    // Skills beyond the rows of the panel are not shown, and getEditingNpcData, which reads the
    // rows, does not return them either.
    if (row >= MAX_SKILL_COUNT) break;
    const SkillRow* skillRow = SKILL::GetInfoByType(skill);
    SetLabelText(info(fmt::format("skill.skill{}.edit", row + 1)), std::to_string(grade));
    SetLabelText(info(fmt::format("skill.skill{}", row + 1)), skillRow ? skillRow->Name : std::to_string(skill));
    // The label shows only the skill's name; this array keeps the id under which getEditingNpcData
    // stores the grade again.
    skillRowId_[row] = skill;
    ++row;
  }
  for (size_t n = 0; n < MAX_SKILL_COUNT; ++n) {
    // Rows past the last skill keep their old text and id, so this flag is what stops them from
    // being read back as skills of the new NPC.
    skillRowEnabled_[n] = n < row;
    Child<engine::Node>(info(fmt::format("skill.skill{}", n + 1))).SetVisible(n < row);
  }
  const std::array<int, 3> color = record.Color.value_or(std::array<int, 3>{255, 255, 255});
  for (int n = 0; n < 3; ++n) SetLabelText(info(fmt::format("colour.edit{}", n + 1)), std::to_string(color[n]));
  // Needs the finished colour and hue texts, because the tint is read from the fields and not from
  // the record.
  retintHeadIcon();
}

// Builds a record from the texts and answers none when a required number is missing or the role is
// unknown. It does not check ranges: that is isFieldValid's part, so a value of the wrong size can
// still come out of here.
std::optional<NpcData> clsWindow::getEditingNpcData() const {
  const auto number = [this](std::string_view child) { return numberIn(GetLabelText(info(child))); };
  NpcData record;
  const auto level = number("level.edit"), quality = number("quality.edit"), star = number("star.edit");
  const auto roleId = number("roleid.roleid");
  const auto red = number("colour.edit1"), green = number("colour.edit2"), blue = number("colour.edit3");
  if (!level || !quality || !star || !roleId || !red || !green || !blue || !roleOf(static_cast<int>(*roleId))) {
    return std::nullopt;
  }
  record.Level = static_cast<int>(*level);
  record.Quality = static_cast<int>(*quality);
  record.Star = static_cast<int>(*star);
  record.RoleId = static_cast<int>(*roleId);
  // Scale and hue may be absent. The empty value is kept, and whoever shows it falls back to 1 and
  // 0.
  record.Scale = number("scale.edit");
  record.Hue = number("hue.edit");
  record.Color = std::array<int, 3>{static_cast<int>(*red), static_cast<int>(*green), static_cast<int>(*blue)};
  for (size_t row = 0; row < MAX_SKILL_COUNT; ++row) {
    if (!skillRowEnabled_[row] || !skillRowId_[row]) continue;
    const auto grade = number(fmt::format("skill.skill{}.edit", row + 1));
    if (!grade) return std::nullopt;
    // A grade of 2.9 is stored as 2.
    record.SkillGrades[skillRowId_[row]] = static_cast<int>(std::floor(*grade));
  }
  return record;
}

std::optional<int> clsWindow::getEditingNpcId() const {
  const std::optional<int64_t> id = ParseInt(Strip(GetLabelText(info("npcid.edit"))));
  // The text is read as a 64-bit number and answered only if it fits an int, so an oversized id
  // counts as none instead of wrapping to another NPC's.
  return id && std::in_range<int>(*id) ? std::optional<int>(static_cast<int>(*id)) : std::nullopt;
}

// Writes texts only. The references and marks still belong to the previous NPC until
// resetEditorStatus runs.
void clsWindow::setDefaultEditorValue() {
  for (const auto& [child, text] : {std::pair{"quality.edit", "1"},
                                    {"level.edit", "1"},
                                    {"star.edit", "1"},
                                    {"scale.edit", "1"},
                                    {"colour.edit1", "255"},
                                    {"colour.edit2", "255"},
                                    {"colour.edit3", "255"},
                                    {"hue.edit", "0"}}) {
    SetLabelText(info(child), text);
  }
  for (int row = 1; row <= MAX_SKILL_COUNT; ++row) SetLabelText(info(fmt::format("skill.skill{}.edit", row)), "0");
}

// Both numbers are given by the editor: the id comes from genNewNpcId and the role from the list.
// They are therefore grey and closed to typing, and empty text here means that no NPC is being
// edited.
void clsWindow::initNpcIdRoleId() {
  for (const std::string& path : {info("npcid.edit"), info("roleid.roleid")}) {
    auto& field = Child(path);
    field.SetText("");
    field.SetColor(GRAY_COLOR);
    field.SetTouchable(false);
  }
}

// Makes the present texts the new starting point for telling changes. With forceMarked each field
// counts as changed from the start, as for a new or pasted NPC that the team does not hold yet.
void clsWindow::resetEditorStatus(bool forceMarked) {
  SetBtnClickedCB(info("btn_save"), [this] { setNpcSaved(); });
  for (size_t n = 0; n < fields_.size(); ++n) {
    EditField& field = fields_[n];
    auto& widget = Child<engine::TextField>(field.path);
    field.changed = forceMarked;
    setLabelChanged(Child(field.caption), forceMarked);
    field.reference = widget.GetText();
    // The handler keeps the index and looks the field up when it runs, so it sees the current
    // reference.
    widget.SetEventHandler([this, n](engine::TextField&, engine::TextFieldEvent event) { onFieldEvent(n, event); });
    // In the other modes setFieldsEditable has greyed the fields, and painting them here would
    // make them look open for typing.
    if (modeType_ == MODE_TYPE_EDIT) colourField(field);
  }
  resetStarSkillLevels();
  updateSaveButton();
}

// Text that is no number is as invalid as a number outside the rule. Level "0" fails, "1" passes,
// and empty text fails.
bool clsWindow::isFieldValid(const EditField& field) const {
  const std::optional<double> value = numberIn(GetLabelText(field.path));
  return value && COMBAT_EDITOR_TEAM::IsValidField(field.rule, *value);
}

bool clsWindow::anyFieldChanged() const {
  return std::ranges::any_of(fields_, [](const EditField& field) { return field.changed; });
}

void clsWindow::colourField(const EditField& field) {
  Child(field.path).SetColor(isFieldValid(field) ? NORMAL_COLOR : RED_COLOR);
}

// Text events compare with the reference, so typing the old text back clears the field's own mark.
// The team's unsaved mark is not taken back in that case.
void clsWindow::onFieldEvent(size_t n, const engine::TextFieldEvent& event) {
  EditField& field = fields_[n];
  using Kind = engine::TextFieldEvent::Kind;
  if (event.kind == Kind::Inserted || event.kind == Kind::Deleted) {
    field.changed = GetLabelText(field.path) != field.reference;
    // A caption shared by the three colour fields is marked while any of them differs.
    const bool captionChanged = std::ranges::any_of(
        fields_, [&](const EditField& other) { return other.caption == field.caption && other.changed; });
    setLabelChanged(Child(field.caption), captionChanged);
    colourField(field);
  }
  updateSaveButton();
  if (anyFieldChanged()) SetIsTeamSaved(false);
  if (field.path.find("colour") != std::string::npos || field.path.find("hue") != std::string::npos) {
    retintHeadIcon();
  }
  // While a half-typed value is invalid the last combat number stays on show; entering or leaving
  // the field computes it anew, which gives 0 if a field is still invalid.
  if (isFieldValid(field) || event.kind == Kind::Attached || event.kind == Kind::Detached) updateNpcCombatText();
}

void clsWindow::setFieldsEditable(bool editable) {
  for (const EditField& field : fields_) {
    auto& widget = Child<engine::TextField>(field.path);
    widget.SetTouchable(editable);
    // Making a field untouchable does not end typing that is under way, so the keyboard is let go
    // as well.
    if (!editable) widget.DetachKeyboard();
    widget.SetColor(editable ? NORMAL_COLOR : GRAY_COLOR);
  }
}

// One invalid field closes the button, which is what keeps out-of-range numbers from reaching
// setNpcSaved. The hidden skill rows are checked along with the rest, so they need valid text too.
void clsWindow::updateSaveButton() {
  const bool valid = std::ranges::all_of(fields_, [this](const EditField& field) { return isFieldValid(field); });
  auto& button = Child(info("btn_save"));
  button.SetTouchable(valid);
  button.SetColor(valid ? NORMAL_COLOR : GRAY_COLOR);
  setLabelChanged(Child(info("btn_save.Label_50")), anyFieldChanged());
}

// Moves the fields into team_ under the shown id, replacing the record that had it. The file on
// disk is left alone until saveTeam. An NPC that stands in several cells is changed in all of
// them, as the cells hold only its id.
void clsWindow::setNpcSaved() {
  const std::optional<NpcData> record = getEditingNpcData();
  const std::optional<int> npcId = getEditingNpcId();
  if (!record || !npcId) {
    setPrompt("未新建npc，保存失败。", true, "");
  } else {
    team_.NpcDataMap[*npcId] = *record;
    for (EditField& field : fields_) {
      field.changed = false;
      setLabelChanged(Child(field.caption), false);
    }
    // Runs after the marks are cleared, because its caption depends on anyFieldChanged.
    updateSaveButton();
    retintGridButtons(*npcId, *record, true);
    retintHeadIcon();
  }
  // Leads straight on to placing the NPC with clicks on the grids.
  SetModeType(MODE_TYPE_PASTE);
}

void clsWindow::copyEditingNpcData() {
  // The copy is read from the fields, so unsaved edits would give the pasteboard something that
  // the team does not hold.
  if (anyFieldChanged()) return setPrompt("先保存再复制好嘛", true);
  const std::optional<NpcData> record = getEditingNpcData();
  const std::optional<int> npcId = getEditingNpcId();
  if (!record || !npcId) return setPrompt("复制错误，无数据！", true);
  // The team's name is kept for the prompt text, and the board survives loading another team, so
  // an NPC can be carried from one team to the next.
  backPasteBoard_ = PasteBoard{*record, *npcId, curTeamName_};
  setPrompt("已复制", true, fmt::format("后台剪切板内容来自:{}({})", curTeamName_, *npcId));
}

// Turns the copied record into a new NPC in the fields, unsaved and with an id of its own. An
// empty board does nothing, which lets SetModeType call this on each entry into paste mode.
void clsWindow::paste() {
  if (!backPasteBoard_) return;
  const int npcId = COMBAT_EDITOR_TEAM::genNewNpcId(team_);
  setEditingNpcData(backPasteBoard_->record, npcId);
  resetEditorStatus(true);
  // Emptied only after the record has been shown, since the fields were filled from it. One copy
  // therefore gives one paste, and the next entry into paste mode leaves the fields alone.
  backPasteBoard_.reset();
  setPrompt(fmt::format("生成新的NpcId={}", npcId), true, "前切板已经清空!");
}

void clsWindow::SetModeType(int mode) {
  // The order must be that of the mode numbers, as the loop lights the button whose index equals
  // the mode.
  const std::string_view buttons[] = {"btn_paste", "btn_edit", "btn_delete"};
  for (int n = 0; n < MODE_TYPE_COUNT; ++n) {
    Child(info(buttons[n])).SetColor(n == mode ? NORMAL_COLOR : GRAY_COLOR);
  }
  modeType_ = mode;
  setFieldsEditable(mode == MODE_TYPE_EDIT);
  if (mode == MODE_TYPE_EDIT) {
    for (const EditField& field : fields_) colourField(field);
  }
  // Comes last, so that resetEditorStatus inside paste already sees the new mode and leaves the
  // fields grey.
  if (mode == MODE_TYPE_PASTE) paste();
}

void clsWindow::retintHeadIcon() {
  const std::optional<NpcData> record = getEditingNpcData();
  // While a colour is being typed it may be empty; the icon then keeps its last tint.
  if (!record) return;
  for (const engine::NodePtr& sprite : Child<engine::Node>(info("headicon")).GetChildren())
    tint(*sprite, *record, true);
}

// Finds the buttons through the cells, because one NPC may stand in several of them and each needs
// the new look.
void clsWindow::retintGridButtons(int npcId, const NpcData& record, bool withHue) {
  for (const auto& [cell, button] : btnMapInGridTable_) {
    if (team_.NpcIdTroopMap.contains(cell) && team_.NpcIdTroopMap.at(cell) == npcId) tint(*button, record, withHue);
  }
}

void clsWindow::updateNpcCombatText() {
  const std::optional<NpcData> record = getEditingNpcData();
  const std::optional<int> npcId = getEditingNpcId();
  int64_t combat = 0;
  // Range checks come before the battle role is built, so the combat formulas are not run on
  // numbers that the fields refuse. In each other case the text is 0.
  if (record && npcId && std::ranges::all_of(fields_, [this](const EditField& f) { return isFieldValid(f); })) {
    combat = MakeBattleRole(GetTables(), *record)->combat;
  }
  SetLabelText(info("combat_panel.combat"), std::to_string(combat));
}

// ---- Star skills ----

void clsWindow::resetStarSkillLevels() {
  for (int slot = 1; slot <= SKILL_CNT; ++slot) {
    auto& field = Child<engine::TextField>(info(fmt::format("starskill.btn_skill{}.edit", slot)));
    // A reset shows the levels that the team holds, so that the next save keeps them.
    const auto skill = team_.StarSkillMap.find(slot);
    field.SetText(std::to_string(skill == team_.StarSkillMap.end() ? 0 : skill->second.second));
    const std::string reference = field.GetText();
    field.SetColor(NORMAL_COLOR);
    field.SetEventHandler([this, reference](engine::TextField& field, engine::TextFieldEvent event) {
      using Kind = engine::TextFieldEvent::Kind;
      if (event.kind != Kind::Inserted && event.kind != Kind::Deleted) return;
      const std::optional<double> level = numberIn(field.GetText());
      // Only paints the field. An invalid level does not close the save button; saveTeam settles
      // it by cutting or removing.
      field.SetColor(level && *level >= 0 && *level <= kLevelTop ? NORMAL_COLOR : RED_COLOR);
      if (field.GetText() != reference) SetIsTeamSaved(false);
    });
  }
}

void clsWindow::onStarSkillSlot(int slot) {
  try {
    const auto list = STAR_SKILL_LIST_WINDOW::Open();
    const SkillTable& skills = GImport<SkillTable>();
    for (const auto& [skillId, star] : skills.StarSkill) {
      const SkillRow* row = skills.Skill.Find(skillId);
      // Star skills without a row in the skill table are left out, as there is no name or icon to
      // show for them.
      if (row) list->AddMsg(fmt::format("{}     {}", row->Name, row->Desc), skillId, row);
    }
    AddEventListener(*list, EVENT_CHOOSE_STAR_SKILL,
                     [this, slot](const STAR_SKILL_LIST_WINDOW::ChosenStarSkill& chosen) {
                       // The choice replaces what the slot held and starts at level 1, which keeps
                       // it in the team: saveTeam removes a slot whose level is 0.
                       team_.StarSkillMap[slot] = {chosen.SkillId, 1};
                       if (chosen.SkillInfo) starSkillViewSet(slot, 1, *chosen.SkillInfo);
                       // A new star skill is a change of the team.
                       SetIsTeamSaved(false);
                     });
  } catch (const std::exception& error) {
    // Failures end here and are reported, so that they do not leave the click handler.
    ExceptHook(error);
  }
}

void clsWindow::starSkillViewSet(int slot, int level, const SkillRow& skill) {
  SetImage(info(fmt::format("starskill.btn_skill{}.icon", slot)), skill.IconPath);
  SetLabelText(info(fmt::format("starskill.btn_skill{}.edit", slot)), std::to_string(level));
}

// ---- The grids ----

void clsWindow::onGridClicked(engine::Widget& cell, bool air) {
  if (modeType_ != MODE_TYPE_PASTE) return setPrompt("请在粘贴模式下使用", true);
  if (anyFieldChanged()) return setPrompt("先保存再粘贴", true);
  const std::optional<NpcData> record = getEditingNpcData();
  const std::optional<int> npcId = getEditingNpcId();
  // An id in the fields is not enough: the NPC must have been saved, because the cell refers to a
  // record of the team.
  if (!record || !npcId || !team_.NpcDataMap.contains(*npcId)) return setPrompt("无npc数据", true);
  // The two floors share one numbering, ground first: cell 3 of the ground grid stays 3, and cell
  // 3 of the air grid becomes 3 + kFloorCells.
  const int index = DEBUG_ROLE_GRID_TABLE::clsRoleGridTable::IndexOfCell(cell) + (air ? GRID::kFloorCells : 0);
  if (team_.NpcIdTroopMap.contains(index)) return setPrompt("该位置被占据", true);
  loadNpcDataToTeam(*npcId, team_.NpcDataMap.at(*npcId), index);
  SetIsTeamSaved(false);
}

// Enters the NPC in the placement and draws its button. The two maps must have the same cells, and
// a second button for a cell would leave the first on the grid, so the cell must be free and the
// role known when this is called.
void clsWindow::loadNpcDataToTeam(int npcId, const NpcData& record, int cell) {
  const bool air = cell > GRID::kFloorCells;
  DEBUG_ROLE_GRID_TABLE::clsRoleGridTable& grid = air ? *airGridTblObj_ : *groundGridTblObj_;
  const auto [column, row] = DEBUG_ROLE_GRID_TABLE::IndexToGrid(cell, grid.GetCamp());
  team_.NpcIdTroopMap[cell] = npcId;
  const auto button = GetDirector().Make<engine::Button>(roleOf(record.RoleId)->IconPath);
  button->SetName(fmt::format("npc_{}", cell));
  button->SetScale(kNpcScale);
  button->SetAnchor({0, 1});
  // IndexToGrid answers column then row, while the position takes row then column, each one
  // higher.
  button->SetPosition(grid.GetLeftTopPosByRowCol(row + 1, column + 1));
  button->SetTextStyle({.font = {.size = 60}, .outlineWidth = 3});
  button->SetTextColor(BTN_FONT_COLOR);
  button->SetText(std::to_string(npcId));
  tint(*button, record, false);
  // The callback keeps the cell, not the NPC's id, as deleting concerns one cell of possibly
  // several.
  UI_BASE::SetBtnClickedCB(*button, [this, cell] { onNpcButton(cell); });
  grid.Child<engine::Node>("gridTable").AddChild(button, 5);
  btnMapInGridTable_[cell] = button;
}

void clsWindow::onNpcButton(int cell) {
  // A button exists only as long as its cell is in the placement, so at finds it. The id is
  // copied, because the entry may be erased just below.
  const int npcId = team_.NpcIdTroopMap.at(cell);
  if (modeType_ == MODE_TYPE_DELETE) {
    // The button, its map entry and the placement go together; if one stayed, a later click or
    // placement would meet a cell that is half there.
    btnMapInGridTable_.at(cell)->RemoveFromParent();
    btnMapInGridTable_.erase(cell);
    team_.NpcIdTroopMap.erase(cell);
    SetIsTeamSaved(false);
  }
  // After a deletion the record is still in the team, so the NPC is shown and can be placed
  // elsewhere, until genNewNpcId drops it for standing nowhere.
  if (const auto record = team_.NpcDataMap.find(npcId); record != team_.NpcDataMap.end()) {
    setEditingNpcData(record->second, npcId);
  }
}

// ---- The prompt line and the window's key ----

void clsWindow::setPrompt(const std::string& text, bool jump, std::optional<std::string> endText) {
  auto& line = Child(info("prompt"));
  const std::string previous = line.GetText();
  line.SetText(text);
  if (!jump) return;
  // Taken once, while the line is still at rest. Measuring at each jump could catch it in
  // mid-move, and it would sink a little further every time.
  if (!state().PROMPT_POS) state().PROMPT_POS = line.GetPosition();
  const engine::Vec2 rest = *state().PROMPT_POS;
  const std::string after = endText ? (endText->empty() ? "" : *endText) : previous;
  // Ends a jump that is still running, whose last step would otherwise overwrite the new text with
  // its own.
  line.StopAllActions();
  line.SetPosition(rest.x, rest.y - 20);
  line.Run(engine::act::Sequence({engine::act::MoveTo(0.1, rest), engine::act::Delay(0.3),
                                  engine::act::Call([this, after] { SetLabelText(info("prompt"), after); })}));
}

std::string clsWindow::getPromptMsg() const { return GetLabelText(info("prompt")); }

void clsWindow::initCtrlHotKey() {
  // Steps through the modes in a circle. Unsaved edits block only the step into paste mode, and
  // then the mode stays as it was.
  hotKeyFuncMap_['v'] = [this] {
    const int next = (modeType_ + 1) % MODE_TYPE_COUNT;
    if (next == MODE_TYPE_PASTE && anyFieldChanged()) return setPrompt("请先保存npc修改！", true);
    SetModeType(next);
  };
  keyListener_ = GetDirector().GetInput().AddKeyListener([this](engine::KeyEvent key) {
    // Acts when the key is let go, so holding it down does not race through the modes. Large codes
    // are dropped first, as tolower is defined only for values of an unsigned char and for EOF.
    if (key.pressed || key.code >= 255) return;
    const auto function = hotKeyFuncMap_.find(static_cast<char>(std::tolower(key.code)));
    if (function != hotKeyFuncMap_.end()) function->second();
  });
}

// ---- The team ----

void clsWindow::SetCurTeamName(std::string name) {
  curTeamName_ = std::move(name);
  SetLabelText("panel.title_bg.btn_opendir.filename", curTeamName_);
  setLabelChanged(Child("panel.title_bg.btn_opendir.filename"), !isTeamSaved_);
  auto& save = Child("panel.title_bg.btn_save");
  save.SetTouchable(!curTeamName_.empty());
  save.SetColor(curTeamName_.empty() ? GRAY_COLOR : NORMAL_COLOR);
}

// Keeps the flag and both captions together; setting the flag alone would leave the stars out of
// date.
void clsWindow::SetIsTeamSaved(bool saved) {
  isTeamSaved_ = saved;
  setLabelChanged(Child("panel.title_bg.btn_opendir.filename"), !saved);
  setLabelChanged(Child("panel.title_bg.btn_save.Label_50"), !saved);
}

void clsWindow::configTeamButtons() {
  SetBtnClickedCB("panel.title_bg.btn_opendir", [this] {
    if (!teamFileExists()) return MSG_BOX::CreateTips("文件不存在！\n"), void();
    openDir(COMBAT_EDITOR_TEAM::TeamFileOnDisk(curTeamName_));
  });
  SetBtnClickedCB("panel.title_bg.btn_save", [this] { saveTeam(); });
  SetBtnClickedCB("panel.title_bg.btn_new", [this] { newTeam(); });
  SetBtnClickedCB("panel.title_bg.btn_copy", [this] {
    // A saved team goes straight to the name prompt. Otherwise the question comes first, and its
    // answer arrives later, which is why it is bound to the window with IfAlive.
    if (isTeamSaved_) return copyTeam(curTeamName_);
    MSG_BOX::Ask("当前编辑未保存，确定新建？", IfAlive(this, [this] { copyTeam(curTeamName_); }));
  });
  SetBtnClickedCB("panel.title_bg.btn_derive", [this] { exportCSV(); });
  SetBtnClickedCB("panel.title_bg.btn_read", [this] { importCSV(); });
  SetBtnClickedCB("panel.directory_panel.btn_refresh", [this] { updateUITeamFileList(); });
  SetBtnClickedCB("panel.directory_panel.btn_open", [this] { loadTeam(); });
  SetBtnClickedCB("panel.fighter_slider.btn_zhenlie", [this] {
    // The battle roles are built from the stored team, so there must be a file before this window
    // can show anything.
    if (!teamFileExists()) return setPrompt("先保存战队数据！", true);
    ZHENLIE_WINDOW::Open(GetNpcObjMap());
  });
  SetBtnClickedCB("panel.btn_close", [this] { closeEditor(); });
}

// Empties the team but not its name. The buttons must leave the grids before their map is cleared,
// or nothing could find them any more, and the default texts must be in place before
// resetEditorStatus takes its references.
void clsWindow::resetAllData() {
  for (auto& [cell, button] : btnMapInGridTable_) button->RemoveFromParent();
  btnMapInGridTable_.clear();
  team_ = {};
  setDefaultEditorValue();
  resetEditorStatus(false);
  initNpcIdRoleId();
}

void clsWindow::updateUITeamFileList() {
  const std::string search = GetLabelText("panel.search");
  auto& list = Child<engine::ScrollView>("panel.directory_panel.bg.scrollview");
  list.RemoveAllChildren();
  std::vector<std::string> entries;
  std::error_code noFolder;
  // The error code makes a missing folder an empty list instead of an exception, as when no team
  // has been saved yet.
  for (const auto& entry : std::filesystem::directory_iterator(COMBAT_EDITOR_TEAM::TeamFolderOnDisk(), noFolder)) {
    entries.push_back(entry.path().filename().string());
  }
  // The directory is read in no particular order, so the names are sorted to keep the list steady.
  std::ranges::sort(entries);
  for (const std::string& entry : entries) {
    // The whole file name is searched, extension included, while the button shows only the team
    // name.
    if (!COMBAT_EDITOR_TEAM::MatchesSearch(entry, search)) continue;
    const std::string name = COMBAT_EDITOR_TEAM::TeamNameOfEntry(fmt::format("autocode/team/{}", entry));
    const auto button = GetDirector().Make<engine::Button>("publish/ui/hero/char_upgrade_bg.png");
    button->SetName(fmt::format("team_{}", name));
    button->SetTextStyle({.font = {.size = 22}, .outlineWidth = 2});
    button->SetText(name);
    UI_BASE::SetCNodeColor(*button, 0, 0, 0);
    UI_BASE::SetBtnClickedCB(*button, [this, name] { chooseTeam(name); });
    list.AddChild(button);
  }
  UI_BASE::RefreshScrollViewSize(list);
  // The new buttons are all drawn unselected, so the old choice is dropped too; otherwise the open
  // button would load a team that nothing on screen marks.
  nextLoadingTeamName_.reset();
}

// Only marks the choice. Loading waits for the open button, so a click in the list does not
// discard the team being edited.
void clsWindow::chooseTeam(const std::string& name) {
  nextLoadingTeamName_ = name;
  for (const engine::NodePtr& node : Child<engine::Node>("panel.directory_panel.bg.scrollview").GetChildren()) {
    if (auto* button = dynamic_cast<engine::Button*>(node.get())) {
      const int shade = button->GetText() == name ? 255 : 100;
      UI_BASE::SetCNodeColor(*button, shade, shade, shade);
    }
  }
}

void clsWindow::loadTeam() {
  if (!nextLoadingTeamName_) return;
  loadTeamByName(*nextLoadingTeamName_);
  SetModeType(MODE_TYPE_EDIT);
  updateTeamCombatText();
}

void clsWindow::loadTeamByName(const std::string& name) {
  try {
    const std::string path = TEAM_DATA::GetTeamAutocodePathByTeamName(name);
    // Done before the import, so that a file changed on disk since it was last read is taken
    // afresh.
    GReimport(path);
    const TeamModule& module = TEAM_DATA::ImportTeamData(GetTables(), name);
    // Comes after the import: if reading the file throws, the team on screen is still untouched.
    resetAllData();
    SetCurTeamName(name);
    bool updated = false;
    // The records are copied, because checkNpcData changes them and the module must stay as the
    // file has it.
    std::map<int, NpcData> records(module.NpcDataMap.begin(), module.NpcDataMap.end());
    for (auto& [id, record] : records) {
      const RoleRow* role = roleOf(record.RoleId);
      if (!role) Fail(fmt::format("NPC {} has the unknown role {}", id, record.RoleId));
      updated |= COMBAT_EDITOR_TEAM::checkNpcData(record, *role);
    }
    // Must precede the placement loop, which looks each NPC up in this map. A cell that names an
    // id without a record throws there and ends in the handler below.
    team_.NpcDataMap = std::move(records);
    for (const auto& [cell, npcId] : module.TroopMap) loadNpcDataToTeam(npcId, team_.NpcDataMap.at(npcId), cell);
    if (module.StarSkillMap) {
      for (const auto& [slot, skill] : *module.StarSkillMap) {
        // The window has fields only for slots 1 to SKILL_CNT.
        if (slot < 1 || slot > SKILL_CNT) continue;
        team_.StarSkillMap[slot] = {skill.id, skill.level};
        if (const SkillRow* row = SKILL::GetInfoByType(skill.id)) starSkillViewSet(slot, skill.level, *row);
      }
    }
    // Called again now that the star skills are in team_: the call within resetAllData saw an
    // empty team and took 0 as the reference.
    resetStarSkillLevels();
    // Skills that were added or taken out make the team differ from its file, so it starts out as
    // unsaved.
    SetIsTeamSaved(!updated);
    GPrint(fmt::format("npcData isUpdated\t{}\t{}", updated, name));
  } catch (const std::exception& error) {
    ExceptHook(error);
  }
}

void clsWindow::newTeam() {
  const auto input = INPUT_MENU::Create("新建战斗");
  input->Append("TeamName", "TeamName");
  input->SetIsBucketBottom(false);
  input->SetConfirmCb(IfAlive(this, [this](const INPUT_MENU::Values& values) {
    const std::string name = values.at("TeamName");
    // A module on disk is named before a broken name: one made by hand may have such a name.
    if (COMBAT_EDITOR_TEAM::IsTeamOnDisk(name)) return MSG_BOX::Info("创建失败", "文件已经存在！");
    if (!COMBAT_EDITOR_TEAM::checkTeamName(name)) return MSG_BOX::Info("创建失败", "命名错误！");
    // Set before SetCurTeamName, which reads the flag to decide on the star. The call after it
    // brings the save button's caption into line.
    isTeamSaved_ = false;
    SetCurTeamName(name);
    SetIsTeamSaved(false);
    resetAllData();
  }));
  input->Open();
}

void clsWindow::copyTeam(const std::string& sourceName) {
  const auto input = INPUT_MENU::Create(fmt::format("拷贝战斗 \"{}\"", sourceName));
  // Offers a name that differs from the source: "foo" becomes "foo_1".
  input->Append("TeamName", "TeamName", sourceName + "_1");
  input->SetIsBucketBottom(false);
  input->SetConfirmCb(IfAlive(this, [this](const INPUT_MENU::Values& values) {
    // The name goes into file paths, so it must pass the rule; an existing team is overwritten on the next save.
    const std::string name = values.at("TeamName");
    if (!COMBAT_EDITOR_TEAM::checkTeamName(name)) return MSG_BOX::Info("创建失败", "命名错误！");
    isTeamSaved_ = false;
    // The copy is made by renaming: team_ and the grids stay as they are, and the next save writes
    // them under the new name. The source file is not touched.
    SetCurTeamName(name);
    SetIsTeamSaved(false);
    initNpcIdRoleId();
  }));
  input->Open();
}

void clsWindow::saveTeam() {
  // Brings the typed star skill levels into the team before its text is made. A level of 150 is
  // stored as 100, while 0, a negative number or text without a number takes the skill out of the
  // slot.
  for (int slot = 1; slot <= SKILL_CNT; ++slot) {
    const auto skill = team_.StarSkillMap.find(slot);
    if (skill == team_.StarSkillMap.end()) continue;
    const std::optional<double> level = numberIn(GetLabelText(info(fmt::format("starskill.btn_skill{}.edit", slot))));
    const int value = level ? static_cast<int>(*level) : 0;
    if (value <= 0) {
      team_.StarSkillMap.erase(skill);
    } else {
      skill->second.second = std::min(value, kLevelTop);
    }
  }
  const std::string text = COMBAT_EDITOR_TEAM::formatTeamData(team_);
  const std::string path = COMBAT_EDITOR_TEAM::TeamFileOnDisk(curTeamName_);
  // Leaves the unsaved mark in place on failure, so closing the window still asks.
  if (!WriteFile(path, text)) return MSG_BOX::Info("保存失败", fmt::format("无法写入{}", path));
  GPrint(fmt::format("write file:{}", path));
  // Marked saved only once the file holds the team.
  SetIsTeamSaved(true);
  // The copies are an extra: a side that cannot be written is just not logged, and the team still
  // counts as saved.
  if (const std::string& copies = GetSettings().SvnLocalPath; !copies.empty()) {
    for (const std::string_view side : {"client", "server"}) {
      const std::string copy = fmt::format("{}/{}/team/{}.json", copies, side, curTeamName_);
      if (WriteFile(copy, text)) GPrint(fmt::format("write file:{}", copy));
    }
  } else {
    setPrompt("未设置svn本地目录地址，请按A键设置！", true);
  }
  updateUITeamFileList();
  updateTeamCombatText();
}

void clsWindow::closeEditor() {
  // A team without a name cannot be saved, so there is nothing to ask about.
  if (curTeamName_.empty() || isTeamSaved_) return Close();
  MSG_BOX::Ask("当前编辑未保存，确定关闭？", IfAlive(this, [this] { Close(); }));
}

void clsWindow::openDir(const std::string& file) {
  // The browser is started with its argument directly, so no character of a name can change the command.
  std::vector<std::string> command;
  if (GIsWindows()) command = {"explorer", "/select," + ReplaceAll(file, "/", "\\")};
  // Opens the team folder itself, whichever file was asked for. An exported CSV lies in its "temp"
  // subfolder.
  if (GIsMac()) command = {"open", COMBAT_EDITOR_TEAM::TeamFolderOnDisk()};
  if (command.empty()) return;
  GPrint(fmt::format("cmd : {}", fmt::join(command, " ")));
  OpenInFileBrowser(command);
}

bool clsWindow::teamFileExists() const {
  return !curTeamName_.empty() && FILES::IsExits(COMBAT_EDITOR_TEAM::TeamFileOnDisk(curTeamName_));
}

// Takes the placement from the editor but the records from the stored team, so NPC changes count
// only after saveTeam. A placed NPC that the stored team lacks is passed over.
RoleMap clsWindow::GetNpcObjMap() {
  const TeamModule& module = TEAM_DATA::UpdateTeam(Runtime::Current().GetTables(), curTeamName_);
  RoleMap roles;
  for (const auto& [cell, npcId] : team_.NpcIdTroopMap) {
    if (const NpcData* record = module.NpcDataMap.Find(npcId)) roles[cell] = MakeBattleRole(GetTables(), *record);
  }
  return roles;
}

void clsWindow::updateTeamCombatText() {
  int64_t combat = 0;
  if (teamFileExists()) {
    // Adds up by cell: an NPC of combat 500 in two cells counts 1000.
    for (const auto& [cell, role] : GetNpcObjMap()) combat += role->combat;
  }
  SetLabelText("panel.title_bg.combat_panel.combat", std::to_string(combat));
}

void clsWindow::exportCSV() {
  if (curTeamName_.empty()) return MSG_BOX::CreateTips("请先加载阵列数据"), void();
  // Takes the team by reference and fills in missing attribute overrides, so team_ itself may
  // change here.
  const std::string text = COMBAT_EDITOR_TEAM::FormatCsv(team_);
  const std::string path = COMBAT_EDITOR_TEAM::CsvFileOnDisk(curTeamName_);
  // The "temp" folder need not exist before the first export, and the write depends on it.
  FILES::MkDir(FILES::Dirname(path));
  if (!WriteFile(path, text)) {
    MSG_BOX::CreateTips(fmt::format("请先关闭{}.csv文件", curTeamName_));
  } else {
    GPrint(fmt::format("write file:{}", path));
    MSG_BOX::CreateTips("导出CSV文件");
  }
  openDir(path);
}

void clsWindow::importCSV() {
  if (curTeamName_.empty()) return MSG_BOX::CreateTips("请先加载阵列数据"), void();
  if (team_.NpcDataMap.empty()) return MSG_BOX::CreateTips("编辑器内尚未布阵，无法加载NPC数据"), void();
  const std::optional<std::string> text = ReadFile(COMBAT_EDITOR_TEAM::CsvFileOnDisk(curTeamName_));
  // A file that cannot be read and one that is empty get different messages, the first pointing to
  // the export that has to come before.
  if (!text) return MSG_BOX::CreateTips("CSV文件尚未导出"), void();
  if (text->empty()) return MSG_BOX::CreateTips("CSV文件内容为空"), void();
  const COMBAT_EDITOR_TEAM::CsvRead read =
      COMBAT_EDITOR_TEAM::ParseCsv(*text, team_.NpcIdTroopMap, GImport<RoleTable>());
  // Checked before anything is assigned, so a refused CSV leaves the team whole.
  if (!read.refusal.empty()) return MSG_BOX::CreateTips(read.refusal), void();
  MSG_BOX::CreateTips("读取CSV文件");
  GPrint(fmt::format("npcDataMap\t{} records", read.records.size()));
  // Replaces all records at once, so those without a CSV line disappear. The placement stays
  // valid, because ParseCsv was given it and refuses a text that lacks a placed NPC.
  team_.NpcDataMap = read.records;
  SetIsTeamSaved(false);
}

std::shared_ptr<clsWindow> Create() { return WINDOW_BASE::Create<clsWindow>(); }

void Init() {
  // Each press makes a new window; the console and the number passed in are not used.
  DEBUGUI::RegisterHotkey('e', [](DEBUGUI::clsDebugConsole&, int) { Create()->Open(); });
}

}  // namespace tormelix::COMBAT_EDITOR_WINDOW
