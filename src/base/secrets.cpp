/*
 * Wraps libsodium so that callers handle only text: keys, sealed boxes and digests travel as
 * hexadecimal, and password hashes as libsodium's own string. A sealed box is the nonce, then the
 * authentication tag and the encrypted text, so `Unseal` needs nothing but the box and the key.
 */
#include "base/secrets.h"

#include <sodium.h>

#include <span>
#include <vector>

#include "base/error.h"

namespace tormelix::secrets {
namespace {

using Bytes = std::vector<unsigned char>;

constexpr size_t kKeySize = crypto_secretbox_KEYBYTES;
constexpr size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr size_t kSealOverhead = kNonceSize + crypto_secretbox_MACBYTES;

// Repeated calls are fine: sodium_init answers 1 once the library is running, and a negative
// number only on failure.
void ensureLibrary() { Assert(sodium_init() >= 0, "the cryptography library cannot start"); }

const unsigned char* bytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string toHex(std::span<const unsigned char> bytes) {
  std::string hex(bytes.size() * 2, '\0');
  // The extra byte is for the closing zero, which lands on the string's own terminator.
  sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
  return hex;
}

// Empty for a text that is not hexadecimal throughout.
Bytes fromHex(std::string_view hex) {
  Bytes bytes(hex.size() / 2);
  // Without an end pointer sodium_hex2bin fails unless it consumes the whole text. An odd length
  // fails too: "abc" gets one byte of room, and its third digit does not fit.
  if (bytes.empty() || sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, nullptr, nullptr)) {
    return {};
  }
  return bytes;
}

}  // namespace

std::string NewKey() {
  ensureLibrary();
  Bytes key(kKeySize);
  randombytes_buf(key.data(), key.size());
  return toHex(key);
}

bool IsKey(std::string_view text) { return fromHex(text).size() == kKeySize; }

std::string Seal(std::string_view clear, std::string_view key) {
  ensureLibrary();
  Assert(IsKey(key), "not a sealing key");
  Bytes box(kSealOverhead + clear.size());
  // A fresh nonce for each box, since one must never serve twice under the same key. Sealing a
  // text twice thus gives different results.
  randombytes_buf(box.data(), kNonceSize);
  crypto_secretbox_easy(box.data() + kNonceSize, bytesOf(clear), clear.size(), box.data(), fromHex(key).data());
  return toHex(box);
}

std::optional<std::string> Unseal(std::string_view sealed, std::string_view key) {
  ensureLibrary();
  const Bytes box = fromHex(sealed);
  // The size check also keeps the subtraction below from wrapping. A box of exactly kSealOverhead
  // bytes holds an empty text.
  if (!IsKey(key) || box.size() < kSealOverhead) return std::nullopt;
  std::string clear(box.size() - kSealOverhead, '\0');
  const int failed = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(clear.data()), box.data() + kNonceSize,
                                                box.size() - kNonceSize, box.data(), fromHex(key).data());
  return failed ? std::nullopt : std::optional(clear);
}

// Neither salt nor key goes in, so a token always gives the same digest and can be looked up by
// it.
std::string Fingerprint(std::string_view token) {
  ensureLibrary();
  Bytes digest(crypto_generichash_BYTES);
  crypto_generichash(digest.data(), digest.size(), bytesOf(token), token.size(), nullptr, 0);
  return toHex(digest);
}

// The hash string carries its own random salt and cost settings, so `VerifyPassword` needs no
// `HashCost`, and hashing one password twice gives different strings.
std::string HashPassword(std::string_view password, HashCost cost) {
  ensureLibrary();
  const bool isMinimal = cost == HashCost::Minimal;
  char hash[crypto_pwhash_STRBYTES];
  const int failed = crypto_pwhash_str(hash, password.data(), password.size(),
                                       isMinimal ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                       isMinimal ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE);
  Assert(!failed, "not enough memory to hash a password");
  return hash;
}

bool VerifyPassword(std::string_view password, const std::string& hash) {
  ensureLibrary();
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

// sodium_memcmp takes a single length for both texts, so the sizes must be compared first.
bool AreEqual(std::string_view left, std::string_view right) {
  return left.size() == right.size() && sodium_memcmp(left.data(), right.data(), left.size()) == 0;
}

}  // namespace tormelix::secrets
