// Where an item drops: one entry per campaign planet, and the trip to a planet that the player has conquered.
#pragma once

#include <functional>

#include "content/save_data.h"
#include "ui/ui_base.h"

namespace tormelix::GAIN_WAY_BTN {

class clsGainWayBtn : public UI_BASE::clsUIBase {
 public:
  clsGainWayBtn() : clsUIBase({.jsonPath = "publish/ui_hero_gain_way_btn.json"}) {}
};

// Without a callback the entry ignores taps; a closed entry takes them like an open one.
std::shared_ptr<clsGainWayBtn> Create(ChartTag trackType, std::string_view chapterName, std::string_view nebulaName,
                                      std::string_view planetName, bool isOpen, std::function<void()> callback = {});

// A planet counts as conquered once the track has gone past it, or it holds stars there: the last planet of the
// campaign, and the end of an Ace chapter, keep the progress on them.
bool IsConquered(int planetId, ChartTag track);

// The entries of an item's planets in ascending order, each tapping into `onTap` with its planet and track.
struct Entry {
  int planetId = 0;
  ChartTag track = ChartTag::TAG_NORMAL;
  std::string chapter;
  std::string nebula;
  std::string planet;
};
std::vector<Entry> EntriesOf(const std::map<int, ChartTag>& planets);

// The trip: refuses a planet not yet conquered with a tip, else opens its battle window over the running screen.
void Travel(int planetId, ChartTag track, int itemId, int wanted);

}  // namespace tormelix::GAIN_WAY_BTN
