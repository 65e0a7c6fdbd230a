// Replies that several server modules share.
#pragma once

#include "base/fields.h"

namespace tormelix::msg {

// Of an action whose whole result is in the reply's update.
struct Done {
  TORMELIX_FIELDS()
};

// Of an action that the server agrees to, or not.
struct Verdict {
  bool ok = false;
  TORMELIX_FIELDS(ok)
};

}  // namespace tormelix::msg
