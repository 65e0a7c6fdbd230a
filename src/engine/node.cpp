// The tree, placement and drawing of nodes. What happens to them over time is in node_life.cpp.
#include "engine/node.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/error.h"
#include "engine/director.h"

namespace tormelix::engine {

// The census links plain pointers, so each constructor has to enter the node and the destructor
// has to take it out.
Node::Node(Director& director) : director_(director), census_(director.census_) { enterCensus(); }

// Children, parent, actions and stage state start afresh. host_ too keeps its default, the copy
// itself, since the other node's host would lead into the other tree; a subclass with an inner
// host has to set up its own.
Node::Node(const Node& other)
    : std::enable_shared_from_this<Node>(),
      updating_(other.updating_),
      props_(other.props_),
      director_(other.director_),
      census_(other.census_) {
  enterCensus();
}

Node::~Node() {
  // The director's list holds plain pointers, so a node that goes before its turn must be struck
  // off.
  if (collected_) director_.forgetActive(*this);
  // Others may still own a child, which then outlives this node and must not point back to it.
  for (const NodePtr& child : children_) child->parent_ = nullptr;
  (censusPrevious_ ? censusPrevious_->censusNext_ : census_->first) = censusNext_;
  if (censusNext_) censusNext_->censusPrevious_ = censusPrevious_;
}

void Node::enterCensus() {
  // Enters at the head in constant time. The head is the node whose censusPrevious_ is null, which
  // the destructor relies on.
  censusNext_ = census_->first;
  if (censusNext_) censusNext_->censusPrevious_ = this;
  census_->first = this;
}

// The copy constructor is protected, out of reach of std::make_shared, hence the plain new.
NodePtr Node::CloneSelf() const { return NodePtr(new Node(*this)); }

NodePtr Node::Clone() const {
  NodePtr copy = CloneSelf();
  // The children are in order and in place already, so nothing need be sorted or lined up.
  Node& host = *copy->host_;
  // GetChildren gives the host's children, so an inner host is not cloned as a child; the copy
  // brings its own.
  for (const NodePtr& child : GetChildren()) {
    host.children_.push_back(child->Clone());
    host.children_.back()->parent_ = &host;
    host.slots_.push_back({child->GetZOrder(), false});
  }
  return copy;
}

// Walks up to the nearest node with a layout name, skipping nameless ones. A "title" inside "box"
// under the root of "ui_main" gives "ui_main:box.title"; the root's own name is left out. With no
// layout above, the bare path is returned.
std::string Node::Describe() const {
  std::string path;
  const Node* node = this;
  for (; node && node->GetLayoutName().empty(); node = node->parent_) {
    if (!node->GetName().empty()) path = path.empty() ? node->GetName() : node->GetName() + "." + path;
  }
  return node ? node->GetLayoutName() + ":" + path : path;
}

void Node::AddChild(NodePtr child) {
  Assert(child, "cannot add a null node");
  if (child->parent_) Fail(fmt::format("the node \"{}\" has a parent already", child->Describe()));
  // Starts at this node, so adding a node to itself is caught too. All checks come before the
  // first change, so a failure leaves the tree as it was.
  for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    Assert(ancestor != child.get(), "a node cannot contain itself");
  }
  child->parent_ = host_;
  host_->insertChild(child);
  // The child may bring actions or updates, which a step would pass over if this branch stayed
  // asleep.
  host_->wake();
  host_->OnChildrenChanged();
  // A handler may destroy this node, so it is not read again.
  const bool transitionFinished = transitionFinished_;
  if (onStage_) child->enter();
  if (transitionFinished) child->finishTransition();
}

void Node::AddChild(NodePtr child, int zOrder) {
  // Set before insertion, so the child goes straight to its final place. A null child or one with
  // a parent is left untouched for AddChild to refuse.
  if (child && !child->parent_) child->SetZOrder(zOrder);
  AddChild(std::move(child));
}

void Node::AddChild(NodePtr child, int zOrder, int tag) {
  if (child && !child->parent_) child->SetTag(tag);
  AddChild(std::move(child), zOrder);
}

void Node::insertChild(NodePtr child) {
  const int zOrder = child->GetZOrder();
  // Lands after siblings of equal z order: 0 added to 0, 0, 5 goes to index 2. The same index
  // serves both lists, which must stay parallel.
  const auto place = std::ranges::upper_bound(slots_, zOrder, {}, &ChildSlot::zOrder) - slots_.begin();
  slots_.insert(slots_.begin() + place, {zOrder, child->asleep_});
  child->placeHint_ = static_cast<size_t>(place);
  children_.insert(children_.begin() + place, std::move(child));
}

NodePtr Node::extractChild(Node& child) {
  const size_t place = indexOf(child);
  // The pointer is moved out before the erase, so the child lives on in the result even if the
  // tree held the last reference.
  NodePtr extracted = std::move(children_[place]);
  children_.erase(children_.begin() + place);
  slots_.erase(slots_.begin() + place);
  return extracted;
}

size_t Node::indexOf(const Node& child) const {
  // A sibling that came or went before it, or moved past it, shifts it by one.
  for (const size_t hint : {child.placeHint_, child.placeHint_ + 1, child.placeHint_ - 1}) {
    if (hint < children_.size() && children_[hint].get() == &child) return child.placeHint_ = hint;
  }
  // Falls back on a binary search for the z order, then a walk through the siblings that share it.
  // The child must be in this list, and its slot must hold its current z order.
  const auto sameZ = std::ranges::equal_range(slots_, child.GetZOrder(), {}, &ChildSlot::zOrder);
  const auto first = children_.begin() + (sameZ.begin() - slots_.begin());
  const auto last = children_.begin() + (sameZ.end() - slots_.begin());
  return child.placeHint_ =
             static_cast<size_t>(std::ranges::find(first, last, &child, &NodePtr::get) - children_.begin());
}

void Node::moveChild(Node& child, int zOrder) {
  // Units and bullets change their z order nearly every step, among hundreds of siblings: the child is turned into its
  // new place, where taking it out and putting it back would shift all the rest twice. It lands where insertChild
  // would put it, after the siblings of equal z order.
  const auto from = static_cast<std::ptrdiff_t>(indexOf(child));
  // Compared before the new value is stored. SetZOrder has already turned away an equal one.
  const bool raised = zOrder > child.GetZOrder();
  child.props_.zOrder = zOrder;
  slots_[from].zOrder = zOrder;
  const auto turn = [&](std::ptrdiff_t first, std::ptrdiff_t middle, std::ptrdiff_t last) {
    std::rotate(children_.begin() + first, children_.begin() + middle, children_.begin() + last);
    std::rotate(slots_.begin() + first, slots_.begin() + middle, slots_.begin() + last);
  };
  if (raised) {
    // The child's slot already holds the new value and may be out of order, so the search starts
    // behind it. With 1, 2, 2, 3 and the first raised to 2, `to` is index 3 and the child ends at
    // index 2.
    const auto to = std::upper_bound(slots_.begin() + from + 1, slots_.end(), zOrder,
                                     [](int z, const ChildSlot& slot) { return z < slot.zOrder; });
    turn(from, from + 1, to - slots_.begin());
    child.placeHint_ = static_cast<size_t>(to - slots_.begin() - 1);
  } else {
    // Searches just the slots before the child. With 1, 2, 3 and the last lowered to 1, it goes to
    // index 1 and the 2 moves up by one.
    const auto to = std::upper_bound(slots_.begin(), slots_.begin() + from, zOrder,
                                     [](int z, const ChildSlot& slot) { return z < slot.zOrder; });
    turn(to - slots_.begin(), from, from + 1);
    child.placeHint_ = static_cast<size_t>(to - slots_.begin());
  }
}

void Node::RemoveChild(Node& child, Cleanup cleanup) {
  // Children point to the host as their parent, which is this node itself unless HostChildrenIn
  // was called.
  if (child.parent_ != host_) return;
  // The child is out of the tree before it hears of it, so its handlers find nothing left to remove.
  const NodePtr removed = host_->extractChild(child);
  removed->parent_ = nullptr;
  host_->OnChildrenChanged();
  // From here on this node is not touched, since a handler may destroy it; `removed` keeps the
  // child alive to the end.
  removed->exit();
  if (cleanup == Cleanup::Yes) removed->cleanUp();
}

void Node::RemoveChildByTag(int tag, Cleanup cleanup) {
  if (Node* child = FindChildByTag(tag)) RemoveChild(*child, cleanup);
}

void Node::RemoveAllChildren(Cleanup cleanup) {
  // Keeps this node alive through the handlers, so it must be owned by a shared_ptr already. The
  // loop runs over a copy of the list because removing changes it; a child that a handler has
  // already taken away fails the parent check and is skipped.
  const NodePtr self = shared_from_this();
  for (const NodePtr& child : std::vector(GetChildren())) RemoveChild(*child, cleanup);
}

void Node::RemoveFromParent(Cleanup cleanup) {
  if (parent_) parent_->RemoveChild(*this, cleanup);
}

void Node::SetZOrder(int zOrder) {
  // Setting the same z order again does not move the node behind its equals.
  if (zOrder == props_.zOrder) return;
  if (!parent_) {
    props_.zOrder = zOrder;
    return;
  }
  parent_->moveChild(*this, zOrder);
  parent_->OnChildrenChanged();
}

// To be called while the node has no children and is off stage: the host is appended without
// sorting or notices, and earlier children would no longer show in GetChildren.
void Node::HostChildrenIn(NodePtr host) {
  host->parent_ = this;
  host_ = host.get();
  slots_.push_back({host->GetZOrder(), host->asleep_});
  children_.push_back(std::move(host));
}

Node* Node::FindChild(std::string_view name) const {
  const auto found = std::ranges::find(GetChildren(), name, &Node::GetName);
  return found == GetChildren().end() ? nullptr : found->get();
}

Node* Node::FindChildByTag(int tag) const {
  const auto found = std::ranges::find(GetChildren(), tag, &Node::GetTag);
  return found == GetChildren().end() ? nullptr : found->get();
}

Node* Node::Find(std::string_view dottedPath) {
  if (dottedPath.empty()) return this;
  // Takes one name per round among the direct children. Where siblings share a name, the first in
  // drawing order is followed, with no return to try the others.
  for (Node* node = this;;) {
    const size_t dot = dottedPath.find('.');
    node = node->FindChild(dottedPath.substr(0, dot));
    if (!node || dot == std::string_view::npos) return node;
    dottedPath.remove_prefix(dot + 1);
  }
}

void Node::throwNotFound(std::string_view dottedPath) {
  // Searches once more to tell a node of the wrong type from a missing one.
  Fail(fmt::format("the child \"{}\" of \"{}\" is {}", dottedPath, Describe(),
                   Find(dottedPath) ? "of another kind" : "missing"));
}

void Node::SetAnchor(Vec2 anchor) {
  props_.anchor = anchor;
  if (parent_) parent_->OnChildrenChanged();
}

void Node::SetSize(Size size) {
  // An unchanged size is not reported, so a parent that sets the same size again from
  // OnChildrenChanged does not set itself off anew.
  if (size == props_.size) return;
  props_.size = size;
  if (parent_) parent_->OnChildrenChanged();
}

void Node::SetScale(double x, double y) {
  props_.scale = {x, y};
  reshape();
}

void Node::SetRotation(double degrees) {
  props_.rotation = degrees;
  reshape();
}

void Node::SetSkew(Vec2 degrees) {
  props_.skew = degrees;
  reshape();
}

// Has to follow each change of scale, rotation or skew. Position, anchor and size are left out, so
// changing them costs no new matrix.
void Node::reshape() { props_.shape = Transform::Compose({}, props_.scale, props_.rotation, props_.skew); }

Transform Node::GetTransformToParent() const {
  Transform transform = props_.shape;
  // Chooses the origin so that the anchor point lands on the position. For a size of 100 by 50,
  // anchor (0.5, 0.5), scale 2 and position (200, 100), the anchor point (50, 25) scales to (100,
  // 50), so the origin is (100, 50).
  const Vec2 origin = props_.position - transform.Apply(props_.size.At(props_.anchor));
  transform.tx = origin.x;
  transform.ty = origin.y;
  return transform;
}

Transform Node::GetTransformToWorld() const {
  return parent_ ? parent_->GetTransformToWorld() * GetTransformToParent() : GetTransformToParent();
}

bool Node::HitTest(Vec2 world) const {
  if (!GetTouchBox().Contains(ToLocal(world))) return false;
  for (const Node* ancestor = parent_; ancestor; ancestor = ancestor->parent_) {
    // Tests the upright world box, the same shape that DrawTree clips to, so touch and picture
    // agree when an ancestor is turned.
    if (ancestor->IsClipping() && !ancestor->GetWorldBounds().Contains(world)) return false;
  }
  return true;
}

// Opacity does not count: a node with opacity 0 is still shown in this sense, though DrawTree
// skips it.
bool Node::IsShown() const { return onStage_ && IsVisible() && (!parent_ || parent_->IsShown()); }

// Clamped before narrowing, since 300 would otherwise wrap to 44.
void Node::SetOpacity(int opacity) { props_.color.a = static_cast<uint8_t>(std::clamp(opacity, 0, 255)); }

void* Node::findAttachment(const std::type_info& type) const {
  // Matches the exact type, not a base of it, which makes the static_cast in FindAttached valid.
  const auto found = std::ranges::find_if(attachments_, [&](const Attachment& each) { return *each.type == type; });
  return found == attachments_.end() ? nullptr : found->data.get();
}

void Node::DrawTree(Renderer& renderer, const DrawContext& parent) const {
  // Skips the whole subtree, as both visibility and opacity pass down.
  if (!props_.visible || props_.color.a == 0) return;
  const DrawContext own{parent.transform * GetTransformToParent(),
                        props_.color == kWhite ? parent.color : parent.color * props_.color, parent.color};
  if (props_.clipping) renderer.PushClip(own.transform.Bounds(Rect::Of(props_.size)));
  DrawWithChildren(renderer, own);
  if (props_.clipping) renderer.PopClip();
}

void Node::DrawWithChildren(Renderer& renderer, const DrawContext& context) const {
  if (children_.empty()) return Draw(renderer, context);
  // When the node's colour is for its own content, the children get the ancestors' colour but
  // still this node's opacity: under a white parent, a red text at opacity 128 has white children
  // at 128.
  const DrawContext forChildren{context.transform, props_.tintsChildren ? context.color : context.Untinted()};
  // The children are sorted by z order, so one iterator serves both loops: it stops at the first
  // that is not negative, and the rest follow after the node itself.
  auto child = children_.begin();
  for (; child != children_.end() && (*child)->GetZOrder() < 0; ++child) (*child)->DrawTree(renderer, forChildren);
  Draw(renderer, context);
  for (; child != children_.end(); ++child) (*child)->DrawTree(renderer, forChildren);
}

}  // namespace tormelix::engine
