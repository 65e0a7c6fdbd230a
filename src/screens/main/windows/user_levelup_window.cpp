/*
 * Watches the player's level from login on and, when it rises, pushes a window that compares the
 * old level with the new. SystemStartup hooks in watchLevel, which finds the rise in the user's
 * update event and defers the push. The window then reads the level table for raised limits,
 * granted energy and opened features, and adds a clsLevelupInfo row for each. A drop in level
 * opens nothing.
 */
#include "screens/main/windows/user_levelup_window.h"

#include "base/codec.h"
#include "core/hook.h"
#include "core/import.h"
#include "engine/action.h"
#include "player/user.h"
#include "ui/armature.h"

namespace tormelix::USER_LEVELUP_WINDOW {
namespace {

namespace act = engine::act;

constexpr engine::Color kHighlight{255, 180, 0};

// One line: a figure and what it becomes, or a highlighted text alone.
class clsLevelupInfo : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    std::string Title;
    std::string Value;
    std::optional<std::string> NewValue;
    bool ShowBackground = true;
  };

  explicit clsLevelupInfo(OCI oci)
      : clsUIBase({.jsonPath = "publish/ui_hero_char_upgrade_info.json"}), info_(std::move(oci)) {}

 private:
  void Init() override {
    clsUIBase::Init();
    SetLabelText("title", info_.Title);
    SetLabelText("value", info_.Value);
    SetVisible("img_bg", info_.ShowBackground);
    SetVisible("img_arrow", info_.NewValue.has_value());
    SetVisible("value_new", info_.NewValue.has_value());
    if (!info_.NewValue) return SetColor("value", kHighlight);
    engine::Widget& newValue = Child("value_new");
    newValue.SetText(*info_.NewValue);
    // The new figure grows from nothing to 1.7 times its size, then settles at 1.
    newValue.SetScale(0);
    newValue.Run(act::Sequence({act::ScaleTo(0.15, 1.7), act::ScaleTo(0.2, 1)}));
  }

  OCI info_;
};

void watchLevel() {
  USER::clsUser& user = USER::GetPlayer();
  user.AddEventListener(user, USER::EVENT_USER_UPDATE, [&user](const USER::FieldUpdate& update) {
    if (update.key != "Level") return;
    // Decoded at once into plain numbers, because the deferred call outlasts the update, which is
    // only passed by reference.
    const int from = DecodeAs<int>(update.from, "Level");
    const int to = DecodeAs<int>(update.to, "Level");
    // By the next frame the rest of the update, with the granted energy, has been applied.
    if (to > from) TIMER::ObjCallOnce(&user, 0, [from, to] { Push(from, to); });
  });
}

}  // namespace

clsUserLevelupWindow::clsUserLevelupWindow(int oldLevel, int newLevel)
    : clsWindowBase({.jsonPath = "publish/ui_hero_char_upgrade.json"}), oldLevel_(oldLevel), newLevel_(newLevel) {}

void clsUserLevelupWindow::Init() {
  clsWindowBase::Init();
  SetTouchCb("panel.btn_close", engine::TouchPhase::Ended, [this](const auto&) {
    Close();
    HOOK::DoHook(HOOK::HookType::BackToMainLayer);
  });
  SetLabelText("panel.level", "{}", newLevel_);
  addRows();
  AddChildByPath("panel.effect_icon", ARMATURE::Create("up_grade"))->Play({.name = "play1"});
}

// Both levels need a row in the table. The limits get a line only where they rise, while the level
// and the current energy are listed in any case.
void clsUserLevelupWindow::addRows() {
  const UserTable& table = GImport<UserTable>();
  const LevelRow& before = table.Level.At(oldLevel_);
  const LevelRow& after = table.Level.At(newLevel_);
  const auto addRise = [this](const char* title, int from, int to) {
    if (to > from) addChange(title, from, to);
  };
  addChange("舰队等级：", oldLevel_, newLevel_);
  addRise("舰队cost上限：", before.Cost, after.Cost);
  addRise("舰队容积上限：", before.Capacity, after.Capacity);
  addRise("动力上限：", table.GetEnergyLimit(oldLevel_), table.GetEnergyLimit(newLevel_));

  // A level's grant is paid on leaving it: from 4 to 6, rows 4 and 5 count. With grants of 20 and
  // 25 and 75 energy now, the line reads 30 to 75. The earlier figure is worked back from the
  // current one, so the window must be created after the grant has been applied.
  int granted = 0;
  for (int level = oldLevel_; level < newLevel_; ++level) granted += table.Level.At(level).EnergyAdd;
  const int energy = USER::GetPlayer().GetEnergy();
  addChange("当前动力：", energy - granted, energy);

  // Features belong to the level reached, so here the same rise reads rows 5 and 6. A level
  // without a description adds no line.
  for (int level = oldLevel_ + 1; level <= newLevel_; ++level) {
    if (const auto& features = table.Level.At(level).Describe) addRow("开放功能：", *features);
  }
}

// Without a new value the row shows its text highlighted, with no arrow.
void clsUserLevelupWindow::addRow(std::string title, std::string value, std::optional<std::string> newValue) {
  AddChildByPath("panel.scrollview", New<clsLevelupInfo>({std::move(title), std::move(value), std::move(newValue)}));
}

void clsUserLevelupWindow::addChange(std::string title, int from, int to) {
  addRow(std::move(title), std::to_string(from), std::to_string(to));
}

std::shared_ptr<clsUserLevelupWindow> Create(int oldLevel, int newLevel) {
  return WINDOW_BASE::Create<clsUserLevelupWindow>(oldLevel, newLevel);
}

void Open(int oldLevel, int newLevel) { Create(oldLevel, newLevel)->Open(); }
void Push(int oldLevel, int newLevel) { Create(oldLevel, newLevel)->Push(); }

void SystemStartup() { HOOK::AddHook(HOOK::HookType::UserLogin, "UserLevelupWindow", watchLevel); }

}  // namespace tormelix::USER_LEVELUP_WINDOW
