// The lost ruins' playing field: the ruins, lines and fog stacked on one map that a finger pans and flings, and the
// loop of exploring: after every walk and every finished event the map seeks, opening the ways out of the current
// ruin or taking up the event that waits there.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "content/lost_ruins_data.h"
#include "core/timer.h"
#include "ui/proto.h"
#include "ui/widget/drag_fling.h"

namespace tormelix::EVENTS {
class clsEventManager;
}
namespace tormelix::FOG {
class clsFogManager;
}
namespace tormelix::RUINS {
class clsRuinsManager;
}
namespace tormelix::LINES {
class clsLinesManager;
}
namespace tormelix::UTILS {
class clsCTouchLayer;
}

namespace tormelix::LOST_RUINS_UI {

class clsLostRuins : public PROTO::clsProto, public Singleton<clsLostRuins> {
 public:
  engine::Vec2 GetOffset() const { return offset_; }
  void SetOffset(engine::Vec2 offset);
  bool IsGliding() const { return static_cast<bool>(glideTimer_); }

  // Shows the model's run, and seeks a second later.
  void InitLostRuins();
  void DoSeek();
  void WALkToNextRuins(int fromId, int toId, const std::optional<LostRuinsEventData>& eventData);
  void OpenNextRuinsWay(int ruinsId, const std::map<int, int>& nextIdMap);

  // The finger's part of a pan, for the touch layer and for tests.
  void OnTouchBegan();
  void OnTouchMoved(double dx, double dy);
  void OnTouchEnded(engine::Vec2 speed);

 private:
  void Init() override;
  void OnRelease() override;

  void applyOffset();
  void fitInSight(std::optional<int> reachedId, const std::set<int>& ways);
  void glide();
  void stopGlide();

  std::shared_ptr<EVENTS::clsEventManager> eventManager_;
  std::shared_ptr<FOG::clsFogManager> fogManager_;
  std::shared_ptr<RUINS::clsRuinsManager> ruinsManager_;
  std::shared_ptr<LINES::clsLinesManager> linesManager_;
  std::shared_ptr<UTILS::clsCTouchLayer> touchLayer_;
  engine::Vec2 offset_;
  // Until the player first touches the shown run, the map keeps its ruins whole below the header.
  bool fitting_ = false;
  // A walk has ended, so the ways that open next are brought into sight with the ruin reached.
  bool walked_ = false;
  // Either speed reaching nothing ends the glide.
  DRAG_FLING::clsGlide glide_{DRAG_FLING::clsGlide::Stop::AtRest};
  TIMER::TimerKey updateTimer_;
  TIMER::TimerKey glideTimer_;
  TIMER::TimerKey seekTimer_;
};

// Null unless the mode is open.
std::shared_ptr<clsLostRuins> GetInstance();

}  // namespace tormelix::LOST_RUINS_UI
