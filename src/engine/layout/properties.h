// The values that properties can have in a layout.
#pragma once

#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/geometry.h"
#include "engine/layout/element.h"
#include "engine/text_block.h"

namespace tormelix::engine {

// A share of the parent's length, plus a fixed amount: "100%-40".
struct Length {
  double share = 0;
  double amount = 0;

  double Of(double parent) const { return parent * share + amount; }
};

// A size of which either side may be left to the node's content.
struct LooseSize {
  std::optional<double> width;
  std::optional<double> height;

  Size Or(Size fallback) const { return {width.value_or(fallback.width), height.value_or(fallback.height)}; }
};

// A place on the parent's box, in fractions, and the distances inward from it.
struct Placement {
  Vec2 place{0.5, 0.5};
  Length x;
  Length y;
};

// Reads an element's properties as typed values. Each getter gives nothing for an absent property, and throws, naming
// file and line, for a malformed one.
class Properties {
 public:
  Properties(const Element& element, const Document& theme) : element_(element), theme_(theme) {}

  std::optional<bool> GetFlag(std::string_view key);
  std::optional<double> GetNumber(std::string_view key);
  std::optional<int> GetInteger(std::string_view key);
  std::optional<std::string> GetText(std::string_view key);
  std::optional<Color> GetColor(std::string_view key);
  std::optional<Vec2> GetPair(std::string_view key);
  std::optional<Vec2> GetAnchor(std::string_view key);
  std::optional<Insets> GetInsets(std::string_view key);
  // Falls back on what the theme says of the image.
  Insets GetSlice(std::string_view key, std::string_view image);
  std::optional<Placement> GetPlacement(std::string_view key);
  std::optional<Align> GetAlign(std::string_view key);
  LooseSize GetSize(std::string_view key, Size parent);

  template <class T>
  std::optional<T> GetChoice(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> choices) {
    const std::optional<std::string> word = GetText(key);
    if (!word) return {};
    for (const auto& [name, choice] : choices) {
      if (name == *word) return choice;
    }
    Reject(key, "unknown word \"" + *word + "\"");
  }

  [[noreturn]] void Reject(std::string_view key, std::string_view problem);
  // Throws if the node has a property of its own that no getter has asked for.
  void CheckAllRead() const;

 private:
  const Element::Property* find(std::string_view key);
  template <class Parse>
  auto get(std::string_view key, std::string_view expected, Parse parse) -> decltype(parse(Value()));

  const Element& element_;
  const Document& theme_;
  std::set<std::string_view> read_;
};

}  // namespace tormelix::engine
