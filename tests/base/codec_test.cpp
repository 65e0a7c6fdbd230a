/*
 * Turns records into JSON text and back, and checks what a misfit does on the way. One record
 * type, whose fields cover a number, an optional, an enum, a list, a map and a variant, serves the
 * typed tests. The strict path throws an Error at a misfit, while the lenient one keeps a Decoder
 * that collects problems and goes on. The last test merges bare Values, with no record type to
 * guide it.
 */
#include "base/codec.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

#include "base/json.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Shape { Line, Circle };
TORMELIX_ENUM_NAMES(Shape, "line", "circle")

struct Row {
  int Count = 1;
  std::optional<double> Rate;
  Shape Region = Shape::Line;
  std::vector<std::pair<int, std::string>> Pairs;
  std::map<int, bool> Cells;
  std::variant<int, std::string> Team;
  TORMELIX_FIELDS(Count, Rate, Region, Pairs, Cells, Team)

  void Validate() const { Assert(Count >= 0, "Count is negative"); }
  bool operator==(const Row&) const = default;
};

using Rows = std::map<int, Row>;

// The name goes in twice because both steps report errors with it: the parser for broken syntax,
// the typed decoding for a value that does not fit its field.
Rows decodeRows(std::string_view text) { return DecodeAs<Rows>(JSON::Decode(text, "t.json"), "t.json"); }

TEST(Codec, RecordsSurviveJson) {
  // Row 7 moves every field off its default, with a Rate of 0.0 that must not come back as an
  // absent one. The two Teams, the text "1001" and the number 1001, must each return as the same
  // alternative of the variant.
  const Rows rows{
      {7,
       {.Count = 3, .Rate = 0.0, .Region = Shape::Circle, .Pairs = {{1, "a"}}, .Cells = {{4, false}}, .Team = "1001"}},
      {8, {.Team = 1001}}};
  EXPECT_EQ(decodeRows(JSON::Encode(Encode(rows))), rows);
}

TEST(Codec, AcceptsThePeersOtherForms) {
  // A list may stand for a map, its places becoming the keys 1 and 2, and a map with the key "1"
  // for a list. A whole 2.0 passes as an int, and 0 as false.
  const Row row = decodeRows(R"({"1": {"Count": 2.0, "Cells": [true, 0], "Pairs": {"1": [5, "x"]}}})").at(1);
  EXPECT_EQ(row, (Row{.Count = 2, .Pairs = {{5, "x"}}, .Cells = {{1, true}, {2, false}}}));
}

TEST(Codec, StrictErrorsNameFileLineRowAndColumn) {
  const std::pair<std::string, const char*> cases[] = {
      {"{\n\"1\": {},\n\"2\": {\"Count\": 1.5\n}}", "t.json:3: 2.Count: expected a whole number"},
      {R"({"1": {"Count": 3000000000}})", "1.Count: out of range"},
      {R"({"1": {"Cuont": 1}})", "1.Cuont: unknown field"},
      {R"({"1": {"Region": "star"}})", "1.Region: unknown name \"star\""},
      {R"({"1": {"Count": -1}})", "t.json:1: 1: Count is negative"},
      {R"({"1": {}, "1": {}})", "duplicate key"},
      {"{\n\"1\": {]", "t.json:2:"},
      {std::string(100000, '['), "nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&text = text] { decodeRows(text); }, ThrowsMessage<Error>(HasSubstr(message)));
  }
}

TEST(Codec, LenientDecodingSkipsOnlyWhatDoesNotFit) {
  Decoder decoder("update", Decoder::Mode::Lenient);
  // Count starts at 9 to show that a misfit leaves the old value in place instead of resetting it.
  // In Cells the entry "b", no whole number, is dropped alone and its neighbour stays.
  Row row{.Count = 9};
  Decode(JSON::Decode(R"({"Count": "x", "Rate": 2, "New": 1, "Cells": {"1": true, "b": true}})"), row, decoder);
  EXPECT_EQ(row, (Row{.Count = 9, .Rate = 2, .Cells = {{1, true}}}));
  EXPECT_THAT(decoder.Problems(), ElementsAre(HasSubstr("Count"), HasSubstr("New"), HasSubstr("Cells.b")));
}

TEST(Value, MergeKeepsValuesOfAnotherKind) {
  Value target = JSON::Decode(R"({"a": 1, "b": {"c": 1}, "f": false})");
  Merge(target, JSON::Decode(R"({"a": "x", "b": {"d": 2}, "e": 5, "f": true})"));
  EXPECT_EQ(target, JSON::Decode(R"({"e": 5.0, "a": 1, "b": {"c": 1, "d": 2}, "f": true})"));

  // Lists are tables too, and an empty one may have been sent as either kind.
  Value lists = JSON::Decode(R"({"l": [1, {"x": 1}, 3], "m": []})");
  // Lists merge place by place: 9 replaces 1, the two tables join, "z" cannot replace the number
  // 3, and 4 is appended.
  Merge(lists, JSON::Decode(R"({"l": [9, {"y": 2}, "z", 4], "m": {"k": 1}})"));
  EXPECT_EQ(lists, JSON::Decode(R"({"l": [9, {"x": 1, "y": 2}, 3, 4], "m": {"k": 1}})"));
}

}  // namespace
}  // namespace tormelix
