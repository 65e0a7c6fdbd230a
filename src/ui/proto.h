// Gives an engine node the life of an object: an id, timers, listeners and keyed hooks for its notices.
//
// The two lives are separate. Releasing the wrapper leaves the node with its parent, and removing the node leaves the
// wrapper unreleased unless AutoRelease is set. The node keeps its wrapper's memory; the wrapper keeps its node only
// until that is cleaned up, so a widget that is thrown away with its parent takes its wrapper along.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/object.h"
#include "engine/node.h"

namespace tormelix::PROTO {

class clsProto : public clsObject {
 public:
  using NodeHook = std::function<void()>;

  // Throws unless IsValid.
  engine::Node& GetCProto() const;
  void SetCProto(engine::NodePtr node);
  // Whether a node is bound and still exists.
  bool IsValid() const { return !node_.expired(); }
  // True for classes that keep their node until their release, so that it can be removed and added again later.
  virtual bool IsCProtoRetain() const { return false; }

  // The hooks and AutoRelease work only while node events are on. An empty hook removes the one under its key.
  void EnableNodeEvent(bool on) { nodeEvents_ = on; }
  void SetEnterHook(const std::string& key, NodeHook hook);
  void SetExitHook(const std::string& key, NodeHook hook);
  void SetCleanupHook(const std::string& key, NodeHook hook);
  bool GetAutoRelease() const { return autoRelease_; }
  // The wrapper releases itself when its node has been cleaned up.
  void SetAutoRelease(bool autoRelease) { autoRelease_ = autoRelease; }

  // The node that goes into a parent: the bound one, unless the class puts a container around that.
  virtual engine::Node& GetPlacedNode() const { return GetCProto(); }

  // The commonest operations of the node; GetCProto() has the rest.
  // Without a tag the node keeps its own.
  void AddTo(engine::Node& parent, int zOrder = 0, std::optional<int> tag = std::nullopt);
  void AddChild(engine::NodePtr child, int zOrder = 0) { GetCProto().AddChild(std::move(child), zOrder); }
  // Does nothing when the node is gone.
  void RemoveFromParent(engine::Cleanup cleanup = engine::Cleanup::Yes);
  bool IsVisible() const { return GetCProto().IsVisible(); }
  void SetVisible(bool visible) { GetCProto().SetVisible(visible); }
  engine::Vec2 GetPosition() const { return GetPlacedNode().GetPosition(); }
  void SetPosition(engine::Vec2 position) { GetPlacedNode().SetPosition(position); }
  engine::Size GetSize() const { return GetCProto().GetSize(); }
  void SetScale(double scale) { GetCProto().SetScale(scale); }
  engine::ActionId Run(const engine::Action& action) { return GetCProto().Run(action); }

 protected:
  void OnRelease() override;

  // For a node that goes on to another wrapper.
  void Unbind();

  // Each runs the hooks of its kind, in the order of their keys.
  virtual void OnEnter();
  virtual void OnExit();
  virtual void OnCleanup();

 private:
  void onNodeEvent(engine::Notice notice);
  void letGoOfNode();
  void watchForLeak() const;

  std::weak_ptr<engine::Node> node_;
  engine::NodePtr kept_;
  bool nodeEvents_ = false;
  bool autoRelease_ = false;
};

// The wrapper that bound the node; null when there is none, or it is no T.
std::shared_ptr<clsProto> GetObjByCProto(const engine::Node* node);
template <class T>
std::shared_ptr<T> GetObjByCProto(const engine::Node* node) {
  return std::dynamic_pointer_cast<T>(GetObjByCProto(node));
}

}  // namespace tormelix::PROTO
