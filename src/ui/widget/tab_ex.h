// A tree of tab pages, addressed by dotted paths. It keeps and announces the selection; the screen shows the content.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/widgets/button.h"
#include "ui/widget/tab.h"

namespace tormelix::TABEX {

// What a page does when its selected child is selected again.
enum class Mode { PAGE_MODE_SINGLE, PAGE_MODE_FOLDABLE };
using Mode::PAGE_MODE_FOLDABLE;  // It folds.
using Mode::PAGE_MODE_SINGLE;    // It stays selected.

inline constexpr EventType<> EVENT_AFTER_ACTIVE{"AFTER_ACTIVE"};
inline constexpr EventType<> EVENT_AFTER_INACTIVE{"AFTER_INACTIVE"};

using clsTabChkBox = TAB::clsTabButton;

struct PageParam {
  engine::CheckBox* c_CheckBox = nullptr;
  std::optional<int> Index = {};
  // The parent's when absent.
  std::optional<TABEX::Mode> Mode = {};
};

// The root page is the controller. A page's release releases the pages below it.
class clsPage : public clsObject {
 public:
  using PageMap = std::map<std::string, std::shared_ptr<clsPage>, std::less<>>;

  clsPage(std::string name, Mode mode, clsPage* parent = nullptr, std::optional<int> index = {});

  const std::string& GetName() const { return name_; }
  std::optional<int> GetIndex() const { return index_; }
  bool GetActive() const { return active_; }
  const PageMap& GetPageMap() const { return pageMap_; }
  // These may be null.
  clsPage* GetParent() const { return parent_.lock().get(); }
  clsPage* GetFocused() const { return focused_; }
  engine::Widget* GetCheckBox() const { return checkBox_ ? checkBox_->GetWidget() : nullptr; }

  // Null unbinds the page.
  void SetChkBx(engine::CheckBox* checkBox);
  // A name that is taken fails in a development build, and gives null in any other.
  clsPage* AddPage(const std::string& name, const PageParam& pageParam = {});

  // Null when a name on the way is missing.
  clsPage* GetPageByPath(std::string_view path);
  // Selects each page on the way, as far as there are any. `bReDoActive` announces those again that were selected.
  void SelectPageByPath(std::string_view path, bool bReDoActive = false);
  // Only `targetPage`, the page that the player asked for, can fold.
  void SelectPage(clsPage& childPage, bool bReDoActive = false, const clsPage* targetPage = nullptr);

 private:
  void OnRelease() override;

  clsPage* getPageByName(std::string_view name) const;
  void selectFromRoot();
  void active();
  void inactive();
  void setViewSelected(bool selected);

  std::string name_;
  Mode mode_;
  std::weak_ptr<clsPage> parent_;
  std::optional<int> index_;
  PageMap pageMap_;
  clsPage* focused_ = nullptr;
  std::shared_ptr<clsTabChkBox> checkBox_;
  bool active_ = false;
};

std::shared_ptr<clsPage> CreateTabController(std::string name = {}, Mode mode = PAGE_MODE_SINGLE);

}  // namespace tormelix::TABEX
