// Where a guide's bubble stands about a hole: what its line speaks of stays in sight first, then it stands over the
// fewest of the screen's other words, by the hole or as near it as it can, and last where it would stand without them.
// The driver's check finds no fault with the place.
#include <gmock/gmock.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/const.h"
#include "drive/guide_check.h"
#include "engine/director.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/prompt_widget.h"
#include "support/runtime_test.h"

namespace tormelix {
namespace {

constexpr engine::Size kBubble{420, 132};
constexpr engine::Rect kHole{600, 300, 56, 56};
// Where a bubble left of the hole and level with it stands, a gap from it.
constexpr engine::Vec2 kLeftOfHole{kHole.x - 10 - kBubble.width, kHole.y};

// Rows of short words across the screen up to 500, a little apart.
std::vector<engine::Rect> wordRows() {
  std::vector<engine::Rect> words;
  for (double y = 60; y <= 460; y += 100) {
    for (double x = 60; x <= 1160; x += 100) words.push_back({x, y, 20, 20});
  }
  return words;
}

struct Case {
  const char* name;
  engine::Vec2 at;
  std::vector<engine::Rect> spoken, words;
  // Whether a place by the hole keeps what is spoken of in sight.
  bool by;
  // Where the bubble must stand, when only one place will do.
  std::optional<engine::Vec2> exactly;
};

void PrintTo(const Case& given, std::ostream* out) { *out << given.name; }

class BubblePlaceTest : public RuntimeTest, public testing::WithParamInterface<Case> {};

TEST_P(BubblePlaceTest, KeepsWhatIsSpokenOfThenStandsOverTheFewestWordsByTheHole) {
  const Case& given = GetParam();
  ASSERT_EQ(CONST::VISIBLE_WIDTH(), 1280);
  ASSERT_EQ(CONST::VISIBLE_HEIGHT(), 720);
  engine::Node bubble(GetDirector());
  bubble.SetSize(kBubble);
  const std::vector<engine::Rect> spots{kHole};
  NEWBIE_PROMPT_WIDGET::Place(bubble, given.at, spots, given.spoken, given.spoken, given.words);
  const engine::Rect box{bubble.GetPosition().x, bubble.GetPosition().y, kBubble.width, kBubble.height};

  EXPECT_FALSE(box.Overlaps(kHole));
  for (const engine::Rect& spoken : given.spoken) EXPECT_FALSE(box.Overlaps(spoken)) << "over what is spoken of";
  EXPECT_EQ(NEWBIE_PROMPT_WIDGET::StandsBy(box, spots), given.by);
  EXPECT_EQ(NEWBIE_PROMPT_WIDGET::WordsCovered(box, given.words), 0);
  if (given.exactly) {
    EXPECT_EQ(box.x, given.exactly->x);
    EXPECT_EQ(box.y, given.exactly->y);
  }
  std::vector<std::pair<std::string, engine::Rect>> kept{{"the hole", kHole}};
  for (const engine::Rect& spoken : given.spoken) kept.emplace_back("what is spoken of", spoken);
  EXPECT_EQ(drive::BubbleReadingFault(box, kept, given.spoken, given.words), "");
}

INSTANTIATE_TEST_SUITE_P(
    Places, BubblePlaceTest,
    testing::Values(
        // Asked to stand in a far corner, clear of everything, it comes to the hole.
        Case{"far", {0, 0}, {{1150, 600, 50, 50}}, {}, true, std::nullopt},
        // Where it would stand covers a word; by the hole there is room over none.
        Case{"overWords", kLeftOfHole, {}, {{300, 330, 60, 20}, {700, 330, 60, 20}}, true, std::nullopt},
        // What the line speaks of fills the room about the hole: it stands clear of that, far from the hole.
        Case{"spokenAround", kLeftOfHole, {{200, 100, 880, 470}}, {}, false, std::nullopt},
        // Where it would stand is by the hole and over no word: it stays there, though words lie about.
        Case{"kept", kLeftOfHole, {}, {{700, 330, 60, 20}, {600, 460, 60, 20}}, true, kLeftOfHole},
        // Every place by the hole covers a word of the rows about it; just beyond its height, above them, none.
        Case{"wordsAllAbout", kLeftOfHole, {}, wordRows(), false, std::nullopt}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The bubble is placed again once the words beside it have moved, as a screen slides in, and not while a button beckons
// in place, swelling with the words on it, or a count changes where it stands.
TEST(BubbleStaysPutTest, WordsHaveMovedOnlyWhenTheirMiddlesHave) {
  const engine::Rect button{1000, 515, 84, 84}, caption{1012, 517, 72, 18}, far{200, 300, 90, 20};
  const auto swollen = [](const engine::Rect& box, engine::Vec2 about, double scale) {
    return engine::Rect{about.x + (box.x - about.x) * scale, about.y + (box.y - about.y) * scale, box.width * scale,
                        box.height * scale};
  };
  const std::vector<engine::Rect> were{button, caption, far};
  struct Moved {
    const char* how;
    std::vector<engine::Rect> now;
    bool stand;
  };
  const Moved cases[] = {
      {"unchanged", were, true},
      {"the button and its caption swell about its middle",
       {swollen(button, button.Center(), 1.2), swollen(caption, button.Center(), 1.2), far},
       true},
      {"a count of another width in the same middle", {button, caption, {195, 300, 100, 20}}, true},
      {"everything slides in by two units", {{1002, 515, 84, 84}, {1014, 517, 72, 18}, {202, 300, 90, 20}}, false},
      {"a word moves elsewhere while the button swells",
       {swollen(button, button.Center(), 1.2), caption, {1010, 540, 90, 20}},
       false},
      {"a word is gone", {button, caption}, false},
  };
  for (const Moved& moved : cases) {
    EXPECT_EQ(MASK_WIDGET::StandWhereTheyWere(moved.now, were), moved.stand) << moved.how;
  }
}

}  // namespace
}  // namespace tormelix
