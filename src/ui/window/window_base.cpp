/*
 * Gives a window its root node, its mask and its life cycle, and leaves the stacking to its
 * manager. Open and Push hand the window to the manager, which comes back through
 * runOpenProcedure; that puts the root on the canvas and calls afterOpen from a timer. Close also
 * goes through the manager, which ends in afterClose and so in the release. OnRelease takes the
 * nodes down and has the manager forget the window, however the release came about.
 */
#include "ui/window/window_base.h"

#include <utility>

#include "core/timer.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/shapes.h"
#include "ui/window/window_manager.h"

namespace tormelix::WINDOW_BASE {

namespace act = engine::act;

clsWindowBase::clsWindowBase(OCI oci) : clsUIBase({.jsonPath = oci.jsonPath}), window_(std::move(oci)) {}

void clsWindowBase::Init() {
  clsUIBase::Init();
  root_ = GetDirector().Make();
  root_->SetSize(GetDirector().GetVisibleSize());
  if (IsValid()) {
    AddTo(*root_);
    // Touches on the bare parts of the layout fall through to the mask.
    Child("").SetTouchable(false);
  }
  if (!window_.MaskDisabled) addMask();
}

void clsWindowBase::addMask() {
  const auto closeIfWanted = IfAlive(this, [this, builtFrame = TIMER::GetMainFrameIndex()] {
    // The frame check keeps a touch that led to the creation of this window from closing it as
    // well. The close itself waits for a timer, so that the mask is not taken down inside its own
    // touch handler.
    if (window_.AutoClose && maskTouchEnabled_ && TIMER::GetMainFrameIndex() != builtFrame) {
      TIMER::ObjCallOnce(this, 0, [this] { Close(); });
    }
  });
  const auto began = [closeIfWanted](engine::Touch&) {
    closeIfWanted();
    return true;
  };
  mask_ = GetDirector().Make<engine::ColorLayer>(window_.MaskColor);
  mask_->AddTouchListener({.began = began, .swallows = true});
  root_->AddChild(mask_, -1);
}

void clsWindowBase::OnRelease() {
  clsUIBase::OnRelease();
  RemoveFromParent();
  if (root_) root_->RemoveFromParent();
  // The release may come from a callback of a node under this root, so the root is kept until the
  // frame ends.
  Runtime::Current().HoldToEndOfFrame(std::move(root_));
  mask_.reset();
  // The window is off the screen by now, so forget can uncover what lay beneath it.
  if (manager_) manager_->forget(*this);
}

engine::Node& clsWindowBase::GetNode() const {
  Assert(root_, "the window has been released");
  return *root_;
}

void clsWindowBase::Open() {
  if (manager_ && !IsReleased()) manager_->Open(*this);
}

void clsWindowBase::Push() {
  if (manager_ && !IsReleased()) manager_->Push(*this);
}

void clsWindowBase::Close() {
  if (hasClosed_ || IsReleased()) return;
  Assert(manager_, "only a window that a manager has made can close");
  manager_->Close(*this);
}

void clsWindowBase::SetCloseBtnPath(std::string_view path) {
  SetBtnClickedCB(path, [this] { Close(); });
}

void clsWindowBase::runOpenProcedure() {
  beforeOpen();
  // An override of beforeOpen may have closed the window. Going on would reach Show, and GetNode
  // asserts on a window without a root.
  if (IsReleased()) return;
  const auto finish = IfAlive(this, [this] { TIMER::ObjCallOnce(this, 0, [this] { afterOpen(); }); });
  if (window_.OpenType == OPEN_SCALE) {
    engine::Node& layout = GetCProto();
    layout.SetScale(0.7);
    layout.SetAnchor({0.5, 0.5});
    layout.SetPosition(GetDirector().GetVisibleSize().Center());
    // The animation ends as the frame moves its nodes, before that frame's timers run: waiting for them to come round
    // puts the open on the next frame.
    const auto ended = IfAlive(this, [this, finish] { TIMER::ObjCallOnce(this, 0, finish); });
    layout.Run(act::Sequence({act::ScaleTo(0.05, 1.2), act::ScaleTo(0.05, 1), act::Call(ended)}));
  } else {
    finish();
  }
  manager_->Show(*this);
}

void clsWindowBase::beforeOpen() { maskTouchEnabled_ = false; }

void clsWindowBase::afterOpen() {
  hasOpened_ = true;
  DispatchEvent(EVENT_WINDOW_OPENED);
  if (mask_) mask_->SetZOrder(mask_->GetZOrder() - 1);
  maskTouchEnabled_ = true;
}

void clsWindowBase::afterClose() {
  hasClosed_ = true;
  Release();
  DispatchEvent(EVENT_WINDOW_CLOSED, std::exchange(eventData_, {}));
}

}  // namespace tormelix::WINDOW_BASE
