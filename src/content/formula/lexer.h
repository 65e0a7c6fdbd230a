// Splits the text of a formula into tokens.
#pragma once

#include <string_view>

namespace tormelix::formula {

struct Token {
  enum class Kind { End, Number, Text, Name, Symbol };

  Kind kind = Kind::End;
  std::string_view text;  // Of a text, without its quotes.
  double number = 0;
  size_t offset = 0;

  // Whether it is that operator, bracket or keyword.
  bool Is(std::string_view word) const { return kind != Kind::Text && text == word; }
};

class Lexer {
 public:
  explicit Lexer(std::string_view source) : source_(source) {}

  Token Next();

 private:
  Token take(Token::Kind kind, size_t length);
  Token takeNumber();
  Token takeText(char quote);

  std::string_view source_;
  size_t offset_ = 0;
};

// Throws the error of a formula that does not compile.
[[noreturn]] void FailAt(size_t offset, std::string_view problem);

}  // namespace tormelix::formula
