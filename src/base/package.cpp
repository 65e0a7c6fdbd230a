/*
 * Returns the folders and version given by PACKAGE_DIR, BAKED_ROOT and VERSION.
 */
#include "base/package.h"

namespace tormelix {

std::string PackageDir() { return PACKAGE_DIR; }
std::vector<std::string> PackageRoots() { return {PACKAGE_DIR, BAKED_ROOT}; }
std::string PackageVersion() { return VERSION; }

}  // namespace tormelix
