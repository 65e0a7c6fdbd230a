// Living figures in a layout, as decoration.
#pragma once

#include "ui/ui_base.h"

namespace tormelix {

// Each child of the node at `path` is named after an armature, which is set idling on it.
void PopulateTableau(UI_BASE::clsUIBase& screen, std::string_view path);

}  // namespace tormelix
