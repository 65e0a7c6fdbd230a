/*
 * Compiles a formula's text into a tree by recursive descent, with a table of precedences for the
 * infix operators. One token is held in advance, and all movement through the text goes by way of
 * advance. Names, functions and literal words are resolved during parsing against the signature
 * and the function tables, so a wrong one fails here, with its place in the text. Operators and
 * calls are built through branch, which limits the height of the tree.
 */
#include "content/formula/parser.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "content/formula/functions.h"
#include "content/formula/lexer.h"

namespace tormelix::formula {
namespace {

// Bounds the recursion of parsing, running and destroying a formula, whatever a downloaded table holds.
constexpr int kMaxNesting = 64;

// From loosest to tightest. findInfix compares these values, so their order decides how operators
// group.
enum class Precedence { Conditional, Or, And, Not, Comparison, Sum, Product, Negation, Power };

struct Infix {
  std::string_view symbol;
  Op op;
  Precedence precedence;
  // The loosest operator that the right operand may take in. One step tighter than the operator
  // itself groups to the left: in 10 - 4 - 3 the first right operand stops at the second minus,
  // which gives 3.
  Precedence rightOperand;
};

// Power is the exception: its right operand starts at Negation, which is looser, so it groups to
// the right and may be negative. 2 ^ 3 ^ 2 is 2 ^ 9, or 512.
constexpr Infix kInfixes[] = {
    {"*", Op::Multiply, Precedence::Product, Precedence::Negation},
    {"+", Op::Add, Precedence::Sum, Precedence::Product},
    {"-", Op::Subtract, Precedence::Sum, Precedence::Product},
    {"/", Op::Divide, Precedence::Product, Precedence::Negation},
    {"^", Op::Power, Precedence::Power, Precedence::Negation},
    {"and", Op::And, Precedence::And, Precedence::Not},
    {"or", Op::Or, Precedence::Or, Precedence::And},
    {"==", Op::Equal, Precedence::Comparison, Precedence::Sum},
    {"!=", Op::NotEqual, Precedence::Comparison, Precedence::Sum},
    {"<", Op::Less, Precedence::Comparison, Precedence::Sum},
    {"<=", Op::LessOrEqual, Precedence::Comparison, Precedence::Sum},
    {">", Op::Greater, Precedence::Comparison, Precedence::Sum},
    {">=", Op::GreaterOrEqual, Precedence::Comparison, Precedence::Sum},
};

Node constant(Datum value) { return {.constant = std::move(value)}; }
bool isConstant(const Node& node) { return node.op == Op::Constant; }

// A record of constants, such as a growth curve, is built once and shared by every run.
Node foldRecord(std::vector<Node> entries) {
  FormulaRecord record;
  for (Node& entry : entries) {
    if (entry.entryName.empty()) {
      record.Append(std::move(entry.constant));
    } else {
      record.Set(entry.entryName, std::move(entry.constant));
    }
  }
  return constant(std::move(record));
}

class Parser {
 public:
  Parser(std::string_view source, const FormulaSignature& signature)
      : lexer_(source), token_(lexer_.Next()), signature_(signature) {}

  Node ParseWhole() {
    Node root = parseExpression();
    // An expression stops at the first token that it cannot use, so the rest of `1 2` would
    // otherwise be dropped silently.
    if (token_.kind != Token::Kind::End) failUnexpected();
    return root;
  }

 private:
  // Takes in every operator that binds at least as tightly as `loosest`.
  Node parseExpression(Precedence loosest = Precedence::Conditional) {
    // Counts the calls now open. The limit on height in branch cannot replace this, as brackets
    // add no node: 63 of them around a number still pass, 64 do not.
    if (++nesting_ > kMaxNesting) failTooDeep();
    Node left = parsePrefixed();
    while (const Infix* infix = findInfix(loosest)) {
      advance();
      left = combine(infix->op, std::move(left), parseExpression(infix->rightOperand));
    }
    // Only the loosest level takes the question mark, so `1 + x ? 2 : 3` tests the whole sum. The
    // last branch is a full expression again, which lets conditionals be chained.
    if (loosest == Precedence::Conditional && accept("?")) {
      Node whenHolds = parseExpression();
      expect(":");
      left = combine(Op::Conditional, std::move(left), std::move(whenHolds), parseExpression());
    }
    --nesting_;
    return left;
  }

  const Infix* findInfix(Precedence loosest) const {
    const auto found = std::ranges::find_if(kInfixes, [&](const Infix& infix) { return token_.Is(infix.symbol); });
    return found != std::end(kInfixes) && found->precedence >= loosest ? found : nullptr;
  }

  Node parsePrefixed() {
    // The operand takes in comparisons but not `and`: `not a == b` negates the comparison, while
    // `not a and b` negates only a.
    if (accept("not")) return combine(Op::Not, parseExpression(Precedence::Not));
    if (!accept("-")) return parseAccesses(parsePrimary());
    // Power binds tighter than the sign, so -2 ^ 2 is -4.
    Node operand = parseExpression(Precedence::Negation);
    // Folding the sign keeps a negative number a constant, so that a record holding one can still
    // be folded by parseRecord.
    if (isConstant(operand) && operand.constant.IfNumber()) return constant(-*operand.constant.IfNumber());
    return combine(Op::Negate, std::move(operand));
  }

  Node parseAccesses(Node node) {
    while (token_.Is(".") || token_.Is("[")) {
      // advance returns the token just passed, so this tests the dot or bracket while token_ is
      // already the one after it.
      if (advance().Is(".")) {
        if (token_.kind != Token::Kind::Name) failUnexpected();
        node = combine(Op::Field, std::move(node));
        node.constant = std::string(advance().text);
      } else {
        node = combine(Op::Position, std::move(node));
        node.index = parsePosition();
        expect("]");
      }
    }
    return node;
  }

  size_t parsePosition() {
    // Tokens other than numbers carry 0 here, so the test below refuses them along with 0 and 2.5.
    // A position is therefore a literal, not an expression.
    const std::optional<int> position = ToWhole(token_.number);
    if (!position || *position < 1) FailAt(token_.offset, "a position is a whole number from 1");
    advance();
    return static_cast<size_t>(*position);
  }

  Node parsePrimary() {
    if (token_.kind == Token::Kind::Number) return constant(advance().number);
    if (token_.kind == Token::Kind::Text) return constant(std::string(advance().text));
    if (token_.kind == Token::Kind::Name) {
      const Token name = advance();
      return accept("(") ? parseCall(name) : resolveName(name);
    }
    if (accept("{")) return parseRecord();
    if (!accept("(")) failUnexpected();
    Node inner = parseExpression();
    expect(")");
    return inner;
  }

  Node resolveName(const Token& name) const {
    // These words are tested before the locals, so a local of the same name cannot be reached.
    if (name.Is("true") || name.Is("false")) return constant(name.Is("true"));
    if (name.Is("nil")) return constant({});
    const auto found = std::ranges::find(signature_.locals, name.text);
    if (found == signature_.locals.end() && signature_.unknownNamesAreAbsent) return constant({});
    if (found == signature_.locals.end()) FailAt(name.offset, fmt::format("unknown name '{}'", name.text));
    // The slot is the name's place in the signature. The values given to the interpreter must
    // follow that order.
    return {.op = Op::Local, .index = static_cast<size_t>(found - signature_.locals.begin())};
  }

  Node parseRecord() {
    std::vector<Node> entries;
    parseList("}", [&] {
      std::string name = parseEntryName(entries);
      entries.push_back(parseExpression());
      entries.back().entryName = std::move(name);
    });
    // Inner records are folded before outer ones, so a curve such as {10, 2, {1, 5, 0, 1}} becomes
    // a single constant. An empty record is folded too.
    if (std::ranges::all_of(entries, isConstant)) return foldRecord(std::move(entries));
    return branch(Op::Record, std::move(entries));
  }

  std::string parseEntryName(const std::vector<Node>& earlier) {
    // Tells `{a: 1}` from `{a ? b : c}` by the token after the name. The look ahead uses a copy of
    // the lexer, so nothing is consumed when the entry turns out to have no name.
    if (token_.kind != Token::Kind::Name || !Lexer(lexer_).Next().Is(":")) return {};
    const Token name = advance();
    advance();
    if (std::ranges::find(earlier, name.text, &Node::entryName) != earlier.end()) {
      FailAt(name.offset, fmt::format("'{}' is given twice", name.text));
    }
    return std::string(name.text);
  }

  Node parseCall(const Token& name) {
    std::vector<Node> arguments;
    // Not in the function tables, as it takes any number of pairs and the interpreter stops at the
    // first that holds.
    if (name.Is("switch")) {
      parseList(")", [&] { arguments.push_back(parseExpression()); });
      return branch(Op::Switch, std::move(arguments));
    }
    const Function& function = resolveFunction(name);
    parseList(")", [&] {
      // Must come before the next line, which would otherwise index the vocabularies past the
      // function's last argument.
      if (arguments.size() == function.most) FailAt(token_.offset, fmt::format("too many arguments to {}", name.text));
      arguments.push_back(parseArgument(function.vocabularies[arguments.size()]));
    });
    if (arguments.size() < function.least) FailAt(name.offset, fmt::format("too few arguments to {}", name.text));
    Node call = branch(Op::Call, std::move(arguments));
    // The node keeps only a pointer, so functions that come from the signature must live as long
    // as the tree.
    call.function = &function;
    return call;
  }

  // Built-in functions win over the signature's own, and both over verbs. A verb is looked up even
  // where it is not allowed, so that the error can say so.
  const Function& resolveFunction(const Token& name) const {
    if (const Function* function = FindFunction(name.text)) return *function;
    if (signature_.findOwnFunction) {
      if (const Function* function = signature_.findOwnFunction(name.text)) return *function;
    }
    const Function* verb = FindVerb(name.text);
    if (!verb) FailAt(name.offset, fmt::format("unknown function '{}'", name.text));
    if (!signature_.allowsVerbs) FailAt(name.offset, fmt::format("only a callback may use the verb '{}'", name.text));
    return *verb;
  }

  Node parseArgument(const Vocabulary* vocabulary) {
    // Kept from before the argument is parsed, so that a bad word is reported where it begins.
    const size_t offset = token_.offset;
    Node argument = parseExpression();
    if (!vocabulary) return argument;
    // A text known only at run time gets a Word node around it. A literal is checked now and
    // replaced by its number, which leaves nothing to look up later.
    if (!isConstant(argument)) {
      Node lookUp = combine(Op::Word, std::move(argument));
      lookUp.vocabulary = vocabulary;
      return lookUp;
    }
    std::optional<Datum> word = vocabulary->Resolve(argument.constant);
    if (!word) FailAt(offset, vocabulary->Complaint(argument.constant));
    return constant(std::move(*word));
  }

  void parseList(std::string_view close, auto parseItem) {
    // An empty list is fine, but a comma must be followed by another item: `min(1,)` fails at the
    // bracket.
    if (accept(close)) return;
    do {
      parseItem();
    } while (accept(","));
    expect(close);
  }

  Node combine(Op op, std::same_as<Node> auto... operands) const {
    std::vector<Node> list;
    // Filled by moves, as an initializer list would copy each operand with the whole subtree below
    // it.
    list.reserve(sizeof...(operands));
    (list.push_back(std::move(operands)), ...);
    return branch(op, std::move(list));
  }

  Node branch(Op op, std::vector<Node> operands) const {
    Node node{.op = op, .operands = std::move(operands)};
    // One more than the tallest operand: 1 + 1 + 1 has height 3, so a chain of 65 ones is refused.
    for (const Node& operand : node.operands) node.height = std::max(node.height, operand.height + 1);
    // A long chain such as 1 + 1 + ... deepens the tree without any recursion here.
    if (node.height > kMaxNesting) failTooDeep();
    return node;
  }

  // Returns the token left behind, so that callers can still use its text and offset.
  Token advance() { return std::exchange(token_, lexer_.Next()); }

  bool accept(std::string_view word) {
    // Is refuses quoted texts, so the text ')' cannot close a list.
    if (!token_.Is(word)) return false;
    advance();
    return true;
  }

  void expect(std::string_view word) {
    if (!accept(word)) FailAt(token_.offset, fmt::format("expected '{}'", word));
  }

  [[noreturn]] void failTooDeep() const { FailAt(token_.offset, "nested too deeply"); }

  [[noreturn]] void failUnexpected() const {
    FailAt(token_.offset,
           token_.kind == Token::Kind::End ? "unexpected end" : fmt::format("unexpected '{}'", token_.text));
  }

  // Must stay declared before token_: members are initialised in this order, and the first token
  // is read from the lexer.
  Lexer lexer_;
  Token token_;
  const FormulaSignature& signature_;
  int nesting_ = 0;
};

}  // namespace

// Names and texts are copied into the nodes, so the tree does not need the source once this
// returns.
Node Parse(std::string_view source, const FormulaSignature& signature) {
  return Parser(source, signature).ParseWhole();
}

}  // namespace tormelix::formula
