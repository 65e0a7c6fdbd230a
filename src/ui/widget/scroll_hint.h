// The arrow under a list that says there is more.
#pragma once

#include "engine/widgets/scroll_view.h"

namespace tormelix::UI_BASE {

// Call it once the list is filled. It takes the list's scroll handler.
inline void ShowWhileMoreBelow(engine::ScrollView& list, engine::Node& hint) {
  const auto update = [hint = engine::Share(hint)](engine::ScrollView& view, engine::ScrollEvent) {
    hint->SetVisible(view.GetContentPosition().y < -1);
  };
  list.SetScrollHandler(update);
  update(list, engine::ScrollEvent::Stopped);
}

}  // namespace tormelix::UI_BASE
