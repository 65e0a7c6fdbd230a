// The distribution channels that a build can belong to, and the platforms on which a player can log in.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace tormelix {

// These names are views of string literals, which live as long as the program, so they can be
// stored and passed on without copying.
inline constexpr std::string_view mCHANNEL_COMMON = "common";
inline constexpr std::string_view mCHANNEL_QUDAO = "qudao";
inline constexpr std::string_view mCHANNEL_QUDAO3 = "qudao3";
inline constexpr std::string_view mCHANNEL_APPSTORE = "appstore";
inline constexpr std::string_view mCHANNEL_HALVINO = "halvino";
inline constexpr std::string_view mCHANNEL_UC = "uc";
inline constexpr std::string_view mCHANNEL_XIAOMI = "xiaomi";
inline constexpr std::string_view mCHANNEL_YYB = "yyb";
inline constexpr std::string_view mCHANNEL_YYB_MARKET = "yyb_market";
// Names that begin alike are still separate channels: a test for this one does not cover
// "360test".
inline constexpr std::string_view mCHANNEL_360 = "360";
inline constexpr std::string_view mCHANNEL_360TEST = "360test";
inline constexpr std::string_view mCHANNEL_BAIDU = "baidu";
inline constexpr std::string_view mCHANNEL_OPPO = "oppo";
inline constexpr std::string_view mCHANNEL_VIVO = "vivo";
inline constexpr std::string_view mCHANNEL_YOUKU = "youku";

// Platforms are a set of their own, although several share their text with a channel. Both are
// plain string views, so the compiler does not notice when one is passed for the other.
inline constexpr std::string_view mPLATFORM_SOLBRIN = "solbrin";  // The publisher's own accounts.
inline constexpr std::string_view mPLATFORM_UC = "uc";
inline constexpr std::string_view mPLATFORM_XIAOMI = "xiaomi";
inline constexpr std::string_view mPLATFORM_YOUKU = "youku";
inline constexpr std::string_view mPLATFORM_360 = "360";
inline constexpr std::string_view mPLATFORM_360TEST = "360test";
inline constexpr std::string_view mPLATFORM_BAIDU = "baidu";
inline constexpr std::string_view mPLATFORM_OPPO = "oppo";
inline constexpr std::string_view mPLATFORM_VIVO = "vivo";
// This name and the next have no channel of the same text, so a platform cannot be derived from
// the channel name alone.
inline constexpr std::string_view mPLATFORM_MOBILE_QQ = "qq";
inline constexpr std::string_view mPLATFORM_MOBILE_WEIXIN = "weixin";

// Compares whole names, with case: "yyb_market" is not found in a list that holds just "yyb". An
// empty list gives false.
inline bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace tormelix
