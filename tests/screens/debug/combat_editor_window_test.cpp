#include "screens/debug/combat_editor_window.h"

#include "base/disk.h"
#include "base/text.h"
#include "support/screen_test.h"

namespace tormelix::COMBAT_EDITOR_WINDOW {
namespace {

// The editor of a development run, on its own copy of the tables, with one team saved and its CSV exported.
class CombatEditorWindowTest : public ScreenTest {
 protected:
  CombatEditorWindowTest() : ScreenTest(Settings{.mIS_DEV = true}) {}

  void SetUp() override {
    Play(R"(own_data
steps register
key control+e
tap ui_debug_combat_editor:panel.title_bg.btn_new
type ui_prompt_select_list:edit import_team
tap ui_prompt_select_button:btn_desc
tap ui_debug_combat_editor:panel.fighter_slider.btn_ren
tap ui_debug_combat_editor:panel.fighter_slider.slider_bg.role_2101
type ui_debug_combat_editor:panel.info_panel.level.edit 30
tap ui_debug_combat_editor:panel.info_panel.btn_save
tap ui_debug_gridtable@1:gridTable.grid_1_1
tap ui_debug_combat_editor:panel.title_bg.btn_save
expect ui_debug_combat_editor:panel.title_bg.btn_opendir.filename import_team
tap ui_debug_combat_editor:panel.title_bg.btn_derive
expect ui_msg_box_modeless:bg.text 导出CSV文件)");
  }

  // The exported CSV with one cell of the NPC's line replaced.
  static void EditCsv(size_t column, std::string_view text) {
    const std::string path = COMBAT_EDITOR_TEAM::CsvFileOnDisk("import_team");
    std::vector<std::string> lines = Split(ReadFile(path).value(), "\n");
    std::vector<std::string> cells = Split(lines.at(2), ",");
    cells.at(column) = text;
    lines[2] = fmt::format("{}", fmt::join(cells, ","));
    ASSERT_TRUE(WriteFile(path, fmt::format("{}", fmt::join(lines, "\n"))));
  }
};

// An NPC without a role was taken in, and a tap on its button then ended the client.
TEST_F(CombatEditorWindowTest, AnImportThatWouldBreakTheTeamIsRefusedAndChangesNothing) {
  EditCsv(1, "");
  Play(R"(tap ui_debug_combat_editor:panel.title_bg.btn_read
expect ui_msg_box_modeless:bg.text 第3行第2列RoleId不可用：空
shot combat_editor_import_refused.png
expect ui_debug_combat_editor:panel.title_bg.btn_opendir.filename import_team
tap ui_debug_gridtable@1:gridTable.npc_7
expect ui_debug_combat_editor:panel.info_panel.roleid.roleid 2101
expect ui_debug_combat_editor:panel.info_panel.level.edit 30)");

  EditCsv(1, "2101");
  EditCsv(2, "0");
  Play(R"(tap ui_debug_combat_editor:panel.title_bg.btn_read
expect ui_msg_box_modeless:bg.text 第3行第3列Level不可用：0
expect ui_debug_combat_editor:panel.title_bg.btn_opendir.filename import_team
tap ui_debug_combat_editor:panel.title_bg.btn_save
tap ui_debug_gridtable@1:gridTable.npc_7
expect ui_debug_combat_editor:panel.info_panel.level.edit 30)");
}

// A module that is on disk is named before a name that breaks the rule, since one made by hand may break it; a name
// that would reach out of the team folder looks at nothing outside it.
TEST_F(CombatEditorWindowTest, ANewTeamIsRefusedForAModuleOnDiskBeforeItsName) {
  ASSERT_TRUE(WriteFile(COMBAT_EDITOR_TEAM::TeamFileOnDisk("hand-made"), "{}"));
  ASSERT_TRUE(WriteFile(COMBAT_EDITOR_TEAM::TeamFolderOnDisk() + "/../outside.json", "{}"));
  const struct {
    const char* name;
    const char* refusal;
  } cases[] = {
      {"hand-made", "文件已经存在！"},
      {"import_team", "文件已经存在！"},
      {"no-such", "命名错误！"},
      {"../outside", "命名错误！"},
  };
  for (const auto& typed : cases) {
    SCOPED_TRACE(typed.name);
    Play(fmt::format(R"(tap ui_debug_combat_editor:panel.title_bg.btn_new
type ui_prompt_select_list:edit {}
tap ui_prompt_select_button:btn_desc
expect ui_msg_box_modal:bg 创建失败
expect ui_msg_box_modal:bg.scrollview.text {}
tap ui_msg_box_modal:bg.btn1_bg.btn_ok
gone ui_msg_box_modal:
expect ui_debug_combat_editor:panel.title_bg.btn_opendir.filename import_team)",
                     typed.name, typed.refusal));
  }
}

}  // namespace
}  // namespace tormelix::COMBAT_EDITOR_WINDOW
