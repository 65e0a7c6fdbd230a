/*
 * Tries the checks for accounts, passwords and fleet names on texts at their limits, with the
 * banned words taken from the shipped tables.
 */
#include "content/name_check.h"

#include <gtest/gtest.h>

#include "content/tables/tables.h"

namespace tormelix::NAME_CHECK {
namespace {

TEST(NameCheck, Accounts) {
  EXPECT_TRUE(IsAccountValid("abc_123"));
  for (const char* name : {"", "abc-1", "星际"}) EXPECT_FALSE(IsAccountValid(name)) << name;
  EXPECT_TRUE(IsNewRegisterNameLengthValid("星际"));
  EXPECT_FALSE(IsNewRegisterNameLengthValid("abcde"));
  EXPECT_FALSE(IsPasswordNameLengthValid(std::string(21, 'a')));
}

TEST(NameCheck, FleetNames) {
  EXPECT_TRUE(IsNameCharValid("星际_a1"));
  // The last text ends in the first byte of an unfinished UTF-8 character.
  for (const char* name : {"a b", "星-", "a\xE6"}) EXPECT_FALSE(IsNameCharValid(name)) << name;
  EXPECT_TRUE(IsHasEmojiChar("星😀"));
  EXPECT_FALSE(IsHasEmojiChar("星际"));
  // Characters outside ASCII count as two: 6 * 2 + 2 is 14, and é makes it 15.
  EXPECT_TRUE(IsNameCharLengthValid("一二三四五六ab", 14));
  EXPECT_FALSE(IsNameCharLengthValid("一二三四五六aé", 14));

  const Tables tables;
  EXPECT_TRUE(IsNameValid(tables, "星际舰长"));
  EXPECT_FALSE(IsNameValid(tables, "我是管理员"));
  EXPECT_FALSE(IsNameValid(tables, "oh_ShIt"));
}

}  // namespace
}  // namespace tormelix::NAME_CHECK
