/*
 * Cuts a formula into tokens, one for each call of Next, which picks the kind from the first
 * character after any blanks. Tokens are views into the source, so that text must outlive them.
 * The whole state is the source and an offset, so a copy can read ahead without moving the
 * original. At the end, Next keeps giving End.
 */
#include "content/formula/lexer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "base/error.h"

namespace tormelix::formula {
namespace {

constexpr std::string_view kSymbols = "+-*/^<>?:,.()[]{}";
constexpr std::string_view kBeforeEquals = "=!<>";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || isDigit(c); }

}  // namespace

void FailAt(size_t offset, std::string_view problem) {
  throw Error(fmt::format("{} at character {} of the formula", problem, offset + 1));
}

Token Lexer::Next() {
  while (offset_ < source_.size() && isBlank(source_[offset_])) ++offset_;
  const std::string_view rest = source_.substr(offset_);
  if (rest.empty()) return take(Token::Kind::End, 0);

  const char first = rest.front();
  // Must come before the test for names, which accepts digits as well.
  if (isDigit(first)) return takeNumber();
  if (first == '\'' || first == '"') return takeText(first);
  if (isNameChar(first)) {
    return take(Token::Kind::Name, static_cast<size_t>(std::ranges::find_if_not(rest, isNameChar) - rest.begin()));
  }
  // Pairs go first, or `>=` would split into two symbols. A lone `=` or `!` is not in kSymbols and
  // ends as an error.
  if (rest.substr(1).starts_with('=') && kBeforeEquals.find(first) != std::string_view::npos) {
    return take(Token::Kind::Symbol, 2);
  }
  if (kSymbols.find(first) != std::string_view::npos) return take(Token::Kind::Symbol, 1);
  FailAt(offset_, "unexpected character");
}

Token Lexer::take(Token::Kind kind, size_t length) {
  const Token token{.kind = kind, .text = source_.substr(offset_, length), .offset = offset_};
  offset_ += length;
  return token;
}

Token Lexer::takeNumber() {
  const char* begin = source_.data() + offset_;
  double number = 0;
  // Takes in fractions and exponents, so 1e3 is one token. The first character is a digit, so the
  // only possible error is a value out of range, such as 1e999.
  const auto [end, error] = std::from_chars(begin, source_.data() + source_.size(), number);
  if (error != std::errc()) FailAt(offset_, "number out of range");
  Token token = take(Token::Kind::Number, static_cast<size_t>(end - begin));
  token.number = number;
  return token;
}

Token Lexer::takeText(char quote) {
  // There are no escapes: a text ends at the next quote of its own kind, but may hold the other
  // kind.
  const size_t close = source_.find(quote, offset_ + 1);
  if (close == std::string_view::npos) FailAt(offset_, "unfinished text");
  // Both quotes are taken first so that the offset moves past them, and then trimmed: 'ab' takes
  // four characters and leaves two.
  Token token = take(Token::Kind::Text, close + 1 - offset_);
  token.text = token.text.substr(1, token.text.size() - 2);
  return token;
}

}  // namespace tormelix::formula
