// Turns buttons or check boxes into a tab bar, with an optional page for each tab. A tap counts on the next frame.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/object.h"
#include "engine/widgets/widget.h"

namespace tormelix::TAB {

// On the tab.
inline constexpr EventType<> EVENT_BEFORE_ACTIVE{"EVENT_BEFORE_ACTIVE"};
inline constexpr EventType<> EVENT_AFTER_ACTIVE{"EVENT_AFTER_ACTIVE"};
inline constexpr EventType<> EVENT_BEFORE_INACTIVE{"EVENT_BEFORE_INACTIVE"};
inline constexpr EventType<> EVENT_AFTER_INACTIVE{"EVENT_AFTER_INACTIVE"};
inline constexpr EventType<> EVENT_TAB_RELEASE{"EVENT_TAB_RELEASE"};
// On the tab's button.
inline constexpr EventType<> EVENT_BUTTON_CLICK{"EVENT_BUTTON_CLICK"};

class clsTab;
class clsTabController;

class clsTabButton : public clsObject {
 public:
  explicit clsTabButton(engine::Widget& button) : button_(engine::Share(button)) {}

  // Null once the widget is gone.
  engine::Widget* GetWidget() const { return button_.lock().get(); }
  // Only a check box can show it.
  void SetSelected(bool selected);

 private:
  void Init() override;

  std::weak_ptr<engine::Widget> button_;
};

// Animates a tab's coming and going. Each function calls the tab's afterActive or afterInactive when it is done.
struct Delegator {
  std::function<void(clsTab&)> active;
  std::function<void(clsTab&)> inactive;
};

class clsTab : public clsObject {
 public:
  clsTab(clsTabController& controller, std::shared_ptr<clsTabButton> button, engine::NodePtr page, std::string name);

  const std::string& GetName() const { return name_; }
  clsTabController& GetController() const { return *controller_; }
  clsTabButton& GetButton() const { return *button_; }
  engine::Node* GetPage() const { return page_.get(); }
  void SetDelegator(std::optional<Delegator> delegator) { delegator_ = std::move(delegator); }

  void Active();
  void afterActive();
  void Inactive();
  void afterInactive();

 private:
  void Init() override;
  void OnRelease() override;

  void beforeActive();

  std::shared_ptr<clsTabController> controller_;
  std::shared_ptr<clsTabButton> button_;
  engine::NodePtr page_;
  std::string name_;
  std::optional<Delegator> delegator_;
};

// Its release releases its tabs.
class clsTabController : public clsObject {
 public:
  explicit clsTabController(engine::Node* container);

  // Both may be null.
  engine::Node* GetContainer() const { return container_.lock().get(); }
  clsTab* GetFocused() const { return focused_; }
  // In the order of their making.
  const std::vector<std::shared_ptr<clsTab>>& GetTabs() const { return tabs_; }

  void RegisterTab(clsTab& tab);
  // False for a tab of another controller.
  bool SelectTab(clsTab& tab);
  // Both throw for an unknown name.
  void SelectTabByName(std::string_view name) { SelectTab(GetTabByName(name)); }
  clsTab& GetTabByName(std::string_view name) const;

 private:
  void OnRelease() override;

  std::weak_ptr<engine::Node> container_;
  std::vector<std::shared_ptr<clsTab>> tabs_;
  clsTab* focused_ = nullptr;
  // Waits for the tab whose page is still on its way out.
  EVENT::ListenerRef leaving_;
};

// Pages are shown in `container`; tabs without pages need none.
std::shared_ptr<clsTabController> CreateController(engine::Node* container = nullptr);
// The tab keeps its page, which may be null, and takes it out of the container until it is selected.
std::shared_ptr<clsTab> CreateTab(clsTabController& controller, engine::Widget& button, engine::Node* page,
                                  std::string name);

}  // namespace tormelix::TAB
