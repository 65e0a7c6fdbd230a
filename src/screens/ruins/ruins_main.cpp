/*
 * Opens the mode in a fixed order: sheets, background, model, map, then the HUD that takes these
 * parts over, and last the choice between going on with a run and asking for a challenge. The HUD
 * listens to the model for steps and credit, and its release gives up the parts before the exit
 * callback runs. The module's state is filled by `LoadUI` and emptied on exit, so `RestartGame`,
 * which needs the scene kept there, must come after `LoadUI`.
 */
#include "screens/ruins/ruins_main.h"

#include "engine/director.h"
#include "engine/widgets/widget.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/main_panel.h"
#include "screens/ruins/background.h"
#include "screens/ruins/const_data.h"
#include "screens/ruins/lost_ruins.h"
#include "screens/ruins/model.h"
#include "screens/ruins/window.h"
#include "ui/scene.h"
#include "ui/window/window_base.h"

namespace tormelix::LOST_RUINS {
namespace {

// The ruins' and the clouds' sheets, held while the mode is open.
struct State {
  std::vector<std::shared_ptr<const engine::Texture>> sheets;
  // The mode's own, which is built before it is shown.
  std::weak_ptr<SCENE::clsScene> scene;
};

State& state() { return ModuleState<State>(); }

void retainSheets() {
  engine::Resources& resources = GetDirector().GetResources();
  state().sheets = {resources.LoadSheet(CONST_DATA::kRuinsSheet), resources.LoadSheet(CONST_DATA::kCloudSheet)};
}

// Reached from a run that goes on and from the reply to a new challenge; the map is set up before
// the model starts its event.
void showRun() {
  LOST_RUINS_UI::GetInstance()->InitLostRuins();
  MODEL::GetInstance()->StartGameEvent();
}

}  // namespace

clsMainUI::clsMainUI(OCI oci)
    : clsUIBase({.jsonPath = "publish/ui_exploration_main.json", .parent = oci.parent}), oci_(std::move(oci)) {}

void clsMainUI::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  // Touches go through to the map beneath.
  if (auto* root = dynamic_cast<engine::Widget*>(&GetCProto())) root->SetTouchable(false);
  // Both zeros stand until the model reports its first change.
  SetLabelText("menu_panel.number_steps", "0");
  SetLabelText("menu_panel.number_score", "0");
  AddEventListener(*oci_.Model, MODEL::EVENT_STEP_CNT_CHANGE, [this](const MODEL::StepCntChange& change) {
    // Counts down: with a limit of 30 and 12 steps taken the label reads 18.
    SetLabelText("menu_panel.number_steps", "{}", change.StepCntLimit - change.StepCnt);
  });
  AddEventListener(*oci_.Model, MODEL::EVENT_CREDIT_CHANGE, [this](const MODEL::CreditChange& change) {
    SetLabelText("menu_panel.number_score", "{}", change.Credit);
  });
  SetBtnClickedCB("btn_exit", [this] { exit(); });
}

void clsMainUI::OnRelease() {
  // The map goes before the model that it reads.
  ReleaseAndReset(oci_.BackGround);
  ReleaseAndReset(oci_.LostRuinsUI);
  ReleaseAndReset(oci_.Model);
  oci_.Callback = nullptr;
  clsUIBase::OnRelease();
}

void clsMainUI::exit() {
  // `Release` clears the stored callback through `OnRelease`, so a copy is taken first; it also
  // lets the caller hear of the exit when the HUD has already given up its parts.
  const FEATURES::BackCb callback = oci_.Callback;
  Release();
  if (callback) callback();
}

void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb callback) {
  MAIN_PANEL::UpdateStatus({});
  state().scene = Ref(&scene);
  retainSheets();
  const auto background = BACKGROUND::Create();
  background->AddTo(scene.Canvas(SCENE::CANVAS_BG));
  background->SetPosition(GetDirector().GetVisibleSize().Center());
  // Made here, the model first, as the map reads it: the mode's window releases them as it closes.
  const auto model = MODEL::clsModel::GetInstance();
  const auto map = LOST_RUINS_UI::clsLostRuins::GetInstance();
  map->AddTo(scene.Canvas(SCENE::CANVAS_MAIN));
  clsMainUI::GetInstance(clsMainUI::OCI{.parent = &scene.Canvas(SCENE::CANVAS_UI),
                                        .BackGround = background,
                                        .LostRuinsUI = map,
                                        .Model = model,
                                        .Callback = [callback = std::move(callback)] {
                                          state().sheets.clear();
                                          state().scene.reset();
                                          if (callback) callback();
                                        }});
  // The HUD must exist by now, since the reply to a new challenge shows nothing unless
  // `GetInstance` finds it.
  StartGame();
}

void StartGame() {
  if (!MODEL::GetInstance()->CheckLostRuinsRestart()) return showRun();
  RestartGame();
}

void RestartGame() {
  const auto window = WINDOW_BASE::CreateOn<WINDOW::clsModeWindow>(
      state().scene.lock().get(), WINDOW::clsModeWindow::OCI{.CallFunc = [](const WINDOW::ModeChoice& choice) {
        MODEL::GetInstance()->InitLostRuinsData(choice.ModeType, [] {
          // The reply may come after the player has left; without this check it would set up a map
          // for a closed mode.
          if (GetInstance()) showRun();
        });
      }});
  window->Open();
}

std::shared_ptr<clsMainUI> GetInstance() { return clsMainUI::FindInstance(); }

void Init() {
  MODEL::Init();
  FEATURES::Register(kLostRuins,
                     [](SCENE::clsScene& scene, FEATURES::BackCb callback) { LoadUI(scene, std::move(callback)); });
}

}  // namespace tormelix::LOST_RUINS
