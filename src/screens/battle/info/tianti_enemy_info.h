// The holder of a ladder rank, before a challenge or only to be looked at.
#pragma once

#include "content/battle_array.h"
#include "screens/battle/info/formation_window.h"
#include "screens/common/guide_targets.h"

namespace tormelix::TIANTI_ENEMY_INFO {

inline constexpr int STAR_SKILL_COUNT = 2;

// Its challenge keeps in sight the rival's fleet on both floors, his card and the formations that his fleet makes.
class clsWindow : public ZHENLIE_WINDOW::clsFormationWindow, public GUIDE_TARGETS::LadderEnemyInfo {
 public:
  using PkCb = std::function<void(clsWindow&)>;
  struct OCI {
    std::optional<int> Rank = {};
    tormelix::RoleMap RoleMap = {};
    std::optional<std::string> Name = {};
    double WinRate = 0;  // From 0 to 1.
    std::optional<int> Grade = {};
    int64_t Combat = 0;
    std::optional<int> HeadId = {};
  };

  explicit clsWindow(OCI holder);

  std::optional<int> GetRank() const { return holder_.Rank; }
  const std::optional<std::string>& GetName() const { return holder_.Name; }
  void SetRank(int rank);
  void SetName(std::optional<std::string> name);
  void SetGrade(int grade);
  void SetCombat(int64_t combat);
  void SetWinRate(double rate);
  void SetSkillMap(const decltype(BattleArray::StarSkillMap)& skills);

  void SetPkCb(PkCb action) { pkCb_ = std::move(action); }
  void EnablePk(bool enabled);

 private:
  void Init() override;
  void OnRelease() override;
  void afterOpen() override;

  void onFight();

  OCI holder_;
  PkCb pkCb_;
};

// The window is not yet open.
std::shared_ptr<clsWindow> Create(clsWindow::OCI holder);

}  // namespace tormelix::TIANTI_ENEMY_INFO
