/*
 * Parses tagged text and builds a tree of nodes from it. Create splits the text into lines,
 * parseLine splits a line into runs, and each run becomes a label, an item cell or a cell followed
 * by a label. lineUp packs the pieces of a line side by side and then stacks the lines. The plain
 * text is collected along the way.
 */
#include "screens/common/rich_text.h"

#include <optional>

#include "base/text.h"
#include "engine/director.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "screens/common/item_float_desc_widget.h"

namespace tormelix::RICH_TEXT {
namespace {

// A stretch of text with the numbers of the tag before it. The default kind 'c' without numbers is
// untagged text, which comes out white and opaque.
struct Run {
  char kind = 'c';
  std::vector<int> numbers = {};
  std::string text = {};

  int NumberAt(size_t index, int missing) const { return index < numbers.size() ? numbers[index] : missing; }
};

// The run that a tag opens, given what follows its "#" up to the next one.
std::optional<Run> parseRun(std::string_view source) {
  const size_t close = source.find(')');
  if (!(source.starts_with("c(") || source.starts_with("i(")) || close == source.npos) return std::nullopt;
  Run run{.kind = source.front(), .text = std::string(source.substr(close + 1))};
  // For "c(255,197,61)Gold", close is 12, so the ten characters from 2 on are the numbers and
  // "Gold" is the text. One word that is no number rejects the whole tag.
  for (const std::string& word : Split(source.substr(2, close - 2), ",")) {
    const auto number = ParseInt(Strip(word));
    if (!number) return std::nullopt;
    run.numbers.push_back(static_cast<int>(*number));
  }
  return run;
}

std::vector<Run> parseLine(std::string_view line) {
  std::vector<Run> runs;
  for (const std::string& piece : Split(line, "#")) {
    if (runs.empty()) {
      runs.push_back({.text = piece});
    } else if (auto run = parseRun(piece)) {
      runs.push_back(std::move(*run));
    } else {
      // A failed tag gets its "#" back and joins the run before it, colour included:
      // "#c(255,0,0)No #1" becomes one red run, "No #1".
      runs.back().text += "#" + piece;
    }
  }
  return runs;
}

engine::NodePtr makeCell(const Run& run) {
  const auto cell =
      New<ITEM_FLOAT_DESC_WIDGET::clsItemGrid>({.ItemType = run.NumberAt(0, 0), .Amount = run.NumberAt(1, 0)});
  cell->SetAmountVisible(cell->GetAmount() != 0);
  cell->EnableNodeEvent(true);
  // The cell object is not kept here, so its release is tied to its node.
  cell->SetAutoRelease(true);
  return engine::Share(cell->GetCProto());
}

engine::NodePtr makeLabel(const Run& run, double fontSize) {
  const auto label = GetDirector().Make<engine::Label>(run.text, fontSize);
  // After an item tag the numbers are an id and an amount, not a colour, so that text keeps the
  // label's default.
  if (run.kind == 'c') {
    label->SetColor(engine::Color::Of(run.NumberAt(0, 255), run.NumberAt(1, 255), run.NumberAt(2, 255)));
    label->SetOpacity(run.NumberAt(3, 255));
  }
  return label;
}

engine::NodePtr lineUp(const std::vector<engine::NodePtr>& children, engine::Flow flow, engine::Align align) {
  const auto box = GetDirector().Make<engine::Panel>();
  box->SetArrangement({.flow = flow, .align = align});
  for (const engine::NodePtr& child : children) box->AddChild(child);
  // Measured once the children are in; the outer box relies on these sizes when it stacks the
  // lines.
  box->SetSize(box->MeasureChildren(flow));
  return box;
}

}  // namespace

RichText Create(std::string_view formatText, double fontSize) {
  std::vector<engine::NodePtr> lines;
  std::string plainText;
  // Line breaks are cut before tags are read, so "#n" breaks the line even inside a word such as
  // "#name".
  for (const std::string& line : Split(formatText, "#n")) {
    if (!lines.empty()) plainText += '\n';
    std::vector<engine::NodePtr> pieces;
    for (const Run& run : parseLine(line)) {
      if (run.kind == 'i') pieces.push_back(makeCell(run));
      if (!run.text.empty()) pieces.push_back(makeLabel(run, fontSize));
      // Item cells leave no trace here: "Get #i(1005,3)#nnow" gives "Get ", a newline and "now".
      plainText += run.text;
    }
    // An empty line keeps its height.
    if (pieces.empty()) pieces.push_back(makeLabel({.text = " "}, fontSize));
    lines.push_back(lineUp(pieces, engine::Flow::Horizontal, engine::Align::Center));
  }
  return {lineUp(lines, engine::Flow::Vertical, engine::Align::Start), std::move(plainText)};
}

}  // namespace tormelix::RICH_TEXT
