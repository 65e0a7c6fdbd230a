// The colony's screen: a star map larger than the screen with the player's base and the relay planets on a grid, a
// drifting backdrop, scrolling by drag and fling with a size cue of perspective, the mode panel, and a sync with the
// server at every invasion.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "content/messages/colony.h"
#include "core/event_type.h"
#include "core/geometry.h"
#include "core/timer.h"
#include "screens/colony/const_data.h"
#include "screens/common/guide_targets.h"
#include "screens/common/make_grid.h"
#include "ui/proto.h"
#include "ui/ui_base.h"
#include "ui/widget/dialog.h"
#include "ui/widget/drag_fling.h"

namespace tormelix::SCENE {
class clsScene;
}
namespace tormelix::AUTO_SCROLL_BG {
class clsAutoScrollBg;
}
namespace tormelix::COLONY_MODEL {
class clsColonyModel;
}
namespace tormelix::COLONY_PLANET {
class clsPlanet;
class clsMainPlanet;
}  // namespace tormelix::COLONY_PLANET

namespace tormelix::COLONY_UTILS {

// The grid that places the planets; a cell id is column x 100 + row.
using MAKE_GRID::clsMakeGrid;
using MAKE_GRID::CreateMakeGrid;

}  // namespace tormelix::COLONY_UTILS

namespace tormelix::COLONY_UI {

// Drags, flings and glides, without the nodes: the view feeds it the touch and the frame's duration.
class clsScroll {
 public:
  // The point stays within the half-ranges on each side of the map's centre.
  explicit clsScroll(engine::Vec2 halfRange) : halfRange_(halfRange) {}

  engine::Vec2 GetViewPoint() const { return viewPoint_; }
  void SetViewPoint(engine::Vec2 point) { viewPoint_ = viewInRegion(point).first; }
  // The point within range, and whether it had to be moved there.
  std::pair<engine::Vec2, bool> viewInRegion(engine::Vec2 point) const;

  void Begin(engine::Vec2 point, double time);
  void Move(engine::Vec2 point, double time);
  // Starts the glide that the release's speed gives.
  void End(engine::Vec2 point, double time);
  void Cancel() { glide_.Cancel(); }
  // One frame of the glide; answers whether it goes on.
  bool Glide(double dt);
  bool IsGliding() const { return glide_.IsGliding(); }

 private:
  engine::Vec2 halfRange_;
  engine::Vec2 viewPoint_;
  DRAG_FLING::clsFingerTrack finger_;
  // A speed only below nothing ends the glide, so one axis at rest leaves the other gliding.
  DRAG_FLING::clsGlide glide_{DRAG_FLING::clsGlide::Stop::PastRest};
};

// A planet was made for the view.
inline constexpr EventType<COLONY_PLANET::clsPlanet*> EVENT_CREATE_PLANET{"EVENT_CREATE_PLANET"};

class clsColonyUI : public PROTO::clsProto, public Singleton<clsColonyUI> {
 public:
  explicit clsColonyUI(std::shared_ptr<COLONY_MODEL::clsColonyModel> model) : model_(std::move(model)) {}

  COLONY_MODEL::clsColonyModel& GetModel() const { return *model_; }
  const std::shared_ptr<COLONY_MODEL::clsColonyModel>& GetModelRef() const { return model_; }

  void RefreshColonyUI(CONST_DATA::DataType dataType, const std::map<int, ColonyEnemyData>* data = nullptr);
  void UpdateColonyUI(const msg::colony::ColonySyncData& syncData);

  // Glide the view there in half a second, then call `arrived` unless a touch stops it; without a planet, to the base.
  void MoveTo(engine::Vec2 point, std::function<void()> arrived = {});
  void MoveToPlanet(std::optional<int> planetId = {});
  engine::Vec2 GetViewPoint() const { return scroll_.GetViewPoint(); }
  // Lays the map out at each view point within a short glide, nearest first, and asks `cover` of it there; then glides
  // to the first where it answers nothing, or else to the one where it answers least, and calls `arrived` there unless
  // a touch stops the glide. Where none answers less than the view where it stands, the view stays and it answers
  // false.
  bool GlideToClearestView(const std::function<double()>& cover, std::function<void()> arrived);

  void SetDefence();
  // The sync asks again at every invasion, for as long as the view lives.
  void StartSyncColonyData();

  // Locators of the guide: the planet's lower-left corner and size on the screen; whether an enemy holds it.
  std::optional<std::pair<engine::Vec2, engine::Size>> GetPlanetPosAndCSize(int planetId) const;
  bool IsPlanetOccupied(int planetId) const;

  COLONY_PLANET::clsPlanet* GetPlanet(int planetId) const;
  // Puts every name where it shows whole, clear of the mode panel's header and buttons and of the HUD's palette, and
  // clear of the open pop-up by stepping to its planet's other side.
  void PlaceNames();
  // Whether the point lies under the mode's header or buttons or the HUD's palette, which hide the map there.
  bool IsUnderControls(engine::Vec2 point) const;
  // Where the open pop-up stands on the screen; none once it has gone.
  void SetPopupBox(std::optional<engine::Rect> box);
  // What a pop-up of that planet should leave in sight: the mode's controls, the other planets with their rings and
  // marks, and each name that shows, where it stands or where it would step aside to.
  DIALOG::Beside SightsBesides(const COLONY_PLANET::clsPlanet& planet) const;
  COLONY_PLANET::clsMainPlanet* GetMainPlanet() const { return mainPlanet_.get(); }

 private:
  void Init() override;
  void OnRelease() override;

  void buildBackground();
  void buildPlanets();
  void buildTouchLayer();
  void layout();
  void startRefresh();
  void stopRefresh();
  bool isMoving() const;
  void stopMove();
  void markEnemy(int planetId, const ColonyEnemyData& enemy, bool isNew);
  // Whether a name of that planet could stand there beside the others: off every other planet and name.
  bool isRoomForName(const engine::Rect& stand, const COLONY_PLANET::clsPlanet& planet) const;
  void sync();

  std::shared_ptr<COLONY_MODEL::clsColonyModel> model_;
  std::shared_ptr<const void> sheet_;  // The planets' pictures stay loaded while the map shows them.
  COLONY_UTILS::clsMakeGrid makeGrid_{CONST_DATA::UNIVERSE_WIDTH, CONST_DATA::UNIVERSE_HEIGHT,
                                      CONST_DATA::UNIVERSE_COLUMNS, CONST_DATA::UNIVERSE_ROWS};
  GEOMETRY::ViewFactors perspK_;
  clsScroll scroll_{{}};
  std::map<int, std::shared_ptr<COLONY_PLANET::clsPlanet>> planetMap_;
  std::shared_ptr<COLONY_PLANET::clsMainPlanet> mainPlanet_;
  engine::NodePtr background_;
  engine::NodePtr planetLayer_;
  // What the names keep clear of, kept from one layout to the next.
  std::vector<engine::Rect> covers_;
  std::optional<engine::Rect> popupBox_;
  TIMER::TimerKey refreshTimer_;
  std::optional<engine::ActionId> move_;  // The view's glide to a point, an action of its node.
  TIMER::TimerKey syncTimer_;
  bool refreshing_ = false;
  bool touching_ = false;
};

// The mode panel: close, defence, back to the base, rules.
class clsMainPanel : public UI_BASE::clsUIBase, public Singleton<clsMainPanel>, public GUIDE_TARGETS::Colony {
 public:
  struct OCI {
    std::function<void()> backCb;
    std::shared_ptr<clsColonyUI> colonyUI;
    SCENE::clsScene* scene = nullptr;
    std::shared_ptr<AUTO_SCROLL_BG::clsAutoScrollBg> scrollBg;
  };

  explicit clsMainPanel(OCI oci);

  std::optional<engine::Rect> GetPlanetPosAndCSize(int planetId) const override;
  bool IsPlanetOccupied(int planetId) const override;
  std::optional<engine::Rect> GetHomePlanet() const override;
  std::optional<engine::Rect> GetChosenPlanet() const override;

 private:
  void Init() override;
  void OnRelease() override;
  void onClose();

  OCI oci_;
};

void Init();

// Builds the mode on a scene that the caller has just pushed; the close button calls `callback`.
void LoadUI(SCENE::clsScene& scene, std::function<void()> callback);
// The mode panel and the view; null when the mode is closed.
std::shared_ptr<clsMainPanel> GetInstance();
std::shared_ptr<clsColonyUI> GetColonyInstance();
std::string_view GetBackgroundImg();
// Merges news that came by another way than the screen's own sync into the open screen, else into the player's record.
void TakeNews(const msg::colony::ColonySyncData& syncData);

}  // namespace tormelix::COLONY_UI
