// Keys, tokens and passwords: making them, and keeping them without keeping them in clear. Every result is
// printable text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tormelix::secrets {

// 256 unpredictable bits, good as a session token or as a key for `Seal`.
std::string NewKey();
bool IsKey(std::string_view text);

// Encrypts and authenticates a text. `Unseal` answers nothing when the key is another or the text was altered.
std::string Seal(std::string_view clear, std::string_view key);
std::optional<std::string> Unseal(std::string_view sealed, std::string_view key);

// A one-way digest by which a random token can be recognised without being stored.
std::string Fingerprint(std::string_view token);

// `Minimal` protects nothing; it is for throw-away accounts, where a slow hash only costs time.
enum class HashCost { Interactive, Minimal };
std::string HashPassword(std::string_view password, HashCost cost);
bool VerifyPassword(std::string_view password, const std::string& hash);

// Equality in a time that does not tell where two texts differ.
bool AreEqual(std::string_view left, std::string_view right);

}  // namespace tormelix::secrets
