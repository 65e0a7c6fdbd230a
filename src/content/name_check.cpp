/*
 * Tests typed text against separate rules, some by the byte and some by the UTF-8 character. Each
 * function answers for one rule only, so a caller has to combine those that a field needs.
 */
#include "content/name_check.h"

#include <algorithm>
#include <vector>

#include "base/text.h"
#include "base/utf8.h"
#include "content/tables/text_filter_table.h"

namespace tormelix::NAME_CHECK {
namespace {

constexpr size_t kMaxSteps = 10000;

bool isWordByte(unsigned char byte) {
  return (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || byte == '_';
}

std::vector<size_t> characterLengths(std::string_view name) {
  std::vector<size_t> lengths;
  // Steps by each character's length. The cap ends the loop even if a length were 0, and the test
  // of the position stops it when the last character is cut short.
  for (size_t at = 0; at < name.size() && lengths.size() < kMaxSteps; at += lengths.back()) {
    lengths.push_back(Utf8Length(name[at]));
  }
  return lengths;
}

}  // namespace

bool IsAccountValid(std::string_view text) { return !text.empty() && std::ranges::all_of(text, isWordByte); }
bool IsPasswordValid(std::string_view text) { return IsAccountValid(text); }

bool IsNewRegisterNameLengthValid(std::string_view name) {
  return name.size() >= REGISTER_NAME_MIN_LENGTH && name.size() <= REGISTER_NAME_MAX_LENGTH;
}

bool IsPasswordNameLengthValid(std::string_view password) {
  return password.size() >= PASSWORD_NAME_MIN_LENGTH && password.size() <= PASSWORD_NAME_MAX_LENGTH;
}

bool IsNameCharValid(std::string_view name) {
  for (size_t at = 0; at < name.size(); ++at) {
    const unsigned char byte = name[at];
    const bool startsCharacter = !IsUtf8Continuation(byte) && byte < 0xF8;
    // A byte with no continuation byte after it counts as a one-byte character, so a space is
    // refused while the lead byte of a Chinese character passes.
    const bool standsAlone = at + 1 == name.size() || !IsUtf8Continuation(name[at + 1]);
    if (startsCharacter && standsAlone && !isWordByte(byte)) return false;
  }
  return true;
}

bool IsHasEmojiChar(std::string_view name) { return std::ranges::count(characterLengths(name), 4) > 0; }

bool IsNameCharLengthValid(std::string_view name, int maxWidth) {
  int width = 0;
  // Two letters and two Chinese characters make 1 + 1 + 2 + 2 = 6.
  for (const size_t length : characterLengths(name)) width += length > 1 ? 2 : 1;
  return width <= maxWidth;
}

bool IsNameValid(const Tables& tables, std::string_view text) {
  const std::string lower = ToLowerAscii(text);
  return std::ranges::none_of(tables.Get<TextFilterTable>().text_filter, [&](const auto& row) {
    // Matches inside longer words too: a row "Bad" refuses "xBADx".
    return lower.find(ToLowerAscii(row.second.TextFilter)) != std::string::npos;
  });
}

}  // namespace tormelix::NAME_CHECK
