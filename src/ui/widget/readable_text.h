// Keeps the figures on a shrunken cell large enough to read.
#pragma once

#include <algorithm>

#include "engine/widgets/label.h"

namespace tormelix::UI_BASE {

inline constexpr double kSmallestTextSize = 18;

// For a label on something that is shown at `scale`.
inline void KeepReadable(engine::Label& label, double scale) {
  if (scale > 0) label.SetFontSize(std::max(label.GetFontSize(), kSmallestTextSize / scale));
}

}  // namespace tormelix::UI_BASE
