/*
 * Switches between tabs so that the old one has left before the new one comes. A tap travels from
 * the button's event to the controller's SelectTab, which sends the focused tab away and activates
 * the next when EVENT_AFTER_INACTIVE arrives. A delegator may stretch either step over time; the
 * switch goes on only when it calls the matching after-method.
 */
#include "ui/widget/tab.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/event.h"
#include "core/timer.h"
#include "engine/widgets/button.h"
#include "ui/ui_helpers.h"

namespace tormelix::TAB {

void clsTabButton::Init() {
  UI_BASE::SetTouchCb(*GetWidget(), engine::TouchPhase::Ended,
                      IfAlive(this, [this](const engine::Touch&) { DispatchEvent(EVENT_BUTTON_CLICK); }));
}

void clsTabButton::SetSelected(bool selected) {
  // The cast gives null both for a plain button and for a widget that is gone, so either is left
  // alone.
  if (auto* checkBox = dynamic_cast<engine::CheckBox*>(GetWidget())) checkBox->SetSelected(selected);
}

clsTab::clsTab(clsTabController& controller, std::shared_ptr<clsTabButton> button, engine::NodePtr page,
               std::string name)
    : controller_(Ref(&controller)), button_(std::move(button)), page_(std::move(page)), name_(std::move(name)) {}

void clsTab::Init() {
  // The selection waits for the next frame, so that pages do not change in the middle of a touch.
  AddEventListener(*button_, EVENT_BUTTON_CLICK,
                   [this] { TIMER::ObjCallOnce(this, 0, [this] { controller_->SelectTab(*this); }); });
  // Registering makes the tab inactive, which takes its page out of the container and clears its
  // check box.
  controller_->RegisterTab(*this);
}

void clsTab::OnRelease() {
  // Announced first, while listeners can still reach the button and the page.
  DispatchEvent(EVENT_TAB_RELEASE);
  button_->Release();
  delegator_.reset();
  page_.reset();
}

void clsTab::beforeActive() {
  DispatchEvent(EVENT_BEFORE_ACTIVE);
  engine::Node* container = controller_->GetContainer();
  if (page_ && container && !page_->GetParent()) container->AddChild(page_);
  button_->SetSelected(true);
}

void clsTab::Active() {
  beforeActive();
  // Called through a copy, because the function may replace the delegator or release the tab, and
  // would otherwise be destroyed while it runs.
  if (const auto delegator = delegator_) return delegator->active(*this);
  afterActive();
}

void clsTab::afterActive() { DispatchEvent(EVENT_AFTER_ACTIVE); }

void clsTab::Inactive() {
  DispatchEvent(EVENT_BEFORE_INACTIVE);
  if (const auto delegator = delegator_) return delegator->inactive(*this);
  afterInactive();
}

void clsTab::afterInactive() {
  // The page survives its removal because the tab holds it too.
  if (engine::Node* container = controller_->GetContainer(); page_ && container) container->RemoveChild(*page_);
  button_->SetSelected(false);
  DispatchEvent(EVENT_AFTER_INACTIVE);
}

clsTabController::clsTabController(engine::Node* container) {
  if (container) container_ = engine::Share(*container);
}

void clsTabController::OnRelease() {
  for (const auto& tab : tabs_) tab->Release();
  // Tabs and controller hold each other by shared pointers; clearing the list breaks that circle.
  tabs_.clear();
  focused_ = nullptr;
  leaving_.reset();
}

void clsTabController::RegisterTab(clsTab& tab) {
  tabs_.push_back(Ref(&tab));
  tab.Inactive();
}

bool clsTabController::SelectTab(clsTab& tab) {
  if (std::ranges::find(tabs_, Ref(&tab)) == tabs_.end()) return false;
  // The focus moves at once, even while the old page is still leaving, so GetFocused may name a
  // tab that is not active yet.
  clsTab* const previous = std::exchange(focused_, &tab);
  if (previous == &tab) {
    // The tap has cleared the check box.
    tab.GetButton().SetSelected(true);
  } else if (!previous) {
    tab.Active();
  } else if (leaving_) {
    // The previous choice never became active; this one takes its turn.
    previous->GetButton().SetSelected(false);
  } else {
    // Must listen before Inactive is called: without a delegator the event fires inside that call.
    // The handler reads the focus only then, so the latest choice wins. If A is leaving for B and
    // C is tapped, B is only unchecked and C follows A.
    leaving_ = AddEventListener(*previous, EVENT_AFTER_INACTIVE, [this] {
      ReleaseAndReset(leaving_);
      if (focused_) focused_->Active();
    });
    previous->Inactive();
  }
  return true;
}

clsTab& clsTabController::GetTabByName(std::string_view name) const {
  const auto tab = std::ranges::find(tabs_, name, &clsTab::GetName);
  if (tab == tabs_.end()) Fail(fmt::format("tab={} not found", name));
  return **tab;
}

std::shared_ptr<clsTabController> CreateController(engine::Node* container) { return New<clsTabController>(container); }

std::shared_ptr<clsTab> CreateTab(clsTabController& controller, engine::Widget& button, engine::Node* page,
                                  std::string name) {
  return New<clsTab>(controller, New<clsTabButton>(button), page ? engine::Share(*page) : nullptr, std::move(name));
}

}  // namespace tormelix::TAB
