// The developer's combat editor: makes the enemy teams that the battle reads, placing NPCs of any role on the two
// floors of a defending formation, with their levels, looks and skill grades and the team's two star skills. It saves
// the team file at once into the game's own team folder, so a test battle fights it without a restart. Ctrl+E opens
// it from the console of any scene.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "content/rules/battle_role.h"
#include "screens/debug/combat_editor_team.h"
#include "screens/debug/star_skill_list_window.h"
#include "ui/window/window_base.h"

namespace tormelix::TAB {
class clsTabController;
}

namespace tormelix::engine {
class TextField;
struct TextFieldEvent;
}  // namespace tormelix::engine

namespace tormelix::DEBUG_ROLE_GRID_TABLE {
class clsRoleGridTable;
}

namespace tormelix::COMBAT_EDITOR_WINDOW {

enum ModeType { MODE_TYPE_PASTE = 0, MODE_TYPE_EDIT = 1, MODE_TYPE_DELETE = 2, MODE_TYPE_COUNT = 3 };
inline constexpr int MAX_SKILL_COUNT = 6;

class clsWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsWindow();

  const std::string& GetCurTeamName() const { return curTeamName_; }
  void SetCurTeamName(std::string name);
  bool GetIsTeamSaved() const { return isTeamSaved_; }
  void SetIsTeamSaved(bool saved);
  int GetModeType() const { return modeType_; }
  void SetModeType(int mode);
  const COMBAT_EDITOR_TEAM::EditorTeam& GetTeam() const { return team_; }

 private:
  // One editable text field of the NPC being edited.
  struct EditField {
    std::string path;
    std::string caption;  // The label whose text carries the "*" of a change.
    COMBAT_EDITOR_TEAM::NpcField rule;
    std::string reference;
    bool changed = false;
  };
  struct PasteBoard {
    NpcData record;
    int npcId = 0;
    std::string teamName;
  };

  void Init() override;
  void OnRelease() override;

  // The NPC being edited.
  void initRoleList();
  void fillRoleList(Race race);
  void onRoleClicked(int roleId);
  void newNpcDataByRoleId(int roleId);
  void setEditingNpcData(const NpcData& record, std::optional<int> npcId);
  std::optional<NpcData> getEditingNpcData() const;
  std::optional<int> getEditingNpcId() const;
  void setDefaultEditorValue();
  void initNpcIdRoleId();
  void resetEditorStatus(bool forceMarked);
  void onFieldEvent(size_t field, const engine::TextFieldEvent& event);
  bool isFieldValid(const EditField& field) const;
  bool anyFieldChanged() const;
  void colourField(const EditField& field);
  void setFieldsEditable(bool editable);
  void updateSaveButton();
  void setNpcSaved();
  void copyEditingNpcData();
  void paste();
  void retintHeadIcon();
  void retintGridButtons(int npcId, const NpcData& record, bool withHue);
  void updateNpcCombatText();

  // The star-skill slots.
  void resetStarSkillLevels();
  void onStarSkillSlot(int slot);
  void starSkillViewSet(int slot, int level, const SkillRow& skill);

  // The grids.
  void onGridClicked(engine::Widget& cell, bool air);
  void loadNpcDataToTeam(int npcId, const NpcData& record, int cell);
  void onNpcButton(int cell);

  void setPrompt(const std::string& text, bool jump = false, std::optional<std::string> endText = {});
  std::string getPromptMsg() const;
  void initCtrlHotKey();

  // The team.
  void configTeamButtons();
  void resetAllData();
  void updateUITeamFileList();
  void chooseTeam(const std::string& name);
  void loadTeam();
  void loadTeamByName(const std::string& name);
  void newTeam();
  void copyTeam(const std::string& sourceName);
  void saveTeam();
  void closeEditor();
  void openDir(const std::string& file);
  bool teamFileExists() const;
  RoleMap GetNpcObjMap();
  void updateTeamCombatText();
  void exportCSV();
  void importCSV();

  std::string curTeamName_;
  bool isTeamSaved_ = false;
  int modeType_ = MODE_TYPE_EDIT;
  COMBAT_EDITOR_TEAM::EditorTeam team_;
  std::map<int, engine::NodePtr> btnMapInGridTable_;
  std::shared_ptr<DEBUG_ROLE_GRID_TABLE::clsRoleGridTable> groundGridTblObj_, airGridTblObj_;
  std::optional<PasteBoard> backPasteBoard_;
  std::optional<std::string> nextLoadingTeamName_;
  std::map<char, std::function<void()>> hotKeyFuncMap_;
  std::vector<EditField> fields_;
  std::array<bool, MAX_SKILL_COUNT> skillRowEnabled_{};
  std::array<int, MAX_SKILL_COUNT> skillRowId_{};
  std::shared_ptr<TAB::clsTabController> raceTabs_;
  int keyListener_ = 0;
};

std::shared_ptr<clsWindow> Create();

// Registers Ctrl+E with the console.
void Init();

}  // namespace tormelix::COMBAT_EDITOR_WINDOW
