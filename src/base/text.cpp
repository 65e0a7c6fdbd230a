/*
 * Cuts, trims, parses and escapes byte strings, with no state kept between calls. Splitting is the
 * base for others: QSplit filters what Split returns, and ReplaceAll joins it again with the new
 * text. Both parsers share one template, and the query encoder passes names and values through
 * Escape before it adds its own "=" and "&". Work goes byte by byte, so multi-byte characters are
 * percent-encoded by Escape but pass whole through ToLowerAscii and EscapeForLog.
 */
#include "base/text.h"

#include <cxxabi.h>
#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <memory>

#include "base/error.h"

namespace tormelix {
namespace {

template <class Number>
std::optional<Number> parseWhole(std::string_view text) {
  Number number{};
  const char* last = text.data() + text.size();
  const auto [end, failure] = std::from_chars(text.data(), last, number);
  // Overflow sets `failure`; trailing bytes leave `end` short of `last`, so "12x" stops at the "x"
  // and gives none. Leading blanks or a "+" fail too.
  if (failure != std::errc() || end != last) return std::nullopt;
  return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, size_t maxSplit) {
  // An empty separator would be found at 0 and remove nothing, so without a limit the loop would
  // never end.
  Assert(!separator.empty(), "empty separator");
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  while (maxSplit == 0 || parts.size() < maxSplit) {
    const size_t cut = text.find(separator);
    if (cut == std::string_view::npos) break;
    parts.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut + separator.size());
  }
  // Also runs after a trailing separator: "a b " gives "a", "b" and "".
  parts.emplace_back(text);
  return parts;
}

std::vector<std::string> QSplit(std::string_view text, char separator) {
  std::vector<std::string> parts = Split(text, {&separator, 1});
  std::erase(parts, "");
  return parts;
}

std::string_view Strip(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // A non-blank byte exists here, so the second search cannot fail. The result points into the
  // caller's bytes and must not outlive them.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& byte : lower) {
    if (byte >= 'A' && byte <= 'Z') byte += 'a' - 'A';
  }
  return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // Replacements are not searched again, so `to` may contain `from`. An empty `from` fails the
  // assertion in Split.
  return fmt::to_string(fmt::join(Split(text, from), to));
}

std::optional<int64_t> ParseInt(std::string_view text) { return parseWhole<int64_t>(text); }
std::optional<double> ParseNumber(std::string_view text) { return parseWhole<double>(text); }

std::string NumberText(double number) { return fmt::format("{:.14g}", number); }

std::string Escape(std::string_view text) {
  std::string escaped;
  for (const unsigned char byte : text) {
    // The bound keeps bytes from 0x80 up out of isalnum, whose answer for them depends on the
    // locale.
    if ((byte < 0x80 && std::isalnum(byte)) || byte == '.' || byte == '-' || byte == '_') {
      escaped += static_cast<char>(byte);
    } else {
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

std::string EscapeForLog(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const unsigned char byte : text) {
    switch (byte) {
      case '\\': escaped += "\\\\"; break;
      case '\n': escaped += "\\n"; break;
      case '\r': escaped += "\\r"; break;
      case '\t': escaped += "\\t"; break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          escaped += fmt::format("\\x{:02x}", byte);
        } else {
          escaped += static_cast<char>(byte);
        }
    }
  }
  return escaped;
}

std::string EncodeURLParamMap(const UrlParamMap& params) {
  std::string query;
  for (const auto& [name, value] : params) {
    if (!query.empty()) query += '&';
    query += Escape(name) + '=' + Escape(value);
  }
  return query;
}

std::string Md5(std::string_view bytes) {
  std::array<unsigned char, 16> digest{};
  Assert(EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr), "MD5 is not available");
  // Two digits a byte keep leading zeros: 0x0a becomes "0a", and the text is always 32 long.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::string Demangle(const char* symbol) {
  // __cxa_demangle allocates its result with malloc, hence free; it returns null for what it
  // cannot demangle, and the symbol is then returned unchanged.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : symbol;
}

}  // namespace tormelix
