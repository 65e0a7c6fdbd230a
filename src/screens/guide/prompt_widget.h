// The guide's bubble: a guider's portrait and a short prompt, which the overlays place beside what they point at.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "ui/ui_base.h"

namespace tormelix::NEWBIE_PROMPT_WIDGET {

inline constexpr int RICHTEXT_IN_NEWBIE_PROMPT_WIDGET_TAG = 1001;

class clsNewbiePromptWidget : public UI_BASE::clsUIBase {
 public:
  clsNewbiePromptWidget(std::string promptContent, int guiderId);

 private:
  void Init() override;
  void OnRelease() override;

  std::string promptContent_;
  int guiderId_;
};

// Not yet placed: the caller adds its node to a layer, and releases it when done.
std::shared_ptr<clsNewbiePromptWidget> Create(std::string promptContent, int guiderId);

// A new bubble of guider 1, who speaks for the overlays, on the guide canvas under `tag`, above the overlay's other
// pieces, placed by `place` before it is first drawn. The caller releases it when its overlay goes.
std::shared_ptr<clsNewbiePromptWidget> PutUp(engine::Node& canvas, std::string promptContent, int tag,
                                             const std::function<void(engine::Node&)>& place);

// Puts the bubble's lower-left corner at `at`, keeping the bubble on the screen and off `spots`, what it points at and
// what points there: a bubble that would cover one of them stands beside them all instead, on the side to which `at`
// leans if there is room there, or else beside one of them, as near to `at` as it finds room. It keeps off `rather`,
// what else its line speaks of, as well wherever there is room for that; where there is none, it keeps off `read`, the
// figures that the player reads there, before the rest. Within those bounds it stands over the fewest of `words`, the
// other words and pictured buttons of the screen, and of those places by the spots where it can, else as near them as
// it can.
void Place(engine::Node& bubble, engine::Vec2 at, std::span<const engine::Rect> spots,
           std::span<const engine::Rect> rather = {}, std::span<const engine::Rect> read = {},
           std::span<const engine::Rect> words = {});
// How much of the box the pieces cover, each piece counted by itself: where the bubble must cover some of what the
// player reads, it stands where this is least.
double CoveredArea(const engine::Rect& box, std::span<const engine::Rect> pieces);

// How many of the words the box covers, beyond their edges.
int WordsCovered(const engine::Rect& box, std::span<const engine::Rect> words);
// Whether the box stands by one of the pieces: no farther from it than its own height.
bool StandsBy(const engine::Rect& box, std::span<const engine::Rect> pieces);
// How far the box stands from the nearest of the pieces, where it stands farther than by it; its own height where it
// stands by one, since any place by them is as near as another.
double FarFrom(const engine::Rect& box, std::span<const engine::Rect> pieces);
// Where no place leaves in sight all that the line speaks of, how much more of it than the least that a place covers a
// bubble may cover, in parts of its own area: so much leaves it as readable, and the bubble by what it points at.
inline constexpr double kKeptSlack = 0.2;
// The room that a bubble leaves about the words beside it where it can, standing so much farther from what it points
// at: a window that shakes as its stars land moves its words by nearly as much.
inline constexpr double kWordRoom = 16;

// The portrait of the guider, from the guide's table; empty for an unknown one.
std::string GuiderIcon(int guiderId);

}  // namespace tormelix::NEWBIE_PROMPT_WIDGET
