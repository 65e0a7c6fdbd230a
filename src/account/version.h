// The client's version numbers, as texts of digits. `isPackage` reads the installed package's file, else that of the
// merged patch; every query reads it anew.
#pragma once

#include <optional>
#include <string>

namespace tormelix::VERSION {

std::optional<std::string> GetEngineVersion(bool isPackage);
std::optional<std::string> GetPackageVersion(bool isPackage);
std::optional<std::string> GetResVersion(bool isPackage);

// "0" when the file does not say.
std::string GetSrcVersion(bool isPackage);
std::string GetSvnVersion(bool isPackage);

}  // namespace tormelix::VERSION
