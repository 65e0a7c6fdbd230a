// How the design plane is fitted to the screen.
#pragma once

namespace tormelix {

// Keeps the design's height on screens from 3:2 to just under 16:9, and its width on all others.
void SetUpDisplay();

}  // namespace tormelix
