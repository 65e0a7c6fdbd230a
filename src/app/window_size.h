// How large the window is to be.
#pragma once

#include "engine/geometry.h"

namespace tormelix {

struct Settings;

// In pixels: the settings' size, or else the configuration table's. The host needs it before there is a runtime.
engine::Size WindowSize(const Settings& settings);

}  // namespace tormelix
