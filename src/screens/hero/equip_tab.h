// The hero window's first tab: the seven slots of the hero's quality, equip-all, and the evolve that uses them up.
#pragma once

#include "screens/hero/equip_grid.h"
#include "screens/hero/hero_role_window.h"

namespace tormelix::HERO_ROLE_EQUIP_TAB_WIDGET {

class clsWidget : public HERO_ROLE_WINDOW::clsTabPanel, public HERO_EQUIP_GRID_WIDGET::clsWidget::Rebuilder {
 public:
  explicit clsWidget(OCI oci) : clsTabPanel("publish/ui_hero_role_equip.json", std::move(oci)) {}

  void Refresh() override;
  engine::Node* getItemWidgetByEquipPos(int equipPos) override;
  engine::Node* getEvolveBtn() override;

  bool IsEvolving() const { return evolving_; }
  HERO_EQUIP_GRID_WIDGET::clsWidget* GetCell(int slot) const;

 private:
  void Init() override;
  void OnRelease() override;

  int quality() const;
  const std::map<int, int>& slotsOf(int quality) const;
  bool allWorn() const;
  void askForEvolveLesson();
  void putEvolveEffect();
  void playSlotEffect(int slot);
  void onEquipped(int slot);
  void onEquippedAll(const std::vector<int>& slots);
  void onEvolve();
  void evolve();
  // Once the server has taken the evolution: the old pieces fly into the hero, and the result opens.
  void playEvolution(int64_t combatBefore, int enchantPoints);

  std::map<int, std::shared_ptr<HERO_EQUIP_GRID_WIDGET::clsWidget>> cells_;
  std::map<int, std::shared_ptr<ARMATURE::clsArmature>> slotEffects_;
  std::shared_ptr<ARMATURE::clsArmature> evolveEffect_;
  std::vector<EVENT::ListenerRef> heroListeners_;
  bool evolving_ = false;
};

}  // namespace tormelix::HERO_ROLE_EQUIP_TAB_WIDGET
