// Enchanting a worn piece: choose a hero and a slot, pick materials from the bag one unit a tap and watch the level,
// experience and price that they would give; or, at the VIP levels that allow it, finish the piece at once for crystal.
#pragma once

#include <map>
#include <optional>

#include "screens/common/guide_targets.h"
#include "ui/widget/loading_bar.h"
#include "ui/window/window_base.h"

namespace tormelix::ITEM {
class clsItem;
}
namespace tormelix::ITEM_WINDOW {
class clsItemGrid;
}
namespace tormelix::ROLE {
class clsRole;
}
namespace tormelix::ROLE_EVOLVE_WINDOW {
class clsEquipGrid;
}
namespace tormelix::EQUIPMENT {
class clsEquipment;
}

namespace tormelix::EQUIPMENT_ENCHANT {

class clsMaterialGrid;

struct PreUse {
  clsMaterialGrid* materialGrid = nullptr;
  int materialId = 0;
  int materialNum = 0;  // +1 picked, -1 put back.
  std::optional<int> materialTableId;
  std::optional<int> materialGridId;
};
struct SlotOf {
  int materialTableId = 0;
  int materialGridId = 0;
};
using SlotIndex = std::map<int, SlotOf>;

// On the global target.
inline constexpr EventType<PreUse> EVENT_ITEM_PRE_USE{"EVENT_ITEM_PRE_USE"};
inline constexpr EventType<> EVENT_ITEM_REFRESH{"EVENT_ITEM_REFRESH"};
inline constexpr EventType<SlotIndex> EVENT_PANEL_REFRESH{"EVENT_PANEL_REFRESH"};

using FumoPointCb = std::function<void(int points)>;

class clsMaterialGrid : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    int ItemTypeID = 0;
    int ItemAmount = 0;
    double ItemSize = 88;
    std::function<void()> CallBack;
    int MaterialTableId = 0;
    int MaterialGridId = 0;
  };
  explicit clsMaterialGrid(OCI oci)
      : clsUIBase({.jsonPath = "publish/ui_enchantment_material_grid.json"}), grid_(std::move(oci)) {}

  int GetItemTypeID() const { return grid_.ItemTypeID; }
  int GetItemAmount() const { return grid_.ItemAmount; }
  int GetMaterialTableId() const { return grid_.MaterialTableId; }
  int GetMaterialGridId() const { return grid_.MaterialGridId; }
  void SetPlace(int tableId, int gridId) {
    grid_.MaterialTableId = tableId;
    grid_.MaterialGridId = gridId;
  }

  void UpdateAmount(int picked);
  void FumoFunctionEnabled(FumoPointCb fumoPointCb);
  void TipsFunctionEnabled();
  // Back to the tap of before any piece was chosen.
  void CallBackEnabled();

 private:
  void Init() override;
  void OnRelease() override;
  void onCallBack();
  void onPick();
  void onReduce();
  void showReduce(bool shown);

  OCI grid_;
  std::shared_ptr<ITEM_WINDOW::clsItemGrid> cell_;
  FumoPointCb fumoPointCb_;
  int picked_ = 0;
};

class clsMaterialTable : public UI_BASE::clsUIBase {
 public:
  clsMaterialTable(std::vector<std::pair<int, std::shared_ptr<ITEM::clsItem>>> items, int id)
      : clsUIBase({.jsonPath = "publish/ui_enchantment_material_table.json"}), items_(std::move(items)), id_(id) {}

  int GetId() const { return id_; }
  double GetHeight() const { return GetSize().height; }
  std::map<int, std::shared_ptr<clsMaterialGrid>>& GetMaterialGridMap() { return grids_; }
  void MaterialEnabled(const FumoPointCb& fumoPointCb);
  void MaterialDisabled();
  // While no piece is chosen.
  void MaterialIdle();

 private:
  void Init() override;
  void OnRelease() override;

  std::vector<std::pair<int, std::shared_ptr<ITEM::clsItem>>> items_;
  int id_;
  std::map<int, std::shared_ptr<clsMaterialGrid>> grids_;
};

std::shared_ptr<clsMaterialTable> CreateMaterialItemTable(
    std::vector<std::pair<int, std::shared_ptr<ITEM::clsItem>>> items, int id);

// The heroes by combat power, six to a row; the callback hears the chosen one's type id.
class clsRoleChooseList : public WINDOW_BASE::clsWindowBase {
 public:
  explicit clsRoleChooseList(std::function<void(int)> callBack)
      : clsWindowBase(
            {.jsonPath = "publish/ui_enchantment_choose_hero.json", .IsBucketBottom = false, .AutoClose = true}),
        callBack_(std::move(callBack)) {}

 private:
  void Init() override;
  std::function<void(int)> callBack_;
};

class clsEquipEnchantUI : public WINDOW_BASE::clsWindowBase, public InstanceRecord<clsEquipEnchantUI> {
 public:
  struct OCI {
    std::function<void()> cb;
  };
  explicit clsEquipEnchantUI(OCI oci)
      : clsWindowBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Enchantment::kLayout)}),
        CallBack(std::move(oci.cb)) {}

  // The preview, for what the window shows.
  int GetPreviewLevel() const { return previewLevel_; }
  int GetShownExp() const { return shownExp_; }
  int GetTarget() const { return target_; }
  int64_t GetPrice() const { return price_; }
  bool IsFull() const { return full_; }
  const std::map<int, int>& GetPicks() const { return picks_; }
  int GetChosenSlot() const { return slot_; }

  void ChooseHero(int roleTypeId);
  void ChooseSlot(int slot);

 protected:
  void Init() override;
  void OnRelease() override;
  void afterOpen() override;

 private:
  void resetPanel();
  void openHeroList();
  // Takes the checked frame off the chosen slot.
  void unmarkSlot();
  void fillAttributes();
  void drawBar();
  void recompute();
  void onPreUse(const PreUse& use);
  void configureButtons();
  void afterEnchant();
  void forEachRow(const std::function<void(clsMaterialTable&)>& visit);
  void buildMaterials();
  void loadMaterialPage(size_t first);
  void compact(const SlotIndex& used);
  void showPoints(int points);
  std::shared_ptr<EQUIPMENT::clsEquipment> piece() const;

  std::function<void()> CallBack;
  std::shared_ptr<LOADINGBAR::clsLoadingBar> bar_;
  std::vector<std::shared_ptr<clsMaterialTable>> rows_;
  std::vector<std::vector<std::pair<int, std::shared_ptr<ITEM::clsItem>>>> pendingRows_;
  std::shared_ptr<ROLE::clsRole> hero_;
  std::map<int, std::shared_ptr<ROLE_EVOLVE_WINDOW::clsEquipGrid>> slots_;
  int slot_ = 0;
  bool heroChosenBefore_ = false;
  // The piece as the window holds it.
  int baseLevel_ = 0;
  int baseExp_ = 0;
  std::vector<int> thresholds_;
  int goldPerPoint_ = 0;
  // The preview.
  std::map<int, int> picks_;
  SlotIndex slotIndex_;
  int previewLevel_ = 0;
  int shownExp_ = 0;
  int target_ = 0;
  int64_t price_ = 0;
  bool full_ = false;
  EVENT::ListenerRef pickListener_;
  EVENT::ListenerRef pieceListener_;
};

// The window that is open, or null.
std::shared_ptr<clsEquipEnchantUI> GetInstance();
std::shared_ptr<clsEquipEnchantUI> Open();

void Init();

}  // namespace tormelix::EQUIPMENT_ENCHANT
