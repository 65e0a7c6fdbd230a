/*
 * Builds the main scene from three drifting backgrounds, the universe and the HUD, and keeps the
 * scene and universe for the two getters. Init registers LoadUI as a feature, through which other
 * code can start the build. LoadUI's order matters: the universe is placed by the HUD's button
 * row, so the HUD has to be on the scene first.
 */
#include "screens/main/main_scene.h"

#include "content/tables/universe_table.h"
#include "core/const.h"
#include "core/import.h"
#include "engine/director.h"
#include "screens/common/main_scene_entry.h"
#include "screens/main/guide_router.h"
#include "screens/main/hud/main_panel.h"
#include "screens/main/universe/guide_star_map.h"
#include "screens/main/universe/universe.h"
#include "ui/armature.h"
#include "ui/scene.h"
#include "ui/widget/auto_scroll_bg.h"

namespace tormelix::MAIN_SCENE {
namespace {

constexpr char MAIN_BG_1[] = "publish/map/main_bg.png";
constexpr char MAIN_BG_2[] = "publish/map/main_bg_1.png";
constexpr char MAIN_BG_3[] = "publish/map/main_bg_2.png";
constexpr int BACKGROUND_LAYER_Z = -1;
constexpr int UNIVERSE_LAYER_Z = 0;

constexpr int kMainUniverseId = 1;

struct State {
  std::shared_ptr<SCENE::clsScene> scene;
  std::shared_ptr<UNIVERSE::clsUniverse> universe;
};

// LoadUI fills both fields, and the getters hand out shared ownership of them.
State& state() { return ModuleState<State>(); }

void addBackground(SCENE::clsScene& scene, const char* image, engine::Vec2 velocity, int zOrder) {
  const auto background = AUTO_SCROLL_BG::Create(image);
  background->SetVelocity(velocity.x, velocity.y);
  background->SetPosition({CONST::SCREEN_WIDTH() / 2, CONST::SCREEN_HEIGHT() / 2});
  background->AddTo(scene.GetCProto(), zOrder);
}

void updateMainPanel() {
  MAIN_PANEL::UpdateStatus({.r = true, .h = true, .a = true, .b = true, .g = true, .t = true, .c = true, .m = true});
}

// The scene's own notices belong to its wrapper, so an empty child listens for the router.
void attachGuideRouter(SCENE::clsScene& scene) {
  const auto listener = GetDirector().Make();
  // The handler owns the router through its capture, so the router lives as long as the handler
  // does. Notices other than the end of a transition are ignored.
  listener->SetNoticeHandler([router = New<GuideRouter>()](engine::Notice notice) {
    if (notice == engine::Notice::TransitionFinished) router->Route();
  });
  scene.AddChild(listener);
}

}  // namespace

void Init() { FEATURES::Register(kLoadUI, LoadUI); }

void Preload() {
  // The figures are soon swept away, but the resources remember in which folders their many pictures lie.
  for (const auto& [planetId, row] : GImport<UniverseTable>().Planet) ARMATURE::Create(row.ArmatureName)->Release();
}

void LoadUI(SCENE::clsScene& scene) {
  // Each background drifts twice as fast as the one added before it, (10, 5), (20, 10), (40, 20),
  // which gives a sense of depth.
  addBackground(scene, MAIN_BG_1, {10, 5}, BACKGROUND_LAYER_Z - 1);
  addBackground(scene, MAIN_BG_2, {20, 10}, BACKGROUND_LAYER_Z);
  addBackground(scene, MAIN_BG_3, {40, 20}, BACKGROUND_LAYER_Z);

  const auto universe = state().universe = UNIVERSE::CreateUniverse(scene, kMainUniverseId);
  universe->GetCProto().SetZOrder(UNIVERSE_LAYER_Z);
  // Set before the router is attached, so the star map is in place for guides by the time a
  // transition ends.
  Service<GUIDE_TARGETS::StarMap>() = UNIVERSE::MakeGuideStarMap(universe);

  // Made here on the first entry.
  MAIN_PANEL::clsMainPanel::GetInstance()->MoveTo(scene);
  // Bounds exist only while the HUD is shown, so this must follow MoveTo. Without them the
  // universe keeps its place.
  if (const std::optional<engine::Rect> row = MAIN_PANEL::GetButtonRowBounds()) universe->StandBelow(*row);
  // Refreshes the HUD's parts each time the universe enters the stage, not just the head panel
  // that the hook is named after.
  universe->SetEnterHook("updateHeadPanel", updateMainPanel);
  state().scene = Ref(&scene);
  attachGuideRouter(scene);
}

std::shared_ptr<SCENE::clsScene> MAIN_PANEL_SCENE() { return state().scene; }
std::shared_ptr<UNIVERSE::clsUniverse> GetUniverse() { return state().universe; }

}  // namespace tormelix::MAIN_SCENE
