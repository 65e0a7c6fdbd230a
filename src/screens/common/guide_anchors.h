// How the guide finds the screen that a step names by its layout. A screen that the guide may point into registers
// itself when it is made, and counts until it is released.
#pragma once

#include <memory>
#include <string_view>

namespace tormelix::UI_BASE {
class clsUIBase;
}

namespace tormelix::GUIDE_ANCHORS {

// Under the name of its layout, such as "ui_paotu_panel", unless the guide's table knows it by another.
void Register(UI_BASE::clsUIBase& screen, std::string_view name = {});

// The live screen that was registered last under the name, or null.
std::shared_ptr<UI_BASE::clsUIBase> Find(std::string_view name);

}  // namespace tormelix::GUIDE_ANCHORS
