// How the guide's lines name the controls that they ask the player to tap.
#pragma once

#include <string_view>

namespace tormelix {

// What a line that begins with "点击" names: the rest of its first phrase.
inline std::string_view NamedByLine(std::string_view line) {
  std::string_view named = line.substr(line.starts_with("点击") ? std::string_view("点击").size() : 0);
  for (const std::string_view mark : {"，", "。", "！", "、", "；", ",", "!"})
    named = named.substr(0, named.find(mark));
  return named;
}

}  // namespace tormelix
