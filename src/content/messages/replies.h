// Replies that several server modules share.
#pragma once

#include "base/fields.h"

namespace tormelix::msg {

// Of an action whose whole result is in the reply's update.
struct Done {
  TORMELIX_FIELDS()
};

}  // namespace tormelix::msg
