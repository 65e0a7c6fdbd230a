// The star map of the main scene: a carousel of nebulae on a flat, tilted ellipse. One stands in front, and a swipe
// from the upper left or the lower right corner pulls in the one that waits there.
#pragma once

#include <optional>

#include "screens/main/universe/nebular.h"

namespace tormelix::SCENE {
class clsScene;
}
namespace tormelix::PLANET_TITLE {
class clsTitleBase;
}

namespace tormelix::UNIVERSE {

// The corner toward which a swipe goes.
inline constexpr int UNIVERSE_ORIENT_RB = 1;
inline constexpr int UNIVERSE_ORIENT_LT = -1;

class clsUniverse : public PROTO::clsProto {
 public:
  using NebularRef = std::shared_ptr<clsNebular>;

  clsUniverse(int universeId, const MapArea& showArea) : universeId_(universeId), showArea_(showArea) {}

  int GetUniverseId() const { return universeId_; }
  // Tells the band from the corners.
  const MapArea& GetShowArea() const { return showArea_; }
  const std::vector<NebularRef>& GetNebularList() const { return nebularList_; }
  const std::map<int, NebularRef>& GetNebularMap() const { return nebularMap_; }
  // The place in the list, from 1, of the nebula in front.
  int GetCurNebularIdx() const { return curNebularIdx_; }
  // Lowers the nebula in front, whichever that is, so that none of its planets passes under that row of buttons.
  void StandBelow(const engine::Rect& row);
  // Keeps every name plate of the map by its own body, whole on the screen and clear of the others, or hides it.
  void ArrangeTitles();
  // Only the front nebula's, among every body of the map, as they would be with the others': those of the nebulae in
  // the corners make way for them. The others are left as they were.
  void ArrangeFrontTitles();
  // At once if a nebula has turned by itself since they were last arranged, rather than after the frame's turns.
  void ArrangeTurnedTitles() {
    if (turned_) ArrangeTitles();
  }

 private:
  struct Swipe {
    int orient = UNIVERSE_ORIENT_RB;
    double progress = 0;
  };

  void Init() override;
  void arrangeTitles(bool frontOnly);

  void addSwipeLayer();
  void onSwipeMoved(const engine::Touch& touch);
  void settle();
  void finishSettle();
  void layOut(const Swipe& swipe);
  void place(int index, double angle);
  int wrapped(int index) const;

  int universeId_;
  MapArea showArea_;
  std::vector<NebularRef> nebularList_;
  // How far the nebula in front stands below its place on the ellipse, so as to pass below the HUD's buttons.
  engine::Vec2 frontDrop_;
  std::map<int, NebularRef> nebularMap_;
  int curNebularIdx_ = 1;
  // From the first move of a corner touch until the carousel has settled.
  std::optional<Swipe> swipe_;
  TIMER::TimerKey settleTimer_;
  engine::NodePtr blockingLayer_;
  bool layingOut_ = false;
  // Whether a nebula has turned by itself since the plates were last arranged.
  bool turned_ = false;
  TIMER::TimerKey arrangeTimer_;
  // A plate to arrange: how high its body stands on the screen, where that body is in `placed_`, and whether it hangs
  // below that body, as a planet's does.
  struct Title {
    double height;
    PLANET_TITLE::clsTitleBase* title;
    std::size_t body;
    bool hangs;
  };
  // Kept from one arrangement to the next, so that the turning map allocates nothing.
  std::vector<Title> titles_;
  // The bodies of the map, then the plates as they are placed.
  std::vector<engine::Rect> placed_;
};

// Fits the universe's area to the screen, and adds it to the scene.
std::shared_ptr<clsUniverse> CreateUniverse(SCENE::clsScene& scene, int universeId);

}  // namespace tormelix::UNIVERSE
