/*
 * Decides whether a sweep can be paid for. CheckRepeated tests the privilege, scales the cost by
 * the runs and hands it to CheckOnce, which looks at energy before cards and offers a purchase
 * when cards are short. WatchCards lets a screen follow the card count that these checks use.
 */
#include "screens/battle/sweep/sweep_costs.h"

#include "content/messages/chart_task.h"
#include "core/event.h"
#include "net/network.h"
#include "player/item.h"
#include "player/user.h"
#include "player/vip.h"
#include "ui/window/msg_box.h"

namespace tormelix::SWEEP {
namespace {

using msg::chart_task::Buy10MopUpCard;

void offerCards() {
  const auto buy = [] {
    if (USER::GetPlayer().CheckCash(Buy10MopUpCard::kPriceInSpar)) NETWORK::Send(Buy10MopUpCard{});
  };
  MSG_BOX::Ask("扫荡卡不足！是否花费10晶矿购买10张扫荡卡？", buy);
}

}  // namespace

bool CheckOnce(Cost cost) {
  if (!USER::GetPlayer().CheckEnergy(cost.energy)) return false;
  if (CountCards() >= cost.cards) return true;
  // Cards bought here come too late for this check: it still fails, and the player has to start
  // the sweep again.
  offerCards();
  return false;
}

bool CheckRepeated(Cost cost, int runs) {
  if (VIP::GetAllowance(VIPFunc::SweepFunc) == 0) {
    VIP::CreateDisabledTips(VIPFunc::SweepFunc);
    return false;
  }
  return CheckOnce({.energy = cost.energy * runs, .cards = cost.cards * runs});
}

int CountCards() { return ITEM::GetAmountByTypeId(kSweepCardItemId); }

// The item goes with the last card, and the next card comes as a new one.
void WatchCards(clsObject& owner, std::function<void()> onChange) {
  // Copies of this lambda share one listener reference, so a later call removes the listener that
  // an earlier one added instead of leaving both in place.
  const auto follow = [&owner, onChange, listener = std::make_shared<EVENT::ListenerRef>()] {
    EVENT::RemoveEventListener(*listener);
    if (const auto cards = USER::GetPlayer().FindItem(kSweepCardItemId)) {
      *listener = owner.AddEventListener(*cards, ITEM::EVENT_ITEM_UPDATE, onChange);
    }
  };
  follow();
  owner.AddEventListener(USER::GetPlayer(), USER::EVENT_ITEM_CREATE,
                         [follow, onChange = std::move(onChange)](int typeId) {
                           if (typeId != kSweepCardItemId) return;
                           onChange();
                           // The new item has no listener yet, so follow attaches one for its
                           // later changes.
                           follow();
                         });
}

}  // namespace tormelix::SWEEP
