// Whether the guide's spotlight, drag and star map read as a player needs: the arrow whole on screen and on no control
// but the lit one, the bubble whole on screen and off the hole, the arrow and what the step's line speaks of. The hole
// of a step on the star map is the planet that it lights, where the planet is drawn.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "screens/guide/mask_widget.h"

namespace tormelix::engine {
class Node;
}

namespace tormelix::drive {

// What is wrong with the arrow of the step on screen now; empty when nothing is.
std::string GuideArrowFault(const std::string& step);
// What is wrong with the bubble of the step on screen now; empty when nothing is, and for a step without a line.
std::string GuideBubbleFault(const std::string& step);
// What is wrong with a bubble over the box, given what it keeps clear ("the hole" and "the arrow" by those names, the
// rest by their targets'), what is read of those, and the screen's other words and pictured buttons: far from the hole
// and the arrow where a place by them keeps the rest as well, or over more of the words than such a place would cover.
std::string BubbleReadingFault(const engine::Rect& over, std::span<const std::pair<std::string, engine::Rect>> kept,
                               std::span<const engine::Rect> read, std::span<const engine::Rect> words);
// What is wrong with the tap ring of the step on screen now: a frame of its play at which it crosses a word of the
// window that holds the lit control, or of the star map about the lit planet.
std::string GuideRingFault(const std::string& step);
// What is wrong with a tap ring in the hole over the screen: its middle by the hole's edge, nearer than its hollow is
// wide where the hole leaves room; or a frame of its play at which one of its pictures crosses a word that the screen
// shows, the lit control's or a neighbour's, or another button, whose caption may be drawn in its picture, where
// another place well within the hole or a smaller size would cross none; or, where none would, at full strength. Each
// word lies whole in the hollow of each picture, or wholly beyond its edge. The sizes are parts of the ring's whole
// size, and a ring held by a node drawn scaled, as a planet's, is judged where and as large as it is drawn. Empty when
// nothing is.
std::string RingFault(const engine::Node& ring, const engine::Node& screen, const engine::Rect& hole);
// What is wrong with an arrow beside a tap ring: pointing beside the ring, or away from it, rather than at what it
// marks. Empty when nothing is.
std::string ArrowMissesRing(const engine::Node& arrow, const engine::Node& ring);
// All three, each with the step's name before it.
std::vector<std::string> GuideFaults(const std::string& step);
// What is wrong with an arrow's figure: off screen, on a control that does not hold the lit point (any control, without
// one), or on a list's card beside the lit one, inside a hole of that size.
std::string GuideFigureFault(const engine::Node& arrow, std::optional<engine::Vec2> lit,
                             std::optional<engine::Rect> hole = std::nullopt);
// What the guide keeps in sight beside the control that the spotlight of the step on screen now lights, as its bubble
// was placed, which the bubble and the arrow must leave in view; none for a drag.
MASK_WIDGET::PlacedBeside KeptByGuide(const std::string& step);
// The spotlight, drag or star map step whose pieces stand on screen now; none when none does, or while the guide on the
// star map stands aside.
std::optional<std::string> ShownGuideStep();

}  // namespace tormelix::drive
