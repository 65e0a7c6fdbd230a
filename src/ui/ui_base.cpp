/*
 * Binds an object to the node of a cached layout, guards the callbacks it puts on child widgets
 * and owns the objects hung under its paths. Release runs the other way: children go first, then
 * the base, then the layout.
 */
#include "ui/ui_base.h"

#include <algorithm>

#include "ui/layout_cache.h"
#include "ui/reddot.h"

namespace tormelix::UI_BASE {

void clsUIBase::Init() {
  clsProto::Init();
  // Without a layout, the parent, position and red dots are left alone too.
  if (layout_.jsonPath.empty()) return;
  SetCProto(AcquireLayout(layout_.jsonPath, IsSingleton()));
  // Set only after a successful acquire, so that OnRelease gives back just what was taken.
  holdsLayout_ = true;
  if (layout_.parent) AddTo(*layout_.parent);
  if (layout_.position) SetPosition(*layout_.position);
  REDDOT::InitUIObjKeys(*this, GetCProto().GetLayoutName());
}

void clsUIBase::OnRelease() {
  RemoveAllChild();
  clsProto::OnRelease();
  if (holdsLayout_) ReleaseLayout(layout_.jsonPath);
}

void clsUIBase::SetUsable(std::string_view path, bool usable) {
  engine::Widget& widget = Child(path);
  widget.SetTouchable(usable);
  widget.SetDimmed(!usable);
}

void clsUIBase::SetBtnClickedCB(std::string_view path, ClickCb callback) {
  // An empty callback is passed on empty, since wrapping it would make it look callable.
  UI_BASE::SetBtnClickedCB(Child(path), callback ? ClickCb(IfAlive(this, std::move(callback))) : nullptr);
}

void clsUIBase::SetTouchCb(std::string_view path, engine::TouchPhase phase, TouchCb callback) {
  UI_BASE::SetTouchCb(Child(path), phase, callback ? TouchCb(IfAlive(this, std::move(callback))) : nullptr);
}

void clsUIBase::SetHoldCb(std::string_view path, ClickCb onPress, ClickCb onRelease) {
  const TouchCb end = [onRelease = std::move(onRelease)](const engine::Touch&) { onRelease(); };
  // Began, Ended and Cancelled each hold one callback, so this replaces a click callback on the
  // same widget, which also sits on Ended.
  SetTouchCb(path, engine::TouchPhase::Began, [onPress = std::move(onPress)](const engine::Touch&) { onPress(); });
  SetTouchCb(path, engine::TouchPhase::Ended, end);
  SetTouchCb(path, engine::TouchPhase::Cancelled, end);
}

void clsUIBase::adopt(std::string_view path, std::shared_ptr<PROTO::clsProto> child, int zOrder, int tag) {
  engine::Node& parent = Child<engine::Node>(path);
  auto& listed = childObjects_[std::string(path)];
  Assert(std::ranges::find(listed, child) == listed.end(), "can't add twice");
  child->AddTo(parent, zOrder, tag);
  listed.push_back(std::move(child));
}

void clsUIBase::RemoveChildByPath(std::string_view path, const PROTO::clsProto* child) {
  const auto entry = childObjects_.find(path);
  if (entry == childObjects_.end()) return;
  // Taken out first, since a release may come back here.
  auto taken = childObjects_.extract(entry);
  for (auto& object : taken.mapped()) {
    const bool removed = !child || object.get() == child;
    if (removed) {
      object->Release();
      object->RemoveFromParent();
    }
    // Puts back whatever is still alive: removing b from [a, b, c] leaves [a, c], and b as well if
    // it is retained elsewhere.
    if (!object->IsReleased()) childObjects_[taken.key()].push_back(std::move(object));
  }
}

void clsUIBase::RemoveAllChild() {
  while (!childObjects_.empty()) {
    const std::string path = childObjects_.begin()->first;
    RemoveChildByPath(path);
    // Drops retained objects that were listed again; otherwise the loop would not end.
    childObjects_.erase(path);
  }
}

}  // namespace tormelix::UI_BASE
