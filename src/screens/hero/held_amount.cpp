/*
 * Listens to the stack itself while the player holds one, else to item creation, and swaps the
 * second follow for the first when the wanted type arrives.
 */
#include "screens/hero/held_amount.h"

#include "player/item.h"
#include "player/user.h"

namespace tormelix::HELD_AMOUNT {

void Follow(clsObject& owner, EVENT::ListenerRef& listener, int typeId, std::function<void()> onChange) {
  // Dropped first, so that one ref never stands for two follows.
  EVENT::RemoveEventListener(listener);
  USER::clsUser& player = USER::GetPlayer();
  if (const auto item = player.FindItem(typeId)) {
    listener = owner.AddEventListener(*item, ITEM::EVENT_ITEM_UPDATE, std::move(onChange));
    return;
  }
  listener =
      owner.AddEventListener(player, USER::EVENT_ITEM_CREATE, [&owner, &listener, typeId, onChange](int created) {
        if (created != typeId) return;
        onChange();
        // Copies what it needs before the follow that runs this is replaced.
        Follow(owner, listener, typeId, onChange);
      });
}

}  // namespace tormelix::HELD_AMOUNT
