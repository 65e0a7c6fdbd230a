// The guide's dialogue: a guider's portrait and one line, closed by any tap. Its close moves the guides on.
#pragma once

#include "screens/guide/layer_tags.h"
#include "ui/window/window_base.h"

namespace tormelix::NEWBIE_TALK_WINDOW {

inline constexpr int DIRECTION_LEFT = 1, DIRECTION_RIGHT = 2;
using GUIDE_LAYERS::TALK_MASK_LAYER_TAG;
using GUIDE_LAYERS::TALK_UN_TOUCH_MASK_LAYER_TAG;

class clsNewbieTalkWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    std::string DialogueContent;
    int GuiderId = 1;
    int Direction = DIRECTION_LEFT;
    // The step that opened it.
    std::string EventName;
  };

  explicit clsNewbieTalkWindow(OCI oci);

  const std::string& GetEventName() const { return oci_.EventName; }
  // Switches the dispatch of every touch of the client while the tap layer is up.
  void SetMaskLayerTouchEnabled(bool flag);

 private:
  void Init() override;
  void afterClose() override;

  void waitForLadderTurn();
  void onTapped();

  OCI oci_;
};

std::shared_ptr<clsNewbieTalkWindow> Create(std::string dialogueContent, int direction, int guiderId,
                                            std::string eventName);
std::shared_ptr<clsNewbieTalkWindow> Open(std::string dialogueContent, int direction, int guiderId,
                                          std::string eventName);
// The window made last, until it has closed.
std::shared_ptr<clsNewbieTalkWindow> GetInstance();
// While a closed dialogue tells the engines to move on: its step, which must be an engine's current one to move it.
const std::string& GetClosingStep();

}  // namespace tormelix::NEWBIE_TALK_WINDOW
