/*
 * Expands a written layout in two passes. The first walks the nodes, replacing templates by their
 * bodies, multiplying repeated children, dropping those whose condition fails and filling in
 * variables. The second walks the finished tree and puts the properties of styles in front of each
 * element's own, so that the own ones win. Any mistake throws an Error that names the file and
 * line, and no partial tree is returned.
 */
#include "engine/layout/element.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <span>
#include <utility>

#include "base/error.h"
#include "base/text.h"

namespace tormelix::engine {
namespace {

using Variables = std::map<std::string, Value, std::less<>>;

// Limits that turn a template that uses itself, or a slip of the finger in a repeat, into an error.
constexpr int kMaxDepth = 64;
// Counts the copies of one child over all its repeat names together: 40 by 30 makes 1200 and
// fails.
constexpr size_t kMaxCopies = 1000;
// Counts calls of expand over the whole layout, so a use of a template counts once for the use and
// once for the body.
constexpr int kMaxNodes = 20000;

// Keys that direct the expansion, and are no properties.
bool isDirective(std::string_view key) {
  // The root node holds the "styles" and "templates" sections among its own entries, so these must
  // be skipped there as well.
  constexpr std::string_view kDirectives[] = {"children", "repeat", "if", "params", "styles", "templates"};
  return std::ranges::find(kDirectives, key) != std::end(kDirectives);
}

// Lists, maps, flags and nil all become empty text.
std::string textOf(const Value& value) {
  return value.IsString() ? value.AsString() : value.IsNumber() ? NumberText(value.AsNumber()) : "";
}

// The variable that a text starting with "$name" or "${name}" names, and the length of that reference.
std::pair<std::string_view, size_t> referenceAt(std::string_view text) {
  // An unclosed "${" falls through to the plain form, where the brace ends the name at once, so
  // the reference is just the "$".
  if (const size_t close = text.starts_with("${") ? text.find('}') : text.npos; close != text.npos) {
    return {text.substr(2, close - 2), close + 1};
  }
  size_t end = 1;
  while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
  return {text.substr(1, end - 1), end};
}

// An unknown variable stays as it is written.
Value substituteText(std::string_view text, const Variables& variables) {
  std::string result;
  for (size_t next = 0; next < text.size();) {
    if (text[next] != '$') {
      result += text[next++];
      continue;
    }
    const auto [name, length] = referenceAt(text.substr(next));
    const auto variable = variables.find(name);
    // A text that is nothing but one reference yields the value itself with its type, which is how
    // numbers and whole lists pass through. With n = 3, "$n" gives the number 3 but "x$n" gives
    // the text "x3".
    if (variable != variables.end() && length == text.size()) return variable->second;
    result += variable == variables.end() ? std::string(text.substr(next, length)) : textOf(variable->second);
    // Inserted text is stepped over and not scanned again, so a value that contains "$" cannot
    // start another substitution.
    next += length;
  }
  return result;
}

// Works through nested lists and maps; the keys of maps stay as written.
Value substitute(Value value, const Variables& variables) {
  if (value.IsString()) return substituteText(value.AsString(), variables);
  if (value.IsArray()) {
    for (Value& element : value.AsArray()) element = substitute(std::move(element), variables);
  } else if (value.IsMap()) {
    for (auto& entry : value.AsMap()) entry.second = substitute(std::move(entry.second), variables);
  }
  return value;
}

// An unknown variable stays as its own non-empty text, so a condition on one counts as true.
bool isTrue(const Value& value) { return !value.IsNil() && value != Value(false) && value != Value(""); }

// The values of a list, of "first..last", or from 1 to a count.
Value::Array repeatValues(const Value& repeat, const SourcePlace& place) {
  // "3" gives 1, 2, 3 and "5..3" counts down 5, 4, 3. A count below 1 gives no copies, while
  // "first..last" always gives at least one.
  if (repeat.IsArray()) return repeat.AsArray();
  const std::vector<std::string> ends = Split(textOf(repeat), "..");
  const auto first = ends.size() == 2 ? ParseInt(ends.front()) : 1;
  const auto last = ends.size() == 1 || ends.size() == 2 ? ParseInt(ends.back()) : std::nullopt;
  if (!first || !last) place.Fail("repeat: expected a count, \"first..last\" or a list");
  if (ends.size() == 1 && *last < 1) return {};
  Value::Array values{*first};
  // Stops at one value more than the limit: enough for copiesOf to fail, without filling memory
  // for a huge range.
  for (int64_t value = *first; value != *last && values.size() <= kMaxCopies;) {
    value += value < *last ? 1 : -1;
    values.push_back(value);
  }
  return values;
}

// The variables of each copy of a repeated node.
std::vector<Variables> copiesOf(const Value& repeat, const Variables& outer, const SourcePlace& place) {
  // Starts from one copy with the outer variables, and each name multiplies the copies by its
  // values. {"a": 2, "b": 3} makes 6, with b changing fastest. An empty map leaves the single
  // copy, which is how a child without a repeat comes through.
  std::vector<Variables> copies{outer};
  for (const auto& [name, range] : repeat.IsMap() ? repeat.AsMap() : Value::Map{{"i", repeat}}) {
    const Value::Array values = repeatValues(range, place);
    if (copies.size() * values.size() > kMaxCopies) place.Fail("repeat: too many copies");
    for (const Variables& base : std::exchange(copies, {})) {
      for (size_t index = 0; index < values.size(); ++index) {
        Variables& copy = copies.emplace_back(base);
        // For a list of maps the name holds the position from 1, and the entries become variables
        // of their own: with [{"x": 10}, {"x": 20}] the second copy has i = 2 and x = 20.
        copy[name.AsString()] = values[index].IsMap() ? Value(index + 1) : values[index];
        if (!values[index].IsMap()) continue;
        for (const auto& [key, value] : values[index].AsMap()) copy[key.AsString()] = value;
      }
    }
  }
  return copies;
}

// Keeps references to both documents, which must outlive it. The node count is never reset, so an
// expander serves for one layout.
class Expander {
 public:
  Expander(const Document& layout, const Document& theme) : layout_(layout), theme_(theme) {}

  Element ExpandRoot() {
    Element root = expand(layout_.root, {layout_, {}, 0});
    applyStyles(root);
    return root;
  }

 private:
  // What a node is expanded with: the document it is written in, for error places, the variables
  // it sees, and how deep it is nested.
  struct Scope {
    const Document& document;
    Variables variables;
    int depth;

    SourcePlace PlaceOf(const Value& value) const { return {document.file, value.Line()}; }
  };
  struct Definition {
    const Document& document;
    const Value* value;
  };

  // The layout's own definitions hide the theme's.
  Definition find(std::string_view section, std::string_view name) const {
    // Holds inside the theme's templates too: one that uses a name the layout also defines gets
    // the layout's definition.
    const Document& document = layout_.Find(section, name) ? layout_ : theme_;
    return {document, document.Find(section, name)};
  }

  // The first entry of a node gives its kind and name, and the rest are properties. When the kind
  // is a template, the element comes from the template's body, which may itself use another
  // template.
  Element expand(const Value& node, const Scope& scope) {
    const SourcePlace place = scope.PlaceOf(node);
    if (!node.IsMap() || node.AsMap().empty()) place.Fail("expected a node, such as {\"panel\": \"name\"}");
    if (scope.depth > kMaxDepth) place.Fail("nested too deeply; does a template use itself?");
    if (++nodeCount_ > kMaxNodes) place.Fail("too many nodes");

    const auto& [kind, name] = node.AsMap().front();
    const Definition pattern = find("templates", kind.AsString());
    const Value* params = pattern.value ? pattern.value->Find("params") : nullptr;
    Element element =
        pattern.value ? instantiate(pattern, node, scope) : Element{.kind = kind.AsString(), .place = place};
    element.name = textOf(substitute(name, scope.variables));
    for (const auto& [key, value] : std::span(node.AsMap()).subspan(1)) {
      if (isDirective(key.AsString()) || (params && params->Find(key.AsString()))) continue;
      // Coming after the properties from the template's body, those written at the use win.
      element.properties.push_back({key.AsString(), substitute(value, scope.variables), scope.PlaceOf(value)});
    }
    // Children written at the use are added after the template's own.
    if (const Value* children = node.Find("children")) expandChildren(*children, scope, element);
    return element;
  }

  // A template sees only its own parameters.
  Element instantiate(const Definition& pattern, const Value& use, const Scope& scope) {
    Scope inner{pattern.document, {}, scope.depth + 1};
    if (const Value* params = pattern.value->Find("params")) {
      if (!params->IsMap()) inner.PlaceOf(*params).Fail("params: expected names with their defaults");
      for (const auto& [name, fallback] : params->AsMap()) {
        const auto arguments = std::span(use.AsMap()).subspan(1);
        const auto given = std::ranges::find(arguments, name, &Value::Map::value_type::first);
        // Arguments are worked out with the variables of the use, since the template cannot see
        // them; defaults are taken as written.
        inner.variables[name.AsString()] =
            given == arguments.end() ? fallback : substitute(given->second, scope.variables);
      }
    }
    return expand(*pattern.value, inner);
  }

  void expandChildren(const Value& written, const Scope& scope, Element& parent) {
    // "children" may be a reference such as "$content", so that a use can pass a list of nodes to
    // a template. A parameter that is nil then means no children.
    const Value passed = written.IsString() ? substitute(written, scope.variables) : Value();
    const Value& children = written.IsString() ? passed : written;
    if (children.IsNil()) return;
    if (!children.IsArray()) scope.PlaceOf(written).Fail("children: expected a list of nodes");
    for (const Value& child : children.AsArray()) {
      const Value* repeat = child.Find("repeat");
      const Value* condition = child.Find("if");
      int copyIndex = 0;
      for (Variables& variables : copiesOf(repeat ? substitute(*repeat, scope.variables) : Value::Map(),
                                           scope.variables, scope.PlaceOf(child))) {
        // Tested for each copy with that copy's variables. Copies left out take no index: if the
        // second of three fails, the others get 0 and 1.
        if (condition && !isTrue(substitute(*condition, variables))) continue;
        parent.children.push_back(expand(child, {scope.document, std::move(variables), scope.depth + 1}));
        parent.children.back().copyIndex = copyIndex++;
      }
    }
  }

  // Puts the properties of the element's styles before its own.
  void applyStyles(Element& element) const {
    // The properties are taken out and put back in order of weight: the style named like the kind,
    // the named styles, then the element's own. With font sizes 20, 40 and 30 in that order, 30
    // wins. A "style" from a template and one from its use both apply, the use's later.
    std::vector<Element::Property> own = std::exchange(element.properties, {});
    if (find("styles", element.kind).value) addStyles(element.kind, element.place, 0, element);
    for (const Element::Property& property : own) {
      if (property.key == "style") addStyles(property.value, property.place, 0, element);
    }
    for (Element::Property& property : own) {
      if (property.key != "style") element.properties.push_back(std::move(property));
    }
    for (Element& child : element.children) applyStyles(child);
  }

  void addStyles(const Value& names, const SourcePlace& place, int depth, Element& element) const {
    if (depth > kMaxDepth) place.Fail("a style uses itself");
    if (!names.IsString() && !names.IsNil()) place.Fail("style: expected names");
    for (const std::string& name : QSplit(textOf(names), ' ')) {
      const auto [document, style] = find("styles", name);
      if (!style || !style->IsMap()) place.Fail(fmt::format("unknown style \"{}\"", name));
      // The base style goes in first, so that the style's own entries override it. A cycle of
      // styles ends at the depth check above.
      if (const Value* base = style->Find("style")) addStyles(*base, {document.file, base->Line()}, depth + 1, element);
      for (const auto& [key, value] : style->AsMap()) {
        element.properties.push_back({key.AsString(), value, {document.file, value.Line()}, true});
      }
    }
  }

  const Document& layout_;
  const Document& theme_;
  int nodeCount_ = 0;
};

}  // namespace

void SourcePlace::Fail(std::string_view problem) const { throw Error(fmt::format("{}:{}: {}", file, line, problem)); }

const Value* Document::Find(std::string_view section, std::string_view name) const {
  const Value* entries = root.Find(section);
  return entries ? entries->Find(name) : nullptr;
}

// A fresh expander for each call starts the node count at 0.
Element ExpandLayout(const Document& layout, const Document& theme) { return Expander(layout, theme).ExpandRoot(); }

}  // namespace tormelix::engine
