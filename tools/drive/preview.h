// Shows a layout for its author to look at.
#pragma once

#include <string>

namespace tormelix::drive {

// Adds a layout, with no code behind it, to the scene that is running. `file` is a path in the project or a resource.
void ShowLayout(const std::string& file);

}  // namespace tormelix::drive
