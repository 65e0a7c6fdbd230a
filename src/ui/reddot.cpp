/*
 * Keeps which leaf keys are on and carries each change up to their ancestors. SetActive stores the
 * leaf, updates the set of every ancestor, and calls the update function of each key whose own
 * state flipped. InitUIObj ties a layout to a key by registering such a function. UpdateNodeStatus
 * shows the result as a badge on a node.
 */
#include "ui/reddot.h"

#include <map>
#include <set>
#include <utility>

#include "content/tables/reddot_table.h"
#include "core/import.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "ui/ui_base.h"

namespace tormelix::REDDOT {
namespace {

template <class T>
using ByKey = std::map<std::string, T, std::less<>>;

constexpr ObjectId kNoOwner = 0;
// Above the node's other children, whenever they were added.
constexpr int kBadgeZOrder = 100;

struct Updater {
  UpdateFunc func;
  ObjectId owner = kNoOwner;
};

struct State {
  // Empty until the first SetActive, so even a first "off" is announced for the leaf. IsActived
  // reads empty as off.
  ByKey<std::optional<bool>> ActivedLeafNodeMap;
  // For each inner key, the leaves below it that are on.
  ByKey<std::set<std::string>> ActivedParentMap;
  ByKey<Updater> StatusOnUpdateFuncMap;
};

// What a node with a badge carries.
struct Badge {
  // Weak, because the parent node owns the image. If it was removed, the next update makes a new
  // one.
  std::weak_ptr<engine::Node> image;
};

State& state() { return ModuleState<State>(); }

const RedDotRow& rowOf(std::string_view key) { return GImport<RedDotTable>().RedDot.At(key); }

Updater& updaterOf(std::string_view key) { return state().StatusOnUpdateFuncMap[std::string(key)]; }

void announce(std::string_view key, bool isActive) {
  // Calls a copy, so that a function which registers another one for its key does not destroy
  // itself while running.
  if (const UpdateFunc func = updaterOf(key).func) func(key, isActive);
}

}  // namespace

void SetActive(std::string_view leafKey, bool isActive) {
  const std::string key(leafKey);
  const RedDotRow& leaf = rowOf(key);
  // An inner key cannot be set, as its state follows from the leaves below it.
  if (!leaf.SubNode.empty()) Fail(fmt::format("invalid key={}", key));
  const std::optional<bool> before = std::exchange(state().ActivedLeafNodeMap[key], isActive);
  if (leaf.ancestors.empty()) Fail(fmt::format("key={} not found", key));
  if (before == isActive) return;

  announce(key, isActive);
  for (const std::string& ancestor : leaf.ancestors) {
    std::set<std::string>& activeLeaves = state().ActivedParentMap[ancestor];
    const bool wasActive = !activeLeaves.empty();
    if (isActive) {
      activeLeaves.insert(key);
    } else {
      activeLeaves.erase(key);
    }
    // Holds only when the set changes between empty and not empty. The first leaf on compares
    // false with false and is announced; a second compares true with false and is not; removing
    // the last compares true with true.
    if (wasActive == activeLeaves.empty()) announce(ancestor, isActive);
  }
}

bool IsActived(std::string_view key) {
  if (rowOf(key).SubNode.empty()) return state().ActivedLeafNodeMap[std::string(key)].value_or(false);
  return !state().ActivedParentMap[std::string(key)].empty();
}

// Replacing the whole entry also clears the owner, so the cleanup hook of an earlier layout leaves
// the new function in place.
void RegisterUpdateFunc(std::string_view key, UpdateFunc func) { updaterOf(key) = {std::move(func)}; }

const RedDotStyle& GetRedRCPathPosByKey(std::string_view key) {
  return GImport<RedDotTable>().RDType.At(rowOf(key).RDType);
}

void UpdateNodeStatus(engine::Node& node, bool isActive, const RedDotStyle& style) {
  Badge& badge = node.Attached<Badge>();
  engine::NodePtr image = badge.image.lock();
  // The style counts only when the image is made. Later calls change nothing but its visibility.
  if (!image) {
    badge.image = image = GetDirector().Make<engine::Sprite>(style.RCPath);
    image->SetName("red_dot");
    image->SetPosition(node.GetSize().At({style.RDPos[0], style.RDPos[1]}));
    node.AddChild(image, kBadgeZOrder);
  }
  image->SetVisible(isActive);
}

void UpdateNodeStatusByKey(engine::Node& node, std::string_view key, bool isActive) {
  UpdateNodeStatus(node, isActive, GetRedRCPathPosByKey(key));
}

void UpdateUIObjStatusByKey(UI_BASE::clsUIBase& uiObj, std::string_view key, bool isActive) {
  const std::string& path = rowOf(key).NodePath;
  if (uiObj.IsValid() && !path.empty()) UpdateNodeStatusByKey(uiObj.Child<engine::Node>(path), key, isActive);
}

void InitUIObj(UI_BASE::clsUIBase& uiObj, std::string_view key, DrawFunc func) {
  const ObjectId owner = uiObj.GetOId();
  uiObj.EnableNodeEvent(true);
  // The hook's name includes the key, so one layout can follow several keys, and repeating the
  // call for a key replaces its hook.
  uiObj.SetCleanupHook(fmt::format("reddot_{}_{}", owner, key), [owner, key = std::string(key)] {
    // A newer layout may have taken the key over.
    if (updaterOf(key).owner == owner) RegisterUpdateFunc(key, {});
  });
  const auto draw = [&uiObj, func](std::string_view changed, bool isActive) { func(uiObj, changed, isActive); };
  updaterOf(key) = {IfAlive(&uiObj, draw), owner};
  // The registered function runs only on a change, so the present state has to be drawn here.
  func(uiObj, key, IsActived(key));
}

void InitUIObjKeys(UI_BASE::clsUIBase& uiObj, std::string_view layoutName) {
  if (const auto* keys = GImport<RedDotTable>().RED_DOT_LIST_MAP.Find(layoutName)) {
    for (const std::string& key : *keys) InitUIObj(uiObj, key);
  }
}

}  // namespace tormelix::REDDOT
