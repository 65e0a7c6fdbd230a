#include "drive/guide_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/tables/newbie_guide_table.h"
#include "core/const.h"
#include "core/import.h"
#include "core/runtime.h"
#include "drive/draw_log.h"
#include "drive/target.h"
#include "engine/director.h"
#include "engine/shapes.h"
#include "engine/skeleton.h"
#include "engine/widgets/scroll_view.h"
#include "screens/common/guide_targets.h"
#include "screens/guide/drag_mask_widget.h"
#include "screens/guide/level_guide.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/newbie.h"
#include "screens/guide/optional_guide.h"
#include "screens/guide/prompt_widget.h"
#include "screens/guide/universe_guide.h"
#include "ui/armature.h"
#include "ui/scene.h"

namespace tormelix::drive {
namespace {

constexpr double kSlack = 1;

engine::Node* piece(int tag) { return MASK_WIDGET::GuideCanvas().FindChildByTag(tag); }

const GuideStep& rowOf(const std::string& step) { return GImport<NewbieGuideTable>().EventSpecific.At(step); }

bool isDrag(const std::string& step) {
  return rowOf(step).OperationType == GuideOperation::OPERATION_TYPE_EMBATTLE_SLIDE;
}

bool isOnStarMap(const std::string& step) {
  return rowOf(step).OperationType == GuideOperation::OPERATION_TYPE_MAIN_PANEL_SLIDE;
}

// The guide on the star map while it shows something. While something covers the map it stands aside, and shows the
// player no bubble for the moment.
std::shared_ptr<UNIVERSE_GUIDE::clsUniverseGuide> starMapGuide() {
  const auto guide = UNIVERSE_GUIDE::GetRunning();
  return IsAlive(guide) && !guide->IsStandingAside() && (guide->GetArrow() || guide->GetBubble()) ? guide : nullptr;
}

// The outermost layout about the node, as the player sees it.
const engine::Node* screenAbout(const engine::Node* node) {
  const engine::Node* screen = nullptr;
  for (; node; node = node->GetParent()) {
    if (!node->GetLayoutName().empty()) screen = node;
  }
  return screen;
}

// What the step on screen has put up, wherever its engine put it: a spotlight's and a drag's pieces stand on the
// guide's canvas under their tags, the star map's with its guide, the ring and the arrow on the planet that they mark.
struct Pieces {
  const engine::Node *ring = nullptr, *arrow = nullptr, *bubble = nullptr;
  // The lit one first, a drag's target after it; none for a swipe across the map.
  std::vector<engine::Rect> holes;
  // Where the tap goes.
  std::optional<engine::Vec2> lit;
  // The screen that holds the lit body, where no layout of the step names it.
  const engine::Node* screen = nullptr;
};

Pieces piecesOf(const std::string& step) {
  if (isOnStarMap(step)) {
    const auto guide = starMapGuide();
    if (!guide) return {};
    Pieces shown{.ring = guide->GetRing(), .arrow = guide->GetArrow(), .bubble = guide->GetBubble()};
    if (const std::optional<engine::Rect> area = guide->GetLitArea()) {
      shown.holes.push_back(*area);
      shown.lit = guide->GetLitPoint();
      shown.screen = screenAbout(shown.ring);
    }
    return shown;
  }
  const bool drag = isDrag(step);
  Pieces shown{.ring = piece(drag ? NEWBIE_DRAG_WIDGET::ARMATURE_PRESS_TAG : MASK_WIDGET::ARMATURE_PRESS_TAG),
               .arrow = piece(drag ? NEWBIE_DRAG_WIDGET::ARMATURE_ARROW_TAG : MASK_WIDGET::ARMATURE_ARROW_TAG),
               .bubble = piece(drag ? NEWBIE_DRAG_WIDGET::NEWBIE_PROMPT_TAG : MASK_WIDGET::NEWBIE_PROMPT_TAG)};
  for (const int tag :
       drag ? std::vector{NEWBIE_DRAG_WIDGET::CLIPPING_START_NODE_TAG, NEWBIE_DRAG_WIDGET::CLIPPING_END_NODE_TAG}
            : std::vector{MASK_WIDGET::CLIPPING_NODE_TAG}) {
    if (const auto* clip = dynamic_cast<const engine::StencilClip*>(piece(tag)))
      shown.holes.push_back(clip->GetStencil().GetWorldBounds());
  }
  if (shown.ring) shown.lit = shown.ring->GetPosition();
  return shown;
}

engine::Rect figureOf(const engine::Node& arrow) {
  return arrow.GetTransformToWorld().Bounds(
      arrow.FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox());
}

bool offScreen(const engine::Rect& box) {
  return box.x < -kSlack || box.y < -kSlack || box.Right() > CONST::VISIBLE_WIDTH() + kSlack ||
         box.Top() > CONST::VISIBLE_HEIGHT() + kSlack;
}

// Whether anything of the node shows: a picture of its own, or a piece that shows. An empty slot of a row does not.
bool draws(const engine::Node& node) {
  if (const auto* widget = dynamic_cast<const engine::Widget*>(&node); widget && widget->GetImageSize().width > 0) {
    return true;
  }
  if (!dynamic_cast<const engine::Widget*>(&node) && node.GetChildren().empty()) return true;
  return std::ranges::any_of(node.GetChildren(), [](const auto& child) { return child->IsShown() && draws(*child); });
}

// On a list, the card under the point other than the lit one: a piece about as big as the hole (not a row or a group
// of cards), beside the piece that holds the lit point.
const engine::Node* otherCardAt(const engine::Node& list, engine::Vec2 point, engine::Vec2 lit,
                                const engine::Rect& hole) {
  for (const auto& child : list.GetChildren()) {
    const engine::Rect box = child->GetWorldBounds();
    if (!child->IsShown() || !box.Contains(point)) continue;
    if (box.Contains(lit)) {
      if (const engine::Node* card = otherCardAt(*child, point, lit, hole)) return card;
    } else if (const double area = box.width * box.height, holeArea = hole.width * hole.height;
               area >= holeArea / 2 && area <= 3 * holeArea && draws(*child)) {
      return child.get();
    }
  }
  return nullptr;
}

// Whether the pieces of a drag, rather than of a spotlight, stand on the canvas.
bool dragIsUp() {
  return piece(NEWBIE_DRAG_WIDGET::MASK_LAYER_TAG) || piece(NEWBIE_DRAG_WIDGET::ARMATURE_ARROW_TAG) ||
         piece(NEWBIE_DRAG_WIDGET::NEWBIE_PROMPT_TAG);
}

// The screen that holds the control under the hole's middle, as the player sees it: the outermost layout about it.
const engine::Node* screenAt(const engine::Rect& hole) {
  for (const engine::Node* hearer : GetDirector().GetInput().NodesAt(hole.Center())) {
    const engine::Node* up = hearer;
    while (up && up != &MASK_WIDGET::GuideCanvas()) up = up->GetParent();
    if (up) continue;
    return screenAbout(hearer);
  }
  return nullptr;
}

// What the screen draws; the guide's canvas is no part of the screen, where it is the scene's.
std::vector<DrawLog::Drawn> drawnBy(const engine::Node& screen) {
  engine::Node& canvas = MASK_WIDGET::GuideCanvas();
  const bool canvasShown = canvas.IsVisible();
  DrawLog shown;
  canvas.SetVisible(false);
  shown.DrawTree(screen);
  canvas.SetVisible(canvasShown);
  return shown.GetDrawn();
}

// The words that the screen draws in letters.
std::vector<engine::Rect> wordsOf(const engine::Node& screen) {
  std::vector<engine::Rect> words;
  for (const DrawLog::Drawn& drawn : drawnBy(screen)) {
    if (drawn.isText) words.push_back(drawn.box);
  }
  return words;
}

// Those but for the words of the hole.
std::vector<engine::Rect> wordsBeside(const engine::Node& screen, const engine::Rect& hole) {
  std::vector<engine::Rect> words = wordsOf(screen);
  std::erase_if(words, [&hole](const engine::Rect& word) { return hole.Contains(word.Center()); });
  return words;
}

// What the bubble hides least of: the words and pictured buttons of the lit screen beside the hole, the drag's target
// cells' own but for.
std::vector<engine::Rect> bubbleWordsOf(const engine::Node& screen, std::span<const engine::Rect> holes) {
  return MASK_WIDGET::WordsAndPicturesBeside(screen, holes.front(), holes.subspan(1));
}

// The screen that the step names, unless the hole lies elsewhere, as when the guide lights the way back to it: then
// the one that holds the control under the hole.
const engine::Node* litScreen(const std::string& step, const engine::Rect& hole) {
  std::string layout = rowOf(step).JsonFilePath.value_or("");
  // The main panel goes by another name in the guide's table.
  if (layout == GUIDE_TARGETS::MainPanel::kLayout) layout = GUIDE_TARGETS::MainPanel::kFile;
  const engine::Node* named = Target(layout + ":").Find(GetDirector());
  if (named && named->GetWorldBounds().Contains(hole.Center())) return named;
  const engine::Node* at = screenAt(hole);
  return at ? at : named;
}

// Whether the spotlight lights another screen than its step's, with no line of its own.
bool lightsTheWayBack(const std::string& step, const engine::Rect& hole) {
  const engine::Node* screen = litScreen(step, hole);
  return screen && screen->GetLayoutName() != rowOf(step).JsonFilePath.value_or("") &&
         !(rowOf(step).JsonFilePath == GUIDE_TARGETS::MainPanel::kLayout &&
           screen->GetLayoutName() == GUIDE_TARGETS::MainPanel::kFile);
}

// The screen of the lit control, or of the lit body.
const engine::Node* litScreen(const std::string& step, const Pieces& shown) {
  return shown.screen ? shown.screen : litScreen(step, shown.holes.front());
}

std::vector<engine::Rect> bubbleWords(const std::string& step, const Pieces& shown) {
  const GuideStep& row = rowOf(step);
  if (shown.holes.empty() || GUIDE_TARGETS::ClosesScreen(row.JsonFilePath.value_or(""), row.ButtonPath.value_or("")))
    return {};
  const engine::Node* screen = litScreen(step, shown);
  return screen ? bubbleWordsOf(*screen, shown.holes) : std::vector<engine::Rect>{};
}

}  // namespace

std::string GuideFigureFault(const engine::Node& arrow, std::optional<engine::Vec2> lit,
                             std::optional<engine::Rect> hole) {
  const engine::Rect box = arrow.FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox();
  const engine::Rect figure = arrow.GetTransformToWorld().Bounds(box);
  if (offScreen(figure))
    return fmt::format("off screen at {},{} {}x{}", figure.x, figure.y, figure.width, figure.height);
  // At rest the figure points down: its tip is the middle of its lower edge, its body runs up from there.
  for (const double along : {0.0, 0.25, 0.5, 0.75, 1.0}) {
    const engine::Vec2 point = arrow.ToWorld({box.Center().x, box.y + along * box.height});
    for (const engine::Node* hearer : GetDirector().GetInput().NodesAt(point)) {
      const engine::Node* up = hearer;
      while (up && up != &MASK_WIDGET::GuideCanvas()) up = up->GetParent();
      if (up) continue;
      // The first control that hears the touch, unless it is the lit one, or a list or a panel that holds it. A layer
      // that only listens, as the star map's, is no control.
      if (!dynamic_cast<const engine::Widget*>(hearer)) continue;
      const engine::Node* other = nullptr;
      if (!lit || !hearer->GetWorldBounds().Contains(*lit)) {
        other = hearer;
      } else if (hole && dynamic_cast<const engine::ScrollView*>(hearer)) {
        other = otherCardAt(*hearer, point, *lit, *hole);
      }
      if (other) {
        std::string path = other->GetName();
        for (const engine::Node* up = other->GetParent(); up; up = up->GetParent()) {
          if (!up->GetName().empty()) path = up->GetName() + "." + path;
        }
        return "on " + path;
      }
      break;
    }
  }
  return {};
}

std::string ArrowMissesRing(const engine::Node& arrow, const engine::Node& ring) {
  // At rest the figure points down, from the middle of its upper edge to the middle of its lower one.
  const engine::Rect box = arrow.FindAttached<std::shared_ptr<ARMATURE::clsArmature>>()->get()->GetSkeleton().GetBox();
  const engine::Vec2 tip = arrow.ToWorld({box.Center().x, box.y});
  const engine::Vec2 tail = arrow.ToWorld({box.Center().x, box.Top()});
  const engine::Vec2 along = tip - tail;
  const double length = std::hypot(along.x, along.y);
  const auto* effect = ring.FindAttached<std::shared_ptr<ARMATURE::clsArmature>>();
  if (!effect || length <= 0) return {};
  const engine::Rect drawn = ring.GetTransformToWorld().Bounds((*effect)->GetSkeleton().GetBox());
  const engine::Vec2 middle = ring.GetParent() ? ring.GetParent()->ToWorld(ring.GetPosition()) : ring.GetPosition();
  const engine::Vec2 to = middle - tip;
  const double ahead = (to.x * along.x + to.y * along.y) / length;
  const double aside = std::abs(to.x * along.y - to.y * along.x) / length;
  const double radius = std::min(drawn.width, drawn.height) / 2;
  if (ahead > -radius && aside <= radius) return {};
  return fmt::format("arrow at {:.0f},{:.0f} pointing {:.0f} beside the ring at {:.0f},{:.0f}", tip.x, tip.y, aside,
                     middle.x, middle.y);
}

std::string GuideArrowFault(const std::string& step) {
  const Pieces shown = piecesOf(step);
  const engine::Node* arrow = shown.arrow;
  if (rowOf(step).ArrowDirection == 0) return arrow ? "an arrow" : "";
  // The hand of a swipe across the star map leads to no point.
  const bool swipe = isOnStarMap(step) && !rowOf(step).PlanetID;
  if (!arrow || (!shown.lit && !swipe)) return "no arrow";
  const std::optional<engine::Rect> hole = shown.holes.empty() ? std::nullopt : std::optional(shown.holes.front());
  if (std::string fault = GuideFigureFault(*arrow, shown.lit, hole); !fault.empty()) return fault;
  // Nor on the words that the player reads beside the hole, such as a title or a hint.
  const engine::Rect figure = figureOf(*arrow);
  if (hole) {
    const engine::Node* screen = litScreen(step, shown);
    for (const engine::Rect& word : screen ? wordsBeside(*screen, *hole) : std::vector<engine::Rect>{}) {
      if (figure.Overlaps(word, kSlack)) {
        return fmt::format("arrow at {:.0f},{:.0f} {:.0f}x{:.0f} on the word at {:.0f},{:.0f} {:.0f}x{:.0f}", figure.x,
                           figure.y, figure.width, figure.height, word.x, word.y, word.width, word.height);
      }
    }
  }
  // Nor does it rest on what the guide keeps in sight, as the words of a title that says what to do, but for a
  // nebula's other planets, beside which the arrow stands over its own as the table turns it.
  for (const auto& [name, box] : KeptByGuide(step).spoken) {
    if ((shown.lit && box.Contains(*shown.lit)) || name.find(GUIDE_TARGETS::Nebula::kPlanetButton) != std::string::npos)
      continue;
    if (figure.Overlaps(box, kSlack)) {
      return fmt::format("arrow at {:.0f},{:.0f} {:.0f}x{:.0f} on {}", figure.x, figure.y, figure.width, figure.height,
                         name);
    }
  }
  return {};
}

std::string GuideBubbleFault(const std::string& step) {
  const Pieces shown = piecesOf(step);
  const engine::Node* bubble = shown.bubble;
  if (!rowOf(step).Desc) return {};
  if (!bubble || !bubble->IsShown()) {
    const bool spotlight = rowOf(step).OperationType == GuideOperation::OPERATION_TYPE_BUTTON_LIGHT;
    return spotlight && !shown.holes.empty() && lightsTheWayBack(step, shown.holes.front()) ? "" : "no bubble";
  }
  const engine::Rect over = bubble->GetWorldBounds();
  if (offScreen(over)) return fmt::format("bubble off screen at {},{}", over.x, over.y);
  std::vector<std::pair<std::string, engine::Rect>> kept;
  for (const engine::Rect& hole : shown.holes) kept.emplace_back("the hole", hole);
  if (shown.arrow) kept.emplace_back("the arrow", figureOf(*shown.arrow));
  // What the line speaks of, and among it what the player reads first.
  const MASK_WIDGET::PlacedBeside beside = KeptByGuide(step);
  std::vector<engine::Rect> spoken, readFirst;
  for (const auto& [name, box] : beside.spoken) {
    kept.emplace_back(name, box);
    spoken.push_back(box);
  }
  std::ranges::transform(beside.read, std::back_inserter(readFirst), &GUIDE_TARGETS::KeptPiece::box);
  // What the line names may go under the bubble only where the screen leaves it no room clear of them all.
  const auto roomElsewhere = [&] {
    for (double y = 0; y + over.height <= CONST::VISIBLE_HEIGHT(); y += 4) {
      for (double x = 0; x + over.width <= CONST::VISIBLE_WIDTH(); x += 4) {
        const engine::Rect box{x, y, over.width, over.height};
        if (std::ranges::none_of(kept, [&box](const auto& piece) { return box.Overlaps(piece.second); })) {
          return true;
        }
      }
    }
    return false;
  };
  // Nor, where there is none, more of them than the place that covers the least of them, clear of the hole and the
  // arrow, and of what is read first wherever a place is clear of that too.
  const auto coveredAt = [&spoken](const engine::Rect& box) { return NEWBIE_PROMPT_WIDGET::CoveredArea(box, spoken); };
  const auto coversMoreThanNeeded = [&] {
    std::optional<double> least, leastOffRead;
    for (double y = 0; y + over.height <= CONST::VISIBLE_HEIGHT(); y += 4) {
      for (double x = 0; x + over.width <= CONST::VISIBLE_WIDTH(); x += 4) {
        const engine::Rect box{x, y, over.width, over.height};
        if (std::ranges::any_of(kept, [&box](const auto& piece) {
              return (piece.first == "the hole" || piece.first == "the arrow") && box.Overlaps(piece.second);
            })) {
          continue;
        }
        const double covered = coveredAt(box);
        least = std::min(least.value_or(covered), covered);
        if (std::ranges::none_of(readFirst, [&box](const engine::Rect& read) { return box.Overlaps(read); }))
          leastOffRead = std::min(leastOffRead.value_or(covered), covered);
      }
    }
    const std::optional<double> needed = leastOffRead ? leastOffRead : least;
    return needed && coveredAt(over) > *needed + over.width * over.height * NEWBIE_PROMPT_WIDGET::kKeptSlack;
  };
  for (const auto& [what, box] : kept) {
    if (over.Overlaps(box, kSlack) &&
        (what == "the hole" || what == "the arrow" || roomElsewhere() || coversMoreThanNeeded()))
      return fmt::format("bubble at {:.0f},{:.0f} {:.0f}x{:.0f} over {}", over.x, over.y, over.width, over.height,
                         what);
  }
  // And where it stands among the rest of the screen's words.
  return BubbleReadingFault(over, kept, readFirst, bubbleWords(step, shown));
}

std::string BubbleReadingFault(const engine::Rect& over, std::span<const std::pair<std::string, engine::Rect>> kept,
                               std::span<const engine::Rect> read, std::span<const engine::Rect> words) {
  namespace PROMPT = NEWBIE_PROMPT_WIDGET;
  std::vector<engine::Rect> pointed;
  for (const auto& [what, box] : kept) {
    if (what == "the hole" || what == "the arrow") pointed.push_back(box);
  }
  // Every place clear of the hole and the arrow, and how it keeps the rest in sight.
  std::vector<engine::Rect> rest;
  for (const auto& [what, box] : kept) {
    if (what != "the hole" && what != "the arrow") rest.push_back(box);
  }
  struct Place {
    engine::Rect box;
    bool clearOfKept;
    double read, rest;
  };
  std::vector<Place> places;
  for (double y = 0; y + over.height <= CONST::VISIBLE_HEIGHT(); y += 4) {
    for (double x = 0; x + over.width <= CONST::VISIBLE_WIDTH(); x += 4) {
      const engine::Rect box{x, y, over.width, over.height};
      if (std::ranges::any_of(pointed, [&box](const engine::Rect& piece) { return box.Overlaps(piece); })) continue;
      places.push_back({box,
                        std::ranges::none_of(kept, [&box](const auto& piece) { return box.Overlaps(piece.second); }),
                        PROMPT::CoveredArea(box, read), PROMPT::CoveredArea(box, rest)});
    }
  }
  if (places.empty()) return {};
  // Those that keep what the line speaks of as well as any place can: clear of it all where one is, else over the
  // least of what is read of it, and of those over the least of the rest.
  const double tolerance = over.width * kSlack;
  const bool anyClear = std::ranges::any_of(places, &Place::clearOfKept);
  const double leastRead = std::ranges::min(places, {}, &Place::read).read;
  std::erase_if(places,
                [&](const Place& place) { return anyClear ? !place.clearOfKept : place.read > leastRead + tolerance; });
  const double leastRest = std::ranges::min(places, {}, &Place::rest).rest;
  if (!anyClear) {
    const double nearlyLeast = over.width * over.height * PROMPT::kKeptSlack;
    std::erase_if(places, [&](const Place& place) { return place.rest > leastRest + nearlyLeast; });
  }
  // Over no more of the screen's other words than such a place needs.
  const auto fewest =
      std::ranges::min(places, {}, [&](const Place& place) { return PROMPT::WordsCovered(place.box, words); });
  const int covered = PROMPT::WordsCovered(over, words);
  if (const int least = PROMPT::WordsCovered(fewest.box, words); covered > least) {
    const auto word = std::ranges::find_if(words, [&](const engine::Rect& word) {
      return PROMPT::WordsCovered(over, {&word, 1}) > 0 && PROMPT::WordsCovered(fewest.box, {&word, 1}) == 0;
    });
    const engine::Rect shown = word == words.end() ? engine::Rect{} : *word;
    return fmt::format(
        "bubble at {:.0f},{:.0f} {:.0f}x{:.0f} over {} words, the word at {:.0f},{:.0f} {:.0f}x{:.0f} among them, "
        "where one at {:.0f},{:.0f} would cover {}",
        over.x, over.y, over.width, over.height, covered, shown.x, shown.y, shown.width, shown.height, fewest.box.x,
        fewest.box.y, least);
  }
  // And of those, by what it points at wherever such a place is by it, else as near it as any, but for the room that
  // it may leave the words about it.
  std::erase_if(places, [&](const Place& place) { return PROMPT::WordsCovered(place.box, words) > covered; });
  const auto nearest =
      std::ranges::min(places, {}, [&](const Place& place) { return PROMPT::FarFrom(place.box, pointed); });
  if (PROMPT::FarFrom(over, pointed) > PROMPT::FarFrom(nearest.box, pointed) + PROMPT::kWordRoom + kSlack) {
    return fmt::format(
        "bubble at {:.0f},{:.0f} {:.0f}x{:.0f} far from the hole, where one at {:.0f},{:.0f} would stand "
        "by it",
        over.x, over.y, over.width, over.height, nearest.box.x, nearest.box.y);
  }
  return {};
}

namespace {

// The buttons within the hole smaller than it, on which the ring would take a tap from the control.
void innerButtons(const engine::Node& node, const engine::Rect& hole, std::vector<engine::Rect>& inner) {
  if (!node.IsShown()) return;
  if (const auto* widget = dynamic_cast<const engine::Widget*>(&node); widget && widget->IsTouchable()) {
    if (const engine::Rect box = widget->GetWorldBounds();
        box.x >= hole.x - kSlack && box.Right() <= hole.Right() + kSlack && box.y >= hole.y - kSlack &&
        box.Top() <= hole.Top() + kSlack && box.width * box.height < hole.width * hole.height / 2) {
      inner.push_back(box);
    }
  }
  for (const auto& child : node.GetChildren()) innerButtons(*child, hole, inner);
}

}  // namespace

std::string RingFault(const engine::Node& ring, const engine::Node& screen, const engine::Rect& hole) {
  const auto* effect = ring.FindAttached<std::shared_ptr<ARMATURE::clsArmature>>();
  if (!effect) return {};
  // The words that it draws, in letters or in pictures of their own lettering, and the other controls, whose captions
  // may be drawn in their pictures.
  std::vector<engine::Rect> words = MASK_WIDGET::OtherControls(screen, hole);
  for (const DrawLog::Drawn& drawn : drawnBy(screen)) {
    if (drawn.isText || UI_BASE::IsPictureOfWords(drawn.file)) words.push_back(drawn.box);
  }
  // Each picture of each frame, a circle with a stroke 5 wide on a radius of 52 in a square of 120, from the ring's
  // place and at its size 1.
  struct Circle {
    engine::Vec2 offset;
    double hollow, reach;
    double frame;
  };
  std::vector<Circle> circles;
  engine::Skeleton& figure = (*effect)->GetSkeleton();
  // Its size as a part of its whole size, and its middle on the screen, whatever holds it.
  const auto* full = ring.FindAttached<MASK_WIDGET::RingAtFull>();
  const double playing = figure.GetFrame(), size = ring.GetScale().x / (full ? full->scale : 1);
  const engine::Vec2 place = ring.GetParent() ? ring.GetParent()->ToWorld(ring.GetPosition()) : ring.GetPosition();
  for (double frame = 0; frame <= (*effect)->GetCurrentAnimationDuration(); ++frame) {
    figure.GoToFrame(frame);
    DrawLog log;
    log.DrawTree(ring);
    for (const DrawLog::Drawn& picture : log.GetDrawn()) {
      const double radius = picture.box.width / 2 / size;
      circles.push_back(
          {(picture.box.Center() - place) * (1 / size), radius * (52 - 2.5) / 60, radius * (52 + 2.5) / 60, frame});
    }
  }
  figure.GoToFrame(playing);
  if (circles.empty()) return {};
  // The first word that a ring there, of that size, crosses, or the screen where it leaves it, and at which frame.
  const engine::Rect screenBox{0, 0, CONST::VISIBLE_WIDTH(), CONST::VISIBLE_HEIGHT()};
  const auto acrossWhat = [&screenBox](const engine::Rect& word) {
    return word == screenBox
               ? std::string("the screen's edge")
               : fmt::format("the word at {:.0f},{:.0f} {:.0f}x{:.0f}", word.x, word.y, word.width, word.height);
  };
  const auto crossing = [&](engine::Vec2 place, double scale) -> std::optional<std::pair<engine::Rect, double>> {
    for (const Circle& circle : circles) {
      const engine::Vec2 at = place + circle.offset * scale;
      const double hollow = circle.hollow * scale, reach = circle.reach * scale;
      for (const engine::Rect& word : words) {
        if (MASK_WIDGET::RingCrosses(at, hollow, reach, word)) return std::pair{word, circle.frame};
      }
      if (!MASK_WIDGET::RingOnScreen(at, reach)) return std::pair{screenBox, circle.frame};
    }
    return std::nullopt;
  };
  // Its middle stands well within the hole, as far from each edge as its hollow is wide where the hole leaves room: a
  // ring at the edge of a control reads as a mark on what lies beside it.
  const double hollow = std::ranges::min(circles, {}, &Circle::hollow).hollow;
  const auto inset = [&](double scale) {
    return engine::Vec2{std::min(hollow * scale, hole.width / 2), std::min(hollow * scale, hole.height / 2)};
  };
  if (const engine::Vec2 at = place, edge = inset(size);
      at.x < hole.x + edge.x - kSlack || at.x > hole.Right() - edge.x + kSlack || at.y < hole.y + edge.y - kSlack ||
      at.y > hole.Top() - edge.y + kSlack) {
    return fmt::format("ring at {:.0f},{:.0f} of {:.1f} by the edge of the hole at {:.0f},{:.0f} {:.0f}x{:.0f}", at.x,
                       at.y, size, hole.x, hole.y, hole.width, hole.height);
  }
  const auto crossed = crossing(place, size);
  if (!crossed) return {};
  // A ring may cross a word only where no place well within the hole, off the buttons within it, and no size that a
  // ring may take keeps every word clear.
  std::vector<engine::Rect> inner;
  innerButtons(screen, hole, inner);
  for (const double scale : MASK_WIDGET::kRingSizes) {
    const engine::Vec2 edge = inset(scale);
    for (double y = hole.y + edge.y; y <= hole.Top() - edge.y + 1e-6; y += 4) {
      for (double x = hole.x + edge.x; x <= hole.Right() - edge.x + 1e-6; x += 4) {
        if (std::ranges::none_of(inner,
                                 [&](const engine::Rect& box) {
                                   return box.Contains({x, y});
                                 }) &&
            !crossing({x, y}, scale)) {
          const auto& [word, frame] = *crossed;
          return fmt::format(
              "ring at {:.0f},{:.0f} of {:.1f} across {}, frame {}, where one of {:.1f} at {:.0f},{:.0f} would not be",
              place.x, place.y, size, acrossWhat(word), frame, scale, x, y);
        }
      }
    }
  }
  // Where none does, it crosses words only faint.
  if (ring.GetOpacity() == 255) {
    const auto& [word, frame] = *crossed;
    return fmt::format("ring at {:.0f},{:.0f} of {:.1f} across {}, frame {}, at full strength", place.x, place.y, size,
                       acrossWhat(word), frame);
  }
  return {};
}

std::string GuideRingFault(const std::string& step) {
  const Pieces shown = piecesOf(step);
  if (!shown.ring || shown.holes.empty()) return {};
  // The window that holds the lit control; the words of one behind it are not seen.
  const engine::Node* screen = litScreen(step, shown);
  return RingFault(*shown.ring, screen ? *screen : SCENE::GetRunningScene()->GetCProto(), shown.holes.front());
}

std::vector<std::string> GuideFaults(const std::string& step) {
  std::vector<std::string> faults;
  for (std::string fault : {GuideArrowFault(step), GuideBubbleFault(step), GuideRingFault(step)}) {
    if (!fault.empty()) faults.push_back(fmt::format("{} {}", step, fault));
  }
  return faults;
}

MASK_WIDGET::PlacedBeside KeptByGuide(const std::string& step) {
  const engine::Node* bubble = isDrag(step) ? nullptr : piecesOf(step).bubble;
  const auto* beside = bubble ? bubble->FindAttached<MASK_WIDGET::PlacedBeside>() : nullptr;
  return beside ? *beside : MASK_WIDGET::PlacedBeside{};
}

std::optional<std::string> ShownGuideStep() {
  const bool drag = dragIsUp(), spotlight = !drag && piece(MASK_WIDGET::ARMATURE_PRESS_TAG);
  const auto starMap = drag || spotlight ? nullptr : starMapGuide();
  if (!drag && !spotlight && !starMap) return std::nullopt;
  const GuideOperation kind = drag        ? GuideOperation::OPERATION_TYPE_EMBATTLE_SLIDE
                              : spotlight ? GuideOperation::OPERATION_TYPE_BUTTON_LIGHT
                                          : GuideOperation::OPERATION_TYPE_MAIN_PANEL_SLIDE;
  engine::Node* bubble = starMap ? starMap->GetBubble()
                                 : piece(drag ? NEWBIE_DRAG_WIDGET::NEWBIE_PROMPT_TAG : MASK_WIDGET::NEWBIE_PROMPT_TAG);
  // Each engine keeps the step that it showed last; the one whose kind of step stands there, and whose line the bubble
  // speaks when two could.
  std::vector<std::string> fits;
  for (const std::string_view step :
       {NEWBIE::GetCurrentStep(), OPTIONAL_GUIDE::GetCurrentStep(), LEVEL_GUIDE::GetCurrentStep()}) {
    const GuideStep* row = step.empty() ? nullptr : GImport<NewbieGuideTable>().EventSpecific.Find(std::string(step));
    if (!row) continue;
    if (row->OperationType == kind) fits.emplace_back(step);
  }
  if (fits.size() == 1) return fits.front();
  for (const std::string& step : fits) {
    if (const std::optional<std::string>& line = rowOf(step).Desc; line && bubble && Shows(*bubble, *line)) {
      return step;
    }
  }
  return std::nullopt;
}

}  // namespace tormelix::drive
