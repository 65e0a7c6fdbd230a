// The victory window: the stars, the gains and the rewards of a won battle. Its maker configures it, and then opens it.
#pragma once

#include <functional>
#include <optional>

#include "battle/fight/battle_result.h"
#include "content/resource.h"
#include "content/save_data.h"
#include "ui/window/window_base.h"

namespace tormelix::FIGHT_WIN_WINDOW {

using Callback = std::function<void()>;

// Both are absent unless the window's maker has set them.
struct Planet {
  std::optional<int> planetId;
  std::optional<ChartTag> planetTag;
};
// On the player, once the window has closed and the button's callback has run.
inline constexpr EventType<Planet> EVENT_WINDOW_CLOSE_FIGHT_WIN{"EVENT_WINDOW_CLOSE_FIGHT_WIN"};
inline constexpr EventType<Planet> EVENT_WINDOW_CLOSE_REPLAY{"EVENT_WINDOW_CLOSE_REPLAY"};

inline constexpr std::string_view STAR_EFFECT_NAME = "fight_star";

class clsWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    int Star = 0;
    int Grade = 0;  // The player's level.
    int Exp = 0;
    int64_t Money = 0;
    double Death = 0;  // The share of the attackers that was lost.
    ItemCounts ItemMap = {};
    Callback OnClose = {};
    Callback OnReplay = {};
    Callback OnExtraCb = {};  // Runs when the window has opened.
  };

  explicit clsWindow(OCI oci);

  std::optional<int> GetPlanetId() const { return planet_.planetId; }
  void SetPlanetId(int planetId) { planet_.planetId = planetId; }
  std::optional<ChartTag> GetPlanetTag() const { return planet_.planetTag; }
  void SetPlanetTag(ChartTag tag) { planet_.planetTag = tag; }

  // Shown together with the reward's own experience.
  void SetUserExp(int exp);
  void SetRoleExp(int exp);
  void SetReplayEnabled(bool enabled);
  void SetDamageDataBtnEnabled(const std::optional<DamageInfoMap>& damageInfoMap);
  // Shows a score in place of the stars.
  void ConfigForZodiac(int assess);
  void ShakeScreen();

 private:
  void Init() override;
  void OnRelease() override;
  void afterOpen() override;

  void showGains();
  void showItems();
  void revealStars();
  void onClose();
  void onReplay();

  OCI oci_;
  Planet planet_;
};

std::shared_ptr<clsWindow> Create(int star, int exp, int64_t money, double death, int grade, ItemCounts itemMap = {},
                                  Callback close = {}, Callback replay = {}, Callback extraCb = {});
std::shared_ptr<clsWindow> CreateByRewardMap(int star, double death, int grade, const TypedRewardMap& rewardMap,
                                             Callback close = {}, Callback replay = {}, Callback extraCb = {});

}  // namespace tormelix::FIGHT_WIN_WINDOW
