// The guide's dialogue: a guider's portrait and one line, closed by any tap. Its close moves the guides on.
#pragma once

#include <optional>

#include "content/tables/newbie_guide_table.h"
#include "content/tables/talk_side.h"
#include "screens/guide/layer_tags.h"
#include "ui/window/window_base.h"

namespace tormelix::NEWBIE_TALK_WINDOW {

inline constexpr TalkSide DIRECTION_LEFT = TalkSide::Left, DIRECTION_RIGHT = TalkSide::Right;
using GUIDE_LAYERS::TALK_MASK_LAYER_TAG;
using GUIDE_LAYERS::TALK_UN_TOUCH_MASK_LAYER_TAG;

class clsNewbieTalkWindow : public WINDOW_BASE::clsWindowBase, public InstanceRecord<clsNewbieTalkWindow> {
 public:
  struct OCI {
    std::string DialogueContent;
    int GuiderId = 1;
    std::optional<TalkSide> Direction = DIRECTION_LEFT;  // None shows neither side.
    // The step that opened it.
    std::optional<GuideStepRow> EventName;
  };

  explicit clsNewbieTalkWindow(OCI oci);

  const std::optional<GuideStepRow>& GetEventName() const { return oci_.EventName; }
  // Switches the dispatch of every touch of the client while the tap layer is up.
  void SetMaskLayerTouchEnabled(bool flag);

 private:
  void Init() override;
  void afterClose() override;

  void waitForLadderTurn();
  void onTapped();

  OCI oci_;
};

// A side as the guide's table numbers it in a dialogue step's `NpcLR`: NPC_POSITION_LEFT is DIRECTION_LEFT and
// NPC_POSITION_RIGHT is DIRECTION_RIGHT. Any other number has none, and its step opens no dialogue.
std::optional<TalkSide> SideOfNpcLR(std::optional<int> npcLR);

std::shared_ptr<clsNewbieTalkWindow> Create(std::string dialogueContent, std::optional<TalkSide> direction,
                                            int guiderId, std::optional<GuideStepRow> eventName);
std::shared_ptr<clsNewbieTalkWindow> Open(std::string dialogueContent, std::optional<TalkSide> direction, int guiderId,
                                          std::optional<GuideStepRow> eventName);
// The window made last, until it has closed.
std::shared_ptr<clsNewbieTalkWindow> GetInstance();
// While a closed dialogue tells the engines to move on: its step, which must be an engine's current one to move it.
const std::optional<GuideStepRow>& GetClosingStep();

}  // namespace tormelix::NEWBIE_TALK_WINDOW
