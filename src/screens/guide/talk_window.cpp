#include "screens/guide/talk_window.h"

#include "content/tables/guide_steps.h"
#include "content/tables/newbie_guide_table.h"
#include "core/const.h"
#include "core/hook.h"
#include "core/timer.h"
#include "engine/director.h"
#include "player/user.h"
#include "screens/common/common_talk_window.h"
#include "screens/common/features.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/guide/mask_widget.h"
#include "screens/guide/prompt_widget.h"

namespace tormelix::NEWBIE_TALK_WINDOW {
namespace {

namespace HookType = HOOK::HookType;

constexpr int kTapLayerZ = 10, kClosingLayerZ = 11;
constexpr FEATURES::Window kRenameWindow{"CHANGE_USER_NAME_WINDOW"};
constexpr GuideStepName kLadderStep = GUIDE_STEP::StartTianTi_3;
// The ladder's turn to the player's rank takes under a second once its data is there; a line that has waited this
// long waits on a turn that will not come.
constexpr double kLadderTurnPatience = 3;

struct State {
  std::optional<GuideStepRow> closingStep;
};
State& state() { return ModuleState<State>(); }

// Whether the tap layer takes taps: the ladder's opening switches it off until its turn to the player's rank ends.
struct TapSwitch {
  bool enabled = true;
};

}  // namespace

clsNewbieTalkWindow::clsNewbieTalkWindow(OCI oci)
    : clsWindowBase({.jsonPath = "publish/ui_newbie_talk.json", .IsBucketBottom = false, .MaskColor = engine::kClear}),
      oci_(std::move(oci)) {}

void clsNewbieTalkWindow::Init() {
  clsWindowBase::Init();
  engine::Node& panel = Child<engine::Node>("talk_panel");
  panel.SetSize({CONST::VISIBLE_WIDTH(), panel.GetSize().height});
  COMMON_TALK_WINDOW::DrawLine(*this, oci_.Direction, NEWBIE_PROMPT_WIDGET::GuiderIcon(oci_.GuiderId),
                               oci_.DialogueContent);

  auto tapLayer = MASK_WIDGET::ScreenLayer();
  const auto self = Weak(this);
  tapLayer->AddTouchListener({.ended =
                                  [self, layer = std::weak_ptr<engine::Node>(tapLayer)](engine::Touch&) {
                                    const auto window = self.lock();
                                    const auto tapLayer = layer.lock();
                                    if (!IsAlive(window) || !tapLayer) return;
                                    if (!tapLayer->Attached<TapSwitch>().enabled) return;
                                    window->onTapped();
                                  },
                              .swallows = true});
  GetCProto().AddChild(std::move(tapLayer), kTapLayerZ, TALK_MASK_LAYER_TAG);
  if (oci_.EventName == kLadderStep) waitForLadderTurn();
}

// The line takes taps once the ladder has turned to the player's rank. A ladder left before its turn ends, or one
// whose turn never starts, would leave a line that takes no tap and keeps every touch: the line waits no longer then.
void clsNewbieTalkWindow::waitForLadderTurn() {
  SetMaskLayerTouchEnabled(false);
  const auto self = Weak(this);
  HOOK::AddOnceHook(HookType::TianTiEnterAnimateEnd, "NewbieTalkWindow", [self] {
    if (const auto window = self.lock(); IsAlive(window)) window->SetMaskLayerTouchEnabled(true);
  });
  auto waited = std::make_shared<double>(0);
  auto timer = std::make_shared<TIMER::TimerKey>();
  *timer = TIMER::ObjCallFre(this, 0, [this, waited, timer] {
    *waited += engine::kStepSeconds;
    const auto ladder = GUIDE_ANCHORS::Find(GUIDE_TARGETS::Ladder::kLayout);
    const bool turning = ladder && ladder->GetCProto().IsOnStage() && *waited < kLadderTurnPatience;
    const engine::Node* layer = GetCProto().FindChildByTag(TALK_MASK_LAYER_TAG);
    const TapSwitch* taps = layer ? layer->FindAttached<TapSwitch>() : nullptr;
    if (turning && taps && !taps->enabled) return;
    TIMER::ObjRemoveTimer(this, *timer);
    SetMaskLayerTouchEnabled(true);
  });
}

void clsNewbieTalkWindow::SetMaskLayerTouchEnabled(bool flag) {
  if (engine::Node* layer = GetCProto().FindChildByTag(TALK_MASK_LAYER_TAG))
    layer->Attached<TapSwitch>().enabled = flag;
}

void clsNewbieTalkWindow::onTapped() {
  if (!GetCProto().FindChildByTag(TALK_UN_TOUCH_MASK_LAYER_TAG)) {
    auto closing = MASK_WIDGET::ScreenLayer();
    closing->AddTouchListener({.swallows = true});
    GetCProto().AddChild(std::move(closing), kClosingLayerZ, TALK_UN_TOUCH_MASK_LAYER_TAG);
  }
  GetCProto().RemoveChildByTag(TALK_MASK_LAYER_TAG);
  Close();
}

void clsNewbieTalkWindow::afterClose() {
  // The base releases the window; what follows needs only the step's name.
  const std::optional<GuideStepRow> step = oci_.EventName;
  GetCProto().RemoveChildByTag(TALK_UN_TOUCH_MASK_LAYER_TAG);
  clsWindowBase::afterClose();

  if (USER::GetPlayer().IsInBattleEvent()) {
    HOOK::DoHook(HookType::NewbieBattleNext);
  } else if (step == GUIDE_STEP::Rename_1) {
    FEATURES::Open(kRenameWindow);
  } else {
    // Each engine moves only when the closed dialogue is its own current step.
    state().closingStep = step;
    HOOK::DoHook(HookType::NewbieEventNext);
    HOOK::DoHook(HookType::OptionalGuideEventNext);
    if (step != GUIDE_STEP::HeroEvolve_4) HOOK::DoHook(HookType::LevelGuideEventNext);
    state().closingStep.reset();
  }
}

std::optional<TalkSide> SideOfNpcLR(std::optional<int> npcLR) {
  if (npcLR == NPC_POSITION_LEFT) return DIRECTION_LEFT;
  if (npcLR == NPC_POSITION_RIGHT) return DIRECTION_RIGHT;
  return std::nullopt;
}

std::shared_ptr<clsNewbieTalkWindow> Create(std::string dialogueContent, std::optional<TalkSide> direction,
                                            int guiderId, std::optional<GuideStepRow> eventName) {
  return WINDOW_BASE::Create<clsNewbieTalkWindow>(
      clsNewbieTalkWindow::OCI{.DialogueContent = std::move(dialogueContent),
                               .GuiderId = guiderId,
                               .Direction = direction,
                               .EventName = eventName});
}

std::shared_ptr<clsNewbieTalkWindow> Open(std::string dialogueContent, std::optional<TalkSide> direction, int guiderId,
                                          std::optional<GuideStepRow> eventName) {
  auto window = Create(std::move(dialogueContent), direction, guiderId, eventName);
  window->Open();
  return window;
}

const std::optional<GuideStepRow>& GetClosingStep() { return state().closingStep; }

std::shared_ptr<clsNewbieTalkWindow> GetInstance() { return clsNewbieTalkWindow::FindInstance(); }

}  // namespace tormelix::NEWBIE_TALK_WINDOW
