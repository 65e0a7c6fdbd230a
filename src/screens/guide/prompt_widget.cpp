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

// Where the bubble may stand clear of every spot, on the screen; none when it finds no room.
std::optional<engine::Vec2> findRoom(engine::Size size, engine::Vec2 at, std::span<const engine::Rect> spots,
                                     bool nearestFirst) {
  const auto onScreen = [&size](engine::Vec2 corner) {
    return engine::Vec2{std::clamp(corner.x, 0.0, std::max(0.0, CONST::VISIBLE_WIDTH() - size.width)),
                        std::clamp(corner.y, 0.0, std::max(0.0, CONST::VISIBLE_HEIGHT() - size.height))};
  };
  // Each piece counts by itself, so that the bubble may stand in the corner that the pieces leave between them.
  const auto clear = [&](engine::Vec2 corner) {
    const engine::Rect box{corner.x, corner.y, size.width, size.height};
    return std::ranges::none_of(spots, [&box](const engine::Rect& spot) { return box.Overlaps(spot); });
  };
  const engine::Vec2 place = onScreen(at);
  if (clear(place)) return place;
  const auto besides = [&](const engine::Rect& spot, bool leansLeft, bool leansDown) {
    const engine::Vec2 left{spot.x - kGap - size.width, place.y}, right{spot.Right() + kGap, place.y};
    const engine::Vec2 below{place.x, spot.y - kGap - size.height}, above{place.x, spot.Top() + kGap};
    return std::array{leansLeft ? left : right, leansLeft ? right : left, leansDown ? below : above,
                      leansDown ? above : below};
  };
  engine::Rect all = spots.empty() ? engine::Rect{at.x, at.y, 0, 0} : spots.front();
  for (const engine::Rect& piece : spots.subspan(spots.empty() ? 0 : 1)) {
    const double right = std::max(all.Right(), piece.Right()), top = std::max(all.Top(), piece.Top());
    all.x = std::min(all.x, piece.x);
    all.y = std::min(all.y, piece.y);
    all.width = right - all.x;
    all.height = top - all.y;
  }
  const auto outside = besides(all, at.x + size.width / 2 < all.Center().x, at.y + size.height / 2 < all.Center().y);
  for (const engine::Vec2 beside : outside) {
    if (!nearestFirst && onScreen(beside) == beside && clear(beside)) return beside;
  }
  // Beside one of the pieces, in the gaps between them, or pushed back onto the screen: the nearest clear place.
  std::vector<engine::Vec2> near;
  if (nearestFirst)
    std::ranges::copy_if(outside, std::back_inserter(near), [&](engine::Vec2 c) { return onScreen(c) == c; });
  for (const engine::Rect& spot : spots) {
    for (const engine::Vec2 beside : besides(spot, true, true)) {
      near.push_back(onScreen(beside));
      for (const engine::Rect& other : spots) {
        for (const engine::Vec2 corner : besides(other, true, true)) near.push_back(onScreen({beside.x, corner.y}));
      }
    }
  }
  const auto distance = [&at](engine::Vec2 corner) { return std::hypot(corner.x - at.x, corner.y - at.y); };
  std::ranges::stable_sort(near, {}, distance);
  const auto found = std::ranges::find_if(near, clear);
  return found == near.end() ? std::nullopt : std::optional(*found);
}

// On a screen too small to leave them all in sight, the place clear of the spots that covers the least of the rest,
// the nearest of those alike; none when no place on the screen is clear of the spots.
std::optional<engine::Vec2> leastCovering(engine::Size size, engine::Vec2 at, std::span<const engine::Rect> spots,
                                          std::span<const engine::Rect> rather) {
  constexpr double kStep = 4;
  std::optional<engine::Vec2> best;
  double bestArea = 0, bestDistance = 0;
  for (double y = 0; y + size.height <= CONST::VISIBLE_HEIGHT(); y += kStep) {
    for (double x = 0; x + size.width <= CONST::VISIBLE_WIDTH(); x += kStep) {
      const engine::Rect box{x, y, size.width, size.height};
      if (std::ranges::any_of(spots, [&box](const engine::Rect& spot) { return box.Overlaps(spot); })) continue;
      const double area = CoveredArea(box, rather), distance = std::hypot(x - at.x, y - at.y);
      if (!best || area < bestArea || (area == bestArea && distance < bestDistance)) {
        best = engine::Vec2{x, y}, bestArea = area, bestDistance = distance;
      }
    }
  }
  return best;
}

// Of the places on the screen clear of the spots, those that keep what the line speaks of in sight as well as any place
// can, over the fewest words, by what the bubble points at or else as near it as any of them: `from` if it is one of
// them, else the one of them that covers the least of what the line speaks of, the nearest to `at` of those alike. None
// when no place on the screen is clear of the spots.
std::optional<engine::Vec2> leastReading(engine::Size size, engine::Vec2 at, engine::Vec2 from,
                                         std::span<const engine::Rect> spots, std::span<const engine::Rect> rather,
                                         std::span<const engine::Rect> read, std::span<const engine::Rect> words) {
  struct Option {
    engine::Vec2 corner;
    double read, rather;
    int words, near;
    double far;
  };
  const auto judge = [&](engine::Vec2 corner) {
    const engine::Rect box{corner.x, corner.y, size.width, size.height};
    const engine::Rect room{box.x - kWordRoom, box.y - kWordRoom, box.width + 2 * kWordRoom,
                            box.height + 2 * kWordRoom};
    return Option{corner,
                  CoveredArea(box, read),
                  CoveredArea(box, rather),
                  WordsCovered(box, words),
                  WordsCovered(room, words),
                  FarFrom(box, spots)};
  };
  constexpr double kStep = 4;
  std::vector<Option> options;
  for (double y = 0; y + size.height <= CONST::VISIBLE_HEIGHT(); y += kStep) {
    for (double x = 0; x + size.width <= CONST::VISIBLE_WIDTH(); x += kStep) {
      const engine::Rect box{x, y, size.width, size.height};
      if (std::ranges::none_of(spots, [&box](const engine::Rect& spot) { return box.Overlaps(spot); })) {
        options.push_back(judge({x, y}));
      }
    }
  }
  if (options.empty()) return std::nullopt;
  // Clear of all that the line speaks of where a place is; else over the least of the figures read there, and of those
  // places over about the least of the rest.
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
  const Option own = judge(from);
  const bool ownClear = std::ranges::none_of(spots, [&](const engine::Rect& spot) {
    return engine::Rect{from.x, from.y, size.width, size.height}.Overlaps(spot);
  });
  if (ownClear && fits(own)) return from;
  const auto distance = [&at](engine::Vec2 corner) { return std::hypot(corner.x - at.x, corner.y - at.y); };
  const Option* best = nullptr;
  for (const Option& option : options) {
    if (!fits(option)) continue;
    if (!best || option.rather < best->rather ||
        (option.rather == best->rather && distance(option.corner) < distance(best->corner))) {
      best = &option;
    }
  }
  return best->corner;
}

}  // namespace

void Place(engine::Node& bubble, engine::Vec2 at, std::span<const engine::Rect> spots,
           std::span<const engine::Rect> rather, std::span<const engine::Rect> read,
           std::span<const engine::Rect> words) {
  const engine::Size size = bubble.GetSize();
  std::vector<engine::Rect> all(spots.begin(), spots.end());
  all.insert(all.end(), rather.begin(), rather.end());
  // Among many pieces the nearest room keeps the bubble by what it points at; beside a few, it stands clear of them
  // all.
  std::optional<engine::Vec2> place = rather.empty() ? std::nullopt : findRoom(size, at, all, true);
  if (!place && !read.empty()) {
    std::vector<engine::Rect> kept(spots.begin(), spots.end());
    kept.insert(kept.end(), read.begin(), read.end());
    place = leastCovering(size, at, kept, rather);
  }
  if (!place && !rather.empty()) place = leastCovering(size, at, spots, rather);
  if (!place) place = findRoom(size, at, spots, false);
  if (!place) {
    // No room anywhere: it stands where it was sent, on the screen.
    place = engine::Vec2{std::clamp(at.x, 0.0, std::max(0.0, CONST::VISIBLE_WIDTH() - size.width)),
                         std::clamp(at.y, 0.0, std::max(0.0, CONST::VISIBLE_HEIGHT() - size.height))};
  }
  if (!rather.empty() || !words.empty()) {
    if (const auto reading = leastReading(size, at, *place, spots, rather, read, words)) place = reading;
  }
  bubble.SetPosition(*place);
}

void Place(engine::Node& bubble, engine::Vec2 at, const engine::Rect& spot) { Place(bubble, at, {&spot, 1}); }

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
  return static_cast<int>(
      std::ranges::count_if(words, [&box](const engine::Rect& word) { return box.Overlaps(word, kSlack); }));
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
