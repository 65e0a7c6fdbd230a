/*
 * Decoding takes one sequence at a time from the front of the text, and encoding sizes each
 * character by its value.
 */
#include "base/utf8.h"

#include <algorithm>
#include <bit>

namespace tormelix {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  DecodeUtf8(text, characters);
  return characters;
}

void DecodeUtf8(std::string_view text, std::u32string& characters) {
  characters.clear();
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const size_t length = std::countl_one(lead);
    // A stray, cut-off or broken sequence gives up only its first byte, so reading resumes at the
    // very next one: E2 82 at the end of a text becomes two U+FFFD.
    if (length < 2 || length > 4 || length > text.size() ||
        !std::ranges::all_of(text.substr(1, length - 1), IsUtf8Continuation)) {
      characters += length == 0 ? lead : kReplacement;
      text.remove_prefix(1);
      continue;
    }
    // The mask keeps the payload bits of the lead: E2 82 AC has length 3, so 0x0F leaves 2, and
    // two shifts by six make it U+20AC.
    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) character = character << 6 | (byte & 0x3F);
    characters += character;
    text.remove_prefix(length);
  }
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    // U+20AC passes two of the three limits, so two bytes trail its lead.
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeads[trailing] | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
  }
  return text;
}

}  // namespace tormelix
