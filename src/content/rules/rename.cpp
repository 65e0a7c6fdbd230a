/*
 * Runs the name checks in turn and returns the message of the first that fails, so their order
 * decides what the player reads.
 */
#include "content/rules/rename.h"

#include "content/name_check.h"

namespace tormelix::RENAME_RULES {

std::optional<std::string_view> NameFault(const Tables& tables, std::string_view name) {
  if (name.empty()) return "昵称不能为空";
  if (!NAME_CHECK::IsNameCharLengthValid(name, kNameMaxWidth)) return "昵称长度不能超过14个字符。";
  if (!NAME_CHECK::IsNameCharValid(name)) return "昵称中含有非法字符，换一个吧！";
  // Reached only by names that the character check lets through.
  if (NAME_CHECK::IsHasEmojiChar(name)) return "昵称中含有非法字符，换一个吧！亲";
  if (!NAME_CHECK::IsNameValid(tables, name)) return "名字不合法";
  return std::nullopt;
}

}  // namespace tormelix::RENAME_RULES
