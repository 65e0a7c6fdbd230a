// The first stage of reading a layout: from the written shorthand to a plain tree of properties.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"

namespace tormelix::engine {

// Where something was written, for error messages.
struct SourcePlace {
  std::string file;
  int line = 0;

  [[noreturn]] void Fail(std::string_view problem) const;
};

// One node of a layout, with its templates, repeats, variables and styles worked out.
struct Element {
  struct Property {
    std::string key;
    Value value;
    SourcePlace place;
    // A style may hold properties that this kind of node has no use for.
    bool fromStyle = false;
  };

  std::string kind;
  std::string name;
  SourcePlace place;
  // Of two with one key, the later wins.
  std::vector<Property> properties;
  std::vector<Element> children;
  // Which copy of a repeated node this is, from 0.
  int copyIndex = 0;
};

// A parsed file: a layout, or the theme.
struct Document {
  std::string file;
  Value root;

  // An entry of a section such as "styles", or null.
  const Value* Find(std::string_view section, std::string_view name) const;
};

Element ExpandLayout(const Document& layout, const Document& theme);

}  // namespace tormelix::engine
