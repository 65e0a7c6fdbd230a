#include <gtest/gtest.h>

#include "base/secrets.h"
#include "base/xxtea.h"

namespace tormelix {
namespace {

TEST(Secrets, ASealedTextOpensOnlyUnalteredAndUnderItsKey) {
  const std::string key = secrets::NewKey();
  std::string sealed = secrets::Seal("open sesame", key);
  EXPECT_EQ(secrets::Unseal(sealed, key), "open sesame");
  EXPECT_FALSE(secrets::Unseal(sealed, secrets::NewKey()));
  EXPECT_FALSE(secrets::Unseal("not hexadecimal", key));
  sealed.back() = sealed.back() == '0' ? '1' : '0';
  EXPECT_FALSE(secrets::Unseal(sealed, key));
}

TEST(Xxtea, MatchesTheReferenceAndRoundTripsEveryPadding) {
  // An empty text is two zero words, and this is the published vector for them under a zero key.
  EXPECT_EQ(xxtea::Encrypt("", ""), "\xab\x04\x37\x05\x80\x8c\x5d\x57");
  for (std::string text; text.size() < 10; text += "\xe9") {
    EXPECT_EQ(xxtea::Decrypt(xxtea::Encrypt(text, "key"), "key"), text);
    EXPECT_FALSE(xxtea::Decrypt(xxtea::Encrypt(text, "key"), "other"));
  }
}

}  // namespace
}  // namespace tormelix
