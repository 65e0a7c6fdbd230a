// The lost ruins' screen: its sky, its map and its own bar of steps left and credit, and the day's start. A run of
// today goes on where it was; an older one, or none, asks for the day's challenge first.
#pragma once

#include <memory>

#include "screens/common/features.h"
#include "ui/ui_base.h"

namespace tormelix::BACKGROUND {
class clsBackground;
}
namespace tormelix::LOST_RUINS_UI {
class clsLostRuins;
}
namespace tormelix::MODEL {
class clsModel;
}

namespace tormelix::LOST_RUINS {

inline constexpr FEATURES::Mode kLostRuins{"LOST_RUINS"};

class clsMainUI : public UI_BASE::clsUIBase, public Singleton<clsMainUI> {
 public:
  struct OCI {
    engine::Node* parent = nullptr;
    std::shared_ptr<BACKGROUND::clsBackground> BackGround;
    std::shared_ptr<LOST_RUINS_UI::clsLostRuins> LostRuinsUI;
    std::shared_ptr<MODEL::clsModel> Model;
    FEATURES::BackCb Callback;  // After the exit.
  };
  explicit clsMainUI(OCI oci);

  // The bar across the top of the screen, below which the map keeps the ruins that it opens on.
  double GetHeaderHeight() const { return Child<engine::Node>("top_bar").GetSize().height; }

 private:
  void Init() override;
  void OnRelease() override;

  void exit();

  OCI oci_;
};

void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb callback);
void StartGame();
void RestartGame();
// The HUD of the open mode, or null.
std::shared_ptr<clsMainUI> GetInstance();

void Init();

}  // namespace tormelix::LOST_RUINS
