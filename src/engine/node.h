// The element of the scene graph, from which everything on the screen derives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/geometry.h"
#include "engine/renderer.h"
#include "engine/touch.h"

namespace tormelix::engine {

class Action;
class Director;
class Node;
using NodePtr = std::shared_ptr<Node>;

enum class Notice { Enter, TransitionFinished, Exit, Cleanup };

// Every node alive under one director, linked through the nodes themselves, for the developer's counts. The nodes share
// it, so it outlives a director whose nodes outlive it.
struct NodeCensus {
  Node* first = nullptr;
  // Told of each node that Director::Make makes.
  std::function<void(Node&)> onMake;
};

// Cleaning up stops the actions of a removed node and its descendants and sends them Notice::Cleanup. Without it the
// actions only wait until the node is on stage again.
enum class Cleanup { Yes, No };

// Names one run of an action on one node; never 0.
using ActionId = int;

// A member that a clone does not take over: callbacks, and the state of a gesture.
template <class T>
struct Uncloned : T {
  Uncloned() = default;
  Uncloned(const Uncloned&) : T() {}
  using T::operator=;

  // For an ordinary copy: a std::function made from this object itself would wrap an emptied one.
  const T& Get() const { return *this; }
};

// How a node is drawn, its ancestors taken into account.
struct DrawContext {
  Transform transform;
  Color color;
  // What the ancestors alone contribute to `color`.
  Color inherited;

  // With the node's opacity, but without its colour.
  Color Untinted() const { return {inherited.r, inherited.g, inherited.b, color.a}; }
};

// An element of the scene graph; also, by itself, a scene or a plain layer. Make one with `director.Make<Node>()`.
//
// A node's own space has its origin at the bottom left corner of its box. Its anchor, given in fractions of the box,
// is the point that stands at its position and about which it scales and turns. Any callback may add and remove nodes,
// the one that it is called for included.
class Node : public std::enable_shared_from_this<Node> {
 public:
  explicit Node(Director& director);
  virtual ~Node();
  Node& operator=(const Node&) = delete;

  Director& GetDirector() const { return director_; }

  // A deep copy of the looks, without callbacks, actions and attachments.
  NodePtr Clone() const;

  // Identity.
  const std::string& GetName() const { return props_.name; }
  void SetName(std::string name) { props_.name = std::move(name); }
  int GetTag() const { return props_.tag; }
  void SetTag(int tag) { props_.tag = tag; }
  // Such as "ui_main" on the root of a tree that was read from a layout file; empty on other nodes.
  const std::string& GetLayoutName() const { return props_.layoutName; }
  void SetLayoutName(std::string name) { props_.layoutName = std::move(name); }
  // "layout:dotted.path", for messages.
  std::string Describe() const;

  // Children are kept in drawing order: by z order, then by arrival. Those below zero are drawn behind their parent.
  Node* GetParent() const { return parent_; }
  const std::vector<NodePtr>& GetChildren() const { return host_->children_; }
  // Throws if the child has a parent already.
  void AddChild(NodePtr child);
  void AddChild(NodePtr child, int zOrder);
  void AddChild(NodePtr child, int zOrder, int tag);
  // These do nothing when there is no such child or parent.
  void RemoveChild(Node& child, Cleanup cleanup = Cleanup::Yes);
  void RemoveChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
  void RemoveAllChildren(Cleanup cleanup = Cleanup::Yes);
  void RemoveFromParent(Cleanup cleanup = Cleanup::Yes);
  int GetZOrder() const { return props_.zOrder; }
  void SetZOrder(int zOrder);

  // These give null when there is no such node. An empty path finds this node.
  Node* FindChild(std::string_view name) const;
  Node* FindChildByTag(int tag) const;
  Node* Find(std::string_view dottedPath);
  // Throws, naming the layout and the path, when the node is missing or of another kind.
  template <class T = Node>
  T& Get(std::string_view dottedPath) {
    T* found = dynamic_cast<T*>(Find(dottedPath));
    if (!found) throwNotFound(dottedPath);
    return *found;
  }

  // Placement. Rotation is clockwise, angles are in degrees, and a negative scale mirrors.
  Vec2 GetPosition() const { return props_.position; }
  void SetPosition(Vec2 position) { props_.position = position; }
  void SetPosition(double x, double y) { props_.position = {x, y}; }
  Vec2 GetAnchor() const { return props_.anchor; }
  void SetAnchor(Vec2 anchor);
  Size GetSize() const { return props_.size; }
  virtual void SetSize(Size size);
  Vec2 GetScale() const { return props_.scale; }
  void SetScale(double scale) { SetScale(scale, scale); }
  void SetScale(double x, double y);
  double GetRotation() const { return props_.rotation; }
  void SetRotation(double degrees);
  Vec2 GetSkew() const { return props_.skew; }
  void SetSkew(Vec2 degrees);

  Transform GetTransformToParent() const;
  Transform GetTransformToWorld() const;
  Vec2 ToWorld(Vec2 local) const { return GetTransformToWorld().Apply(local); }
  Vec2 ToLocal(Vec2 world) const { return GetTransformToWorld().Inverse().Apply(world); }
  // The upright box around the node, in its parent's space and in world space.
  Rect GetBounds() const { return GetTransformToParent().Bounds(Rect::Of(GetSize())); }
  Rect GetWorldBounds() const { return GetTransformToWorld().Bounds(Rect::Of(GetSize())); }
  // Whether a world point lies in the node's box, and is not clipped away by an ancestor.
  bool HitTest(Vec2 world) const;

  // Looks. Visibility, opacity and colour pass on to the descendants; shader and blend do not.
  bool IsVisible() const { return props_.visible; }
  void SetVisible(bool visible) { props_.visible = visible; }
  // On stage, and visible together with all its ancestors.
  bool IsShown() const;
  int GetOpacity() const { return props_.color.a; }
  void SetOpacity(int opacity);
  // The alpha of a colour is neither read nor reported here.
  Color GetColor() const { return {props_.color.r, props_.color.g, props_.color.b}; }
  void SetColor(Color color) { props_.color = {color.r, color.g, color.b, props_.color.a}; }
  const std::shared_ptr<const Shader>& GetShader() const { return props_.shader; }
  void SetShader(std::shared_ptr<const Shader> shader) { props_.shader = std::move(shader); }
  void SetBlend(Blend blend) { props_.blend = blend; }
  // A clipping node shows itself and its descendants, and lets them be touched, only inside its box.
  bool IsClipping() const { return props_.clipping; }
  void SetClipping(bool clipping) { props_.clipping = clipping; }

  // Actions advance while the node is on stage and not paused.
  ActionId Run(const Action& action);
  bool IsRunning(ActionId id) const;
  bool HasActions() const { return !actions_.empty(); }
  void Stop(ActionId id);
  void StopAllActions();
  // Holds the node's own actions and Update, not those of its descendants.
  bool IsPaused() const { return paused_; }
  virtual void SetPaused(bool paused) { paused_ = paused; }

  // Whether the node is part of the scene that is showing.
  bool IsOnStage() const { return onStage_; }
  // A node has one handler; an empty one removes it.
  void SetNoticeHandler(std::function<void(Notice)> handler) { noticeHandler_ = std::move(handler); }

  // The result lets the caller switch the listener off and on.
  std::shared_ptr<TouchListener> AddTouchListener(TouchListener listener);
  void RemoveTouchListeners();

  // Forgets the actions, listeners and handlers of the node and its descendants, so that whatever they captured can go.
  void DropCallbacks();

  // Data that higher layers keep on a node: at most one of each type, made on first use.
  template <class T>
  T& Attached() {
    if (T* found = FindAttached<T>()) return *found;
    attachments_.push_back({&typeid(T), std::make_shared<T>()});
    return *static_cast<T*>(attachments_.back().data.get());
  }
  template <class T>
  T* FindAttached() const {
    return static_cast<T*>(findAttachment(typeid(T)));
  }

  // Draws the node and its descendants.
  void DrawTree(Renderer& renderer, const DrawContext& parent) const;

 protected:
  // Copies the looks of one node only.
  Node(const Node& other);

  // Every subclass answers with a copy of itself: `return std::make_shared<Subclass>(*this);`.
  virtual NodePtr CloneSelf() const;
  // Draws the node itself. The context already holds its own transform, colour and opacity.
  virtual void Draw(Renderer&, const DrawContext&) const {}
  // Draws the node among its children; for subclasses that wrap all of that in some state of the renderer.
  virtual void DrawWithChildren(Renderer& renderer, const DrawContext& context) const;
  // Called each step, after the actions, while SetUpdating is on and the node is on stage and not paused. An override
  // that calls out to handlers keeps a hold on the node while they run, since one of them may drop the last.
  virtual void Update(double /*seconds*/) {}
  virtual void OnNotice(Notice) {}
  // A child came or went, or changed its size, anchor or z order.
  virtual void OnChildrenChanged() {}
  virtual void OnDropCallbacks() {}
  // The box of HitTest, in the node's own space.
  virtual Rect GetTouchBox() const { return Rect::Of(GetSize()); }

  void SetUpdating(bool updating);
  // For nodes whose colour is that of their own content, such as text.
  void KeepColorFromChildren() { props_.tintsChildren = false; }
  // Adds an inner node which from then on receives, and answers for, this node's children.
  void HostChildrenIn(NodePtr host);
  Paint PaintFor(const DrawContext& context) const { return {context.color, props_.blend, false, props_.shader.get()}; }

 private:
  friend class Director;
  friend class Input;
  friend class Stage;

  struct Properties {
    Vec2 position;
    Vec2 anchor;
    Size size;
    // Scale, skew and rotation, multiplied out.
    Transform shape;
    Color color;
    bool visible = true;
    bool clipping = false;
    bool tintsChildren = true;
    Blend blend = Blend::Normal;
    int zOrder = 0;
    std::shared_ptr<const Shader> shader;
    Vec2 scale{1, 1};
    Vec2 skew;
    double rotation = 0;
    int tag = -1;
    std::string name;
    std::string layoutName;
  };
  struct RunningAction;
  // What a parent's walks read of a child, kept beside the children and in their order, so that finding a child's
  // place among hundreds and passing over the sleeping ones need not read the children themselves.
  struct ChildSlot {
    int zOrder;
    // A copy of the child's own flag.
    bool asleep;
  };
  struct Attachment {
    const std::type_info* type;
    std::shared_ptr<void> data;
  };

  void insertChild(NodePtr child);
  NodePtr extractChild(Node& child);
  size_t indexOf(const Node& child) const;
  // Gives a child a new z order, keeping the children in drawing order.
  void moveChild(Node& child, int zOrder);
  void reshape();
  void notify(Notice notice);
  void notifyChildren(void (Node::*notice)());
  void enter();
  void finishTransition();
  void exit();
  void cleanUp();
  void wake();
  void collectActive(std::vector<Node*>& active);
  void step(double seconds);
  void* findAttachment(const std::type_info& type) const;
  [[noreturn]] void throwNotFound(std::string_view dottedPath);

  // What each step reads of every awake node comes first, to share a cache line.
  std::vector<NodePtr> children_;
  std::vector<ChildSlot> slots_;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  bool onStage_ = false;
  bool transitionFinished_ = false;
  bool paused_ = false;
  // Neither it nor a descendant has an action or updates, so a step need not look through them.
  bool asleep_ = false;
  bool updating_ = false;
  // Waiting in the director's list for its turn in this step, which forgets it if it goes before then.
  bool collected_ = false;
  ActionId lastActionId_ = 0;
  // Where it stood among its siblings when last looked for or put: most often where it still is, or next to it.
  mutable size_t placeHint_ = 0;
  Properties props_;
  Director& director_;
  Node* parent_ = nullptr;
  Node* host_ = this;
  std::vector<std::shared_ptr<TouchListener>> touchListeners_;
  std::function<void(Notice)> noticeHandler_;
  std::vector<Attachment> attachments_;
  // Shared by all nodes of one director, which counts them by it.
  std::shared_ptr<NodeCensus> census_;
  Node* censusPrevious_ = nullptr;
  Node* censusNext_ = nullptr;

  void enterCensus();
};

// Shares ownership of a node that is at hand by reference, keeping its type.
template <class T>
std::shared_ptr<T> Share(T& node) {
  return std::static_pointer_cast<T>(node.shared_from_this());
}

}  // namespace tormelix::engine
