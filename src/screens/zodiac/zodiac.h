// The zodiac climb: a disk of the twelve constellations, each opening a screen of its stars, fought one after another
// under the week's buffs. The climb is the server's (ZODIAC); the screens show what its replies say.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "content/messages/zodiac.h"
#include "content/rules/zodiac.h"
#include "screens/common/features.h"
#include "ui/ui_base.h"

namespace tormelix {

// clang-format off
namespace ARMATURE { class clsArmature; }
namespace AUTO_SCROLL_BG { class clsAutoScrollBg; }
// clang-format on

namespace ZODIAC {

class clsConstellation;

inline constexpr std::string_view ZODIAC_AUTO_REFRESH_TIPS = "真抱歉！黄道十二宫已刷新！";
// The team set-up's plans of the mode.
inline constexpr std::string_view kGameplayTag = "zodiac";

// The main panel: the disk, the coins, the reset, the ranking and the rules.
class clsZodiac : public UI_BASE::clsUIBase, public InstanceRecord<clsZodiac> {
 public:
  clsZodiac(SCENE::clsScene& scene, FEATURES::BackCb backCb);

  const ZODIAC_RULES::Progress& GetProgress() const { return progress_; }
  int GetRefreshTimes() const { return refreshTimes_; }
  // The climb as a reply has it, without the first look's move on.
  void Resync(const msg::zodiac::ZodiacPanel& panel, std::optional<int64_t> zodiacCoin);
  // A constellation screen has closed, with the climb at `constellation`; 13 is the end of the climb.
  void ReturnFrom(int constellation);

 private:
  void Init() override;
  void OnRelease() override;

  void build(const msg::zodiac::GetZodiacPanelUserData::Reply& reply);
  void buildDisk();
  void setDefeated(int constellation);
  void setLocked(int constellation);
  void setCurrent(int constellation);
  void showCoins(std::optional<int64_t> zodiacCoin);
  void showRestartTimes();
  void openConstellation(int constellation);
  void restart();
  void confirmRestart();
  void sendRestart();
  engine::Widget& button(int constellation) const;
  void close();

  SCENE::clsScene& scene_;
  FEATURES::BackCb backCb_;
  ZODIAC_RULES::Progress progress_;
  int refreshTimes_ = 0;
  int current_ = 0;
  std::vector<std::shared_ptr<ARMATURE::clsArmature>> effects_;
  std::shared_ptr<AUTO_SCROLL_BG::clsAutoScrollBg> background_;
};

// Opens the panel on the mode's new scene; its close button calls `backCb`, which leaves the scene.
void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb backCb);
// Null when none is open.
std::shared_ptr<clsZodiac> GetInstance();
std::shared_ptr<clsConstellation> GetConstellationInstance();
// Null for a constellation that the table lacks.
const ZodiacRow* GetZodiacInfo(int constellation);
// The crystal price of a reset, and the resets that a week allows.
int getZodiacRefreshCost();
int getZodiacRefreshTimes();

void Init();
void SystemStartup();

}  // namespace ZODIAC
}  // namespace tormelix
