// Where a code profiler would hook in. It is switched off; the system's profilers do the job.
#pragma once

#include "core/file.h"
#include "core/global.h"

namespace tormelix::PROFILER {

inline void Start() {}
inline void Stop() {}
inline void SystemStartup() { FILES::MkDir(GGetLocalDataDirFullPath() + "/profiler"); }

}  // namespace tormelix::PROFILER
