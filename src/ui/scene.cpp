/*
 * Keeps a registry of scenes by object id, the id of the running scene and a stack of the ids
 * beneath it, in step with the engine's stage. A scene enters the registry in Init and leaves it
 * in AfterRelease, so the id of a released scene looks up as null. Run, replace and push change
 * the stage first, then the running id, and call their hook last, so hooks find the new scene
 * running.
 */
#include "ui/scene.h"

#include <utility>
#include <vector>

#include "base/lookup.h"
#include "core/hook.h"
#include "engine/director.h"
#include "ui/layer.h"

namespace tormelix::SCENE {
namespace {

using HOOK::DoHook;
namespace HookType = HOOK::HookType;

// Each window mask sits just below its canvas: 99 under 100, 299 under 300.
constexpr std::pair<std::string_view, int> LayerZOrderMap[] = {
    {CANVAS_BG, -1},
    {CANVAS_MAIN, 0},
    {CANVAS_FIGHT, 1},
    {CANVAS_WINDOW_MASK, 90},
    {CANVAS_WINDOW_BACK_MASK, 99},
    {CANVAS_WINDOW_BACK, 100},
    {CANVAS_UI, 200},
    {CANVAS_WINDOW_FRONT_MASK, 299},
    {CANVAS_WINDOW_FRONT, 300},
    {CANVAS_NEWBIE_MASK, 800},
    {CANVAS_WINDOW_ALERT, 900},
    {CANVAS_DEBUG_UI, 999},
    {CANVAS_TEST, 1000},
};

constexpr ObjectId kNoScene = 0;

struct State {
  std::map<ObjectId, std::shared_ptr<clsScene>> sceneMap;
  ObjectId runningSceneId = kNoScene;
  std::vector<ObjectId> sceneIdStack;
};

State& state() { return ModuleState<State>(); }

}  // namespace

int GetLayerZOrder(std::string_view canvas) {
  for (const auto& [name, zOrder] : LayerZOrderMap) {
    if (name == canvas) return zOrder;
  }
  return 0;
}

void clsScene::Init() {
  clsProto::Init();
  SetCProto(GetDirector().Make());
  GetCProto().SetSize(GetDirector().GetVisibleSize());
  DoHook(HookType::CreateLoadScene, *this);
  // The registry's shared pointer keeps the scene alive until AfterRelease erases it.
  state().sceneMap.emplace(GetOId(), Ref(this));
}

void clsScene::AfterRelease() {
  clsProto::AfterRelease();
  for (const auto& [name, layer] : layerMap_) layer->Release();
  DoHook(HookType::ReleaseScene, *this);
  // Cleared after the hook, which can therefore still look the layers up.
  layerMap_.clear();
  // This may drop the last reference to the scene, so it stays the last step.
  state().sceneMap.erase(GetOId());
}

PROTO::clsProto* clsScene::GetLayer(std::string_view name) const {
  const auto layer = layerMap_.find(name);
  return layer == layerMap_.end() ? nullptr : layer->second.get();
}

PROTO::clsProto& clsScene::GetOrCreateLayer(std::string_view name) {
  if (!GetLayer(name)) SetLayer(name, LAYER::Create());
  return *GetLayer(name);
}

void clsScene::SetLayer(std::string_view name, std::shared_ptr<PROTO::clsProto> layer, std::optional<int> zOrder) {
  // The map still holds the old layer here, which keeps the pointer valid until the assignment
  // below.
  if (PROTO::clsProto* old = GetLayer(name)) {
    old->Release();
    old->RemoveFromParent();
  }
  layer->AddTo(GetCProto(), zOrder.value_or(GetLayerZOrder(name)));
  layerMap_[std::string(name)] = std::move(layer);
}

std::shared_ptr<clsScene> GetSceneByObjectId(ObjectId id) { return Lookup(state().sceneMap, id).value_or(nullptr); }

std::shared_ptr<clsScene> GetRunningScene() { return GetSceneByObjectId(state().runningSceneId); }

void RunWithScene(clsScene& scene) {
  GetDirector().GetStage().Replace(engine::Share(scene.GetCProto()));
  state().runningSceneId = scene.GetOId();
  DoHook(HookType::RunScene, scene);
}

void ReplaceScene(clsScene& scene, double fadeSeconds) {
  GetDirector().GetStage().Replace(engine::Share(scene.GetCProto()), fadeSeconds);
  state().runningSceneId = scene.GetOId();
  DoHook(HookType::ReplaceScene, scene);
}

void PushScene(clsScene& scene, double fadeSeconds) {
  GetDirector().GetStage().Push(engine::Share(scene.GetCProto()), fadeSeconds);
  // With 7 running and 9 pushed, 7 goes on the stack and 9 runs.
  state().sceneIdStack.push_back(std::exchange(state().runningSceneId, scene.GetOId()));
  DoHook(HookType::PushScene, scene);
}

void PopScene() {
  GetDirector().GetStage().Pop();
  // Looked up before the running id changes, and released only after the scene beneath has become
  // the running one.
  const std::shared_ptr<clsScene> popped = GetRunningScene();
  std::vector<ObjectId>& stack = state().sceneIdStack;
  state().runningSceneId = stack.empty() ? kNoScene : stack.back();
  if (!stack.empty()) stack.pop_back();
  if (popped) popped->Release();
}

int GetSceneStackSize() { return static_cast<int>(state().sceneIdStack.size()); }

}  // namespace tormelix::SCENE
