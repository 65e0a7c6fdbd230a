/*
 * Runs two purchase windows on one shared base. A Goods record gives the base its layout, amount
 * column, daily check and price ladder, and the subclass adds the purchase call. Opening fills the
 * labels from today's count; the OK button sets the global lock and starts the purchase, whose
 * callback shows the gain and fills the labels again.
 */
#include "screens/main/windows/purchase_windows.h"

#include "player/user.h"
#include "screens/common/resource_add_info.h"
#include "screens/common/shared_features.h"
#include "ui/window/window_base.h"

namespace tormelix {
namespace {

// What tells the two windows apart, besides the purchase itself.
struct Goods {
  const char* layout;
  std::string_view amountLabel;
  int PurchaseRow::*amount;
  USER::BuyCount (USER::clsUser::*checkCount)();
  // Takes the number of the purchase within the day, from 1. A null row shows as dashes.
  const PurchaseRow* (*ladder)(int ordinal);
};

class clsPurchaseWindow : public WINDOW_BASE::clsWindowBase {
 protected:
  explicit clsPurchaseWindow(const Goods& goods)
      : clsWindowBase(
            {.jsonPath = goods.layout, .OpenType = WINDOW_BASE::OPEN_SCALE, .CloseType = WINDOW_BASE::CLOSE_SCALE}),
        goods_(goods) {}

  virtual void Buy() = 0;

  // The reply may come after the window has gone.
  void loadData() {
    if (IsReleased()) return;
    const USER::BuyCount today = (USER::GetPlayer().*goods_.checkCount)();
    // After 3 purchases today, the price and amount shown are those of the 4th.
    const PurchaseRow* next = goods_.ladder(today.count + 1);
    SetLabelText("panel.price", next ? std::to_string(next->Cash) : "-");
    SetLabelText(goods_.amountLabel, next ? std::to_string(next->*goods_.amount) : "-");
    SetLabelText("panel.residue", "{}", today.limit - today.count);
    SetUsable("panel.btn_ok", today.canBuy);
  }

 private:
  void Init() override {
    clsWindowBase::Init();
    SetBtnClickedCB("panel.btn_ok", [this] {
      UI_BASE::SetGlobalLock();
      Buy();
    });
    SetBtnClickedCB("panel.btn_cancel", [this] {
      UI_BASE::SetGlobalLock();
      Close();
    });
    loadData();
  }

  // A copy, but its strings and pointers are not: the subclasses pass string literals and
  // functions, which outlive the window.
  Goods goods_;
};

class clsEnergyBuy : public clsPurchaseWindow {
 public:
  clsEnergyBuy()
      : clsPurchaseWindow({"publish/ui_main_buy_energy.json", "panel.energy", &PurchaseRow::Energy,
                           &USER::clsUser::CheckEnergyBuyCnt, USER::GetBuyEnergyInfo}) {}

 private:
  void Buy() override {
    // The gain is shown even if the window has been released; loadData then returns early and
    // leaves the labels alone.
    USER::GetPlayer().BuyEnergy([self = Ref(this)](int addEnergy) {
      RESOURCE_ADD_INFO::MoveShow(RESOURCE_ADD_INFO::RESOURCE_TYPE_ENERGY, addEnergy);
      self->loadData();
    });
  }
};

// Recorded, unlike the energy window, so that BUY_GOLD::GetInstance can find it.
class clsGoldBuy : public clsPurchaseWindow, public InstanceRecord<clsGoldBuy> {
 public:
  clsGoldBuy()
      : clsPurchaseWindow({"publish/ui_main_buy_money.json", "panel.money", &PurchaseRow::Gold,
                           &USER::clsUser::CheckGoldBuyCnt, USER::GetBuyGoldInfo}) {}

 private:
  void Buy() override {
    USER::GetPlayer().BuyGold([self = Ref(this)](const USER::GoldPurchase& bought) {
      // Multiplied in 64 bits: 10 times 300,000,000 is more than a 32-bit int holds.
      RESOURCE_ADD_INFO::MoveShow(mRESOURCE_TYPE_GAS, int64_t{bought.multiple} * bought.gold, bought.multiple);
      self->loadData();
    });
  }
};

}  // namespace

void BUY_ENERGY::Init() { FEATURES::Register(FEATURES::kBuyEnergy, Open); }
void BUY_ENERGY::Open() { WINDOW_BASE::Open<clsEnergyBuy>(); }

void BUY_GOLD::Init() { FEATURES::Register(FEATURES::kBuyGold, Open); }
void BUY_GOLD::Open() { WINDOW_BASE::Open<clsGoldBuy>(); }

std::shared_ptr<WINDOW_BASE::clsWindowBase> BUY_GOLD::GetInstance() { return clsGoldBuy::FindInstance(); }

}  // namespace tormelix
