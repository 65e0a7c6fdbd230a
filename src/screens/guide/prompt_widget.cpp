#include "screens/guide/prompt_widget.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "content/tables/newbie_guide_table.h"
#include "core/const.h"
#include "core/import.h"

namespace tormelix::NEWBIE_PROMPT_WIDGET {
namespace {

// Between a bubble and what it points at, when it has to make way.
constexpr double kGap = 10;
// What a bubble may touch of a word, or of a piece, without covering it.
constexpr double kSlack = 1;
// Above the overlay's darkening, its effects and its arrow.
constexpr int kPromptZ = 13;
constexpr int kOverlaysGuider = 1;

engine::Vec2 onScreen(engine::Size size, engine::Vec2 corner) {
  return {std::clamp(corner.x, 0.0, std::max(0.0, CONST::VISIBLE_WIDTH() - size.width)),
          std::clamp(corner.y, 0.0, std::max(0.0, CONST::VISIBLE_HEIGHT() - size.height))};
}

// Each piece counts by itself, so that the bubble may stand in the corner that the pieces leave between them.
bool clearOf(const engine::Rect& box, std::span<const engine::Rect> pieces) {
  return std::ranges::none_of(pieces, [&box](const engine::Rect& piece) { return box.Overlaps(piece); });
}

// The places beside the pieces at which the bubble looks for room, in the order in which it takes them: where it was
// sent, pushed onto the screen; beside them all, on the side to which it leans first; beside each of them, in the gaps
// between them, or pushed back onto the screen. Nearest first, those beside them all go in among the others by their
// distance from where it was sent; else they come before the others.
std::vector<engine::Vec2> placesBeside(engine::Size size, engine::Vec2 at, std::span<const engine::Rect> pieces,
                                       bool nearestFirst) {
  const engine::Vec2 place = onScreen(size, at);
  const auto besides = [&](const engine::Rect& spot, bool leansLeft, bool leansDown) {
    const engine::Vec2 left{spot.x - kGap - size.width, place.y}, right{spot.Right() + kGap, place.y};
    const engine::Vec2 below{place.x, spot.y - kGap - size.height}, above{place.x, spot.Top() + kGap};
    return std::array{leansLeft ? left : right, leansLeft ? right : left, leansDown ? below : above,
                      leansDown ? above : below};
  };
  engine::Rect all = pieces.empty() ? engine::Rect{at.x, at.y, 0, 0} : pieces.front();
  for (const engine::Rect& piece : pieces.subspan(pieces.empty() ? 0 : 1)) {
    const double right = std::max(all.Right(), piece.Right()), top = std::max(all.Top(), piece.Top());
    all.x = std::min(all.x, piece.x);
    all.y = std::min(all.y, piece.y);
    all.width = right - all.x;
    all.height = top - all.y;
  }
  std::vector<engine::Vec2> places{place}, near;
  for (const engine::Vec2 beside :
       besides(all, at.x + size.width / 2 < all.Center().x, at.y + size.height / 2 < all.Center().y)) {
    if (onScreen(size, beside) == beside) (nearestFirst ? near : places).push_back(beside);
  }
  for (const engine::Rect& spot : pieces) {
    for (const engine::Vec2 beside : besides(spot, true, true)) {
      near.push_back(onScreen(size, beside));
      for (const engine::Rect& other : pieces) {
        for (const engine::Vec2 corner : besides(other, true, true))
          near.push_back(onScreen(size, {beside.x, corner.y}));
      }
    }
  }
  std::ranges::stable_sort(near, {},
                           [&at](engine::Vec2 corner) { return std::hypot(corner.x - at.x, corner.y - at.y); });
  places.insert(places.end(), near.begin(), near.end());
  return places;
}

// A place, and how it keeps the screen in sight.
struct Option {
  engine::Vec2 corner;
  // How much it covers of what is read first and of what the line speaks of.
  double read, rather;
  // How many of the other words it covers, and with the room about it.
  int words, near;
  // How far it stands from what it points at.
  double far;
};

}  // namespace

void Place(engine::Node& bubble, engine::Vec2 at, std::span<const engine::Rect> spots,
           std::span<const engine::Rect> rather, std::span<const engine::Rect> read,
           std::span<const engine::Rect> words) {
  const engine::Size size = bubble.GetSize();
  const auto boxAt = [&size](engine::Vec2 corner) { return engine::Rect{corner.x, corner.y, size.width, size.height}; };
  const auto distance = [&at](engine::Vec2 corner) { return std::hypot(corner.x - at.x, corner.y - at.y); };
  const auto judge = [&](engine::Vec2 corner) {
    const engine::Rect box = boxAt(corner);
    const engine::Rect room{box.x - kWordRoom, box.y - kWordRoom, box.width + 2 * kWordRoom,
                            box.height + 2 * kWordRoom};
    return Option{corner,
                  CoveredArea(box, read),
                  CoveredArea(box, rather),
                  WordsCovered(box, words),
                  WordsCovered(room, words),
                  FarFrom(box, spots)};
  };
  std::vector<engine::Rect> all(spots.begin(), spots.end());
  all.insert(all.end(), rather.begin(), rather.end());
  std::vector<engine::Rect> keptRead(spots.begin(), spots.end());
  keptRead.insert(keptRead.end(), read.begin(), read.end());
  // One scan of the screen: every place on it clear of what the bubble points at.
  constexpr double kStep = 4;
  std::vector<Option> options;
  for (double y = 0; y + size.height <= CONST::VISIBLE_HEIGHT(); y += kStep) {
    for (double x = 0; x + size.width <= CONST::VISIBLE_WIDTH(); x += kStep) {
      if (clearOf(boxAt({x, y}), spots)) options.push_back(judge({x, y}));
    }
  }
  // The least of what the line speaks of that a place covers, of those that pass the test, the nearest of those alike.
  const auto leastCovering = [&](const auto& passes) -> std::optional<engine::Vec2> {
    const Option* best = nullptr;
    for (const Option& option : options) {
      if (!passes(option)) continue;
      if (!best || option.rather < best->rather ||
          (option.rather == best->rather && distance(option.corner) < distance(best->corner))) {
        best = &option;
      }
    }
    return best ? std::optional(best->corner) : std::nullopt;
  };
  // The first choice: among many pieces the nearest room keeps the bubble by what it points at; beside a few, it
  // stands clear of them all; where none is clear of all that the line speaks of, clear of what is read first, over
  // the least of the rest; else over the least of it; else the nearest room beside what it points at; else where it
  // was sent, on the screen.
  std::optional<engine::Vec2> first;
  const auto firstClear = [&size](std::span<const engine::Vec2> places, std::span<const engine::Rect> pieces) {
    const auto found = std::ranges::find_if(places, [&](engine::Vec2 corner) {
      return clearOf({corner.x, corner.y, size.width, size.height}, pieces);
    });
    return found == places.end() ? std::nullopt : std::optional(*found);
  };
  if (!rather.empty()) first = firstClear(placesBeside(size, at, all, true), all);
  if (!first && !read.empty())
    first = leastCovering([&](const Option& option) { return clearOf(boxAt(option.corner), keptRead); });
  if (!first && !rather.empty()) first = leastCovering([](const Option&) { return true; });
  if (!first) first = firstClear(placesBeside(size, at, spots, false), spots);
  if (!first) first = onScreen(size, at);
  if ((rather.empty() && words.empty()) || options.empty()) return bubble.SetPosition(*first);

  // The order of preferences over the places clear of what it points at. It keeps what the line speaks of in sight
  // where a place is clear of it all; else it covers the least of the figures read there, and of those places about
  // the least of the rest.
  const double tolerance = size.width * kSlack, nearlyLeast = size.width * size.height * kKeptSlack;
  const bool anyClear = std::ranges::any_of(options, [](const Option& option) { return option.rather <= 0; });
  const double leastRead = std::ranges::min(options, {}, &Option::read).read;
  double leastRather = HUGE_VAL;
  for (const Option& option : options) {
    if (option.read <= leastRead + tolerance) leastRather = std::min(leastRather, option.rather);
  }
  const auto keeps = [&](const Option& option) {
    return anyClear ? option.rather <= 0
                    : option.read <= leastRead + tolerance && option.rather <= leastRather + nearlyLeast;
  };
  // A word hidden is not read, wherever the bubble stands: the fewest first, and then the nearest to what it points at.
  int fewest = INT_MAX;
  for (const Option& option : options) {
    if (keeps(option)) fewest = std::min(fewest, option.words);
  }
  double nearest = HUGE_VAL;
  for (const Option& option : options) {
    if (keeps(option) && option.words == fewest) nearest = std::min(nearest, option.far);
  }
  // Of those, the ones that leave the words about them more room, where one does a little farther off.
  const auto within = [&](const Option& option, double reach) {
    return keeps(option) && option.words == fewest && option.far <= nearest + reach + kSlack;
  };
  int nearestRoom = INT_MAX, widerRoom = INT_MAX;
  for (const Option& option : options) {
    if (within(option, 0)) nearestRoom = std::min(nearestRoom, option.near);
    if (within(option, kWordRoom)) widerRoom = std::min(widerRoom, option.near);
  }
  const double reach = widerRoom < nearestRoom ? kWordRoom : 0;
  const auto fits = [&](const Option& option) { return within(option, reach) && option.near == widerRoom; };
  // The first choice where it passes; else the place that covers the least of what the line speaks of, the nearest of
  // those alike.
  if (clearOf(boxAt(*first), spots) && fits(judge(*first))) return bubble.SetPosition(*first);
  bubble.SetPosition(*leastCovering(fits));
}

double CoveredArea(const engine::Rect& box, std::span<const engine::Rect> pieces) {
  double area = 0;
  for (const engine::Rect& piece : pieces) {
    const double w = std::min(box.Right(), piece.Right()) - std::max(box.x, piece.x);
    const double h = std::min(box.Top(), piece.Top()) - std::max(box.y, piece.y);
    if (w > 0 && h > 0) area += w * h;
  }
  return area;
}

int WordsCovered(const engine::Rect& box, std::span<const engine::Rect> words) {
  return static_cast<int>(std::ranges::count_if(words, [&box](const engine::Rect& word) {
    return box.x < word.Right() - kSlack && word.x < box.Right() - kSlack && box.y < word.Top() - kSlack &&
           word.y < box.Top() - kSlack;
  }));
}

namespace {
double gapTo(const engine::Rect& box, const engine::Rect& piece) {
  const double across = std::max({0.0, piece.x - box.Right(), box.x - piece.Right()});
  const double along = std::max({0.0, piece.y - box.Top(), box.y - piece.Top()});
  return std::max(across, along);
}
}  // namespace

bool StandsBy(const engine::Rect& box, std::span<const engine::Rect> pieces) {
  return std::ranges::any_of(pieces,
                             [&box](const engine::Rect& piece) { return gapTo(box, piece) <= box.height + kSlack; });
}

double FarFrom(const engine::Rect& box, std::span<const engine::Rect> pieces) {
  double nearest = HUGE_VAL;
  for (const engine::Rect& piece : pieces) nearest = std::min(nearest, gapTo(box, piece));
  return StandsBy(box, pieces) ? box.height : nearest;
}

std::string GuiderIcon(int guiderId) {
  const GuiderRow* row = GImport<NewbieGuideTable>().Guider.Find(guiderId);
  return row ? row->IconPath : std::string();
}

clsNewbiePromptWidget::clsNewbiePromptWidget(std::string promptContent, int guiderId)
    : clsUIBase({.jsonPath = "publish/ui_newbie_prompt.json"}),
      promptContent_(std::move(promptContent)),
      guiderId_(guiderId) {}

void clsNewbiePromptWidget::Init() {
  clsUIBase::Init();
  SetImage("prompt_panel.headicon", GuiderIcon(guiderId_));
  SetLabelText("prompt_panel.text", promptContent_);
}

void clsNewbiePromptWidget::OnRelease() {
  // Its node goes with the guide's canvas of its scene, which may have been left before the bubble is let go.
  if (IsValid()) {
    if (engine::Node* text = GetChildByPath("prompt_panel.text")) {
      text->RemoveChildByTag(RICHTEXT_IN_NEWBIE_PROMPT_WIDGET_TAG);
    }
    GetCProto().RemoveFromParent();
  }
  clsUIBase::OnRelease();
}

std::shared_ptr<clsNewbiePromptWidget> Create(std::string promptContent, int guiderId) {
  return New<clsNewbiePromptWidget>(std::move(promptContent), guiderId);
}

std::shared_ptr<clsNewbiePromptWidget> PutUp(engine::Node& canvas, std::string promptContent, int tag,
                                             const std::function<void(engine::Node&)>& place) {
  const auto bubble = Create(std::move(promptContent), kOverlaysGuider);
  engine::Node& node = bubble->GetCProto();
  node.SetAnchor({0, 0});
  place(node);
  canvas.AddChild(engine::Share(node), kPromptZ, tag);
  return bubble;
}

}  // namespace tormelix::NEWBIE_PROMPT_WIDGET
