#include "base/package.h"

namespace tormelix {

std::string PackageDir() { return PACKAGE_DIR; }
std::string BakedResDir() { return BAKED_DIR; }
std::string PackageVersion() { return VERSION; }

}  // namespace tormelix
