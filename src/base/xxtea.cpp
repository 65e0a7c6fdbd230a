/*
 * Packs bytes into 32-bit words, mixes the words in place over several rounds and unpacks them
 * again. Encrypt appends the text's length as the last word. Decrypt undoes the rounds backwards,
 * then uses that word to check the result and to cut off the padding.
 */
#include "base/xxtea.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tormelix::xxtea {
namespace {

using Word = uint32_t;
using Words = std::vector<Word>;

constexpr Word kDelta = 0x9e3779b9;
constexpr size_t kKeyWords = 4;

Words toWords(std::string_view bytes, size_t count) {
  Words words(count);
  // The first byte goes lowest in its word. The bound cuts a long key, and a short one leaves
  // zeros behind it.
  for (size_t i = 0; i < std::min(bytes.size(), count * 4); ++i) {
    words[i / 4] |= Word{static_cast<unsigned char>(bytes[i])} << (i % 4 * 8);
  }
  return words;
}

std::string toBytes(const Words& words, size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
  return bytes;
}

// The cipher needs two words at least, so even an empty text takes one beside its length.
size_t wordsFor(size_t size) { return std::max<size_t>(1, (size + 3) / 4); }

// Longer blocks take fewer rounds: 2 words take 32, 3 take 23, and 53 or more take 6.
Word roundsFor(const Words& block) { return static_cast<Word>(6 + 52 / block.size()); }

// What a round adds to word `p`, made from its two neighbours.
Word mix(const Words& block, size_t p, Word sum, const Words& key) {
  const Word y = block[(p + 1) % block.size()];
  const Word z = block[(p + block.size() - 1) % block.size()];
  return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p ^ sum >> 2) & 3] ^ z));
}

}  // namespace

std::string Encrypt(std::string_view clear, std::string_view key) {
  const Words keyWords = toWords(key, kKeyWords);
  Words block = toWords(clear, wordsFor(clear.size()));
  block.push_back(static_cast<Word>(clear.size()));
  for (Word round = 1; round <= roundsFor(block); ++round) {
    // Each word changes in place, so the next one mixes in its new value. Decrypt must therefore
    // walk from the last word to the first.
    for (size_t p = 0; p < block.size(); ++p) block[p] += mix(block, p, round * kDelta, keyWords);
  }
  return toBytes(block, block.size() * 4);
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key) {
  if (cipher.size() < 8 || cipher.size() % 4 != 0) return std::nullopt;
  const Words keyWords = toWords(key, kKeyWords);
  Words block = toWords(cipher, cipher.size() / 4);
  for (Word round = roundsFor(block); round >= 1; --round) {
    for (size_t p = block.size(); p-- > 0;) block[p] -= mix(block, p, round * kDelta, keyWords);
  }
  // The length must fit the block, which also keeps toBytes within it: 3 words allow 5 to 8 bytes.
  if (wordsFor(block.back()) != block.size() - 1) return std::nullopt;
  return toBytes(block, block.back());
}

}  // namespace tormelix::xxtea
