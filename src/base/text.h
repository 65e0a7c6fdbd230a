// Operations on byte strings that the standard library lacks.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tormelix {

// The parts between occurrences of `separator`, empty ones included; none for an empty text. After `maxSplit` cuts
// (0: no limit) the rest is the last part.
std::vector<std::string> Split(std::string_view text, std::string_view separator = " ", size_t maxSplit = 0);

// The runs of characters other than `separator`; never an empty one.
std::vector<std::string> QSplit(std::string_view text, char separator);

std::string_view Strip(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// No value unless the whole text is the number.
std::optional<int64_t> ParseInt(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// A number as the game shows it: 14 significant digits and no trailing zeros.
std::string NumberText(double number);

// Percent-encodes every byte but ASCII letters, digits, ".", "-" and "_".
std::string Escape(std::string_view text);

// A text that came from outside, fit for one line of a log: control characters, line breaks and backslashes become
// escapes ("\n", "\x1b", "\\"); everything else, Chinese included, stays as it is.
std::string EscapeForLog(std::string_view text);

// "a=1&b=x%20y". The order of the map is what makes a signed request reproducible.
using UrlParamMap = std::map<std::string, std::string>;
std::string EncodeURLParamMap(const UrlParamMap& params);

// In lower-case hexadecimal.
std::string Md5(std::string_view bytes);

// The readable form of a symbol or type name.
std::string Demangle(const char* symbol);

}  // namespace tormelix
