// Counts uses of `new`, for figures about what a frame allocates.
#pragma once

namespace tormelix {

// So far, on the calling thread.
long CountAllocations();

}  // namespace tormelix
