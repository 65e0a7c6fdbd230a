/*
 * Keeps one focused child per page, so the selection is a path from the root downwards. Taps and
 * dotted paths both end in SelectPage on each parent along the way, and leaving a page also clears
 * the selection below it. Parents own their children, while a child refers back weakly, so the
 * tree has no ownership circle.
 */
#include "ui/widget/tab_ex.h"

#include "base/text.h"
#include "core/settings.h"
#include "core/timer.h"

namespace tormelix::TABEX {

clsPage::clsPage(std::string name, Mode mode, clsPage* parent, std::optional<int> index)
    : name_(std::move(name)), mode_(mode), index_(index) {
  if (parent) parent_ = Ref(parent);
}

void clsPage::OnRelease() {
  DispatchEvent(TAB::EVENT_TAB_RELEASE);
  ReleaseAndReset(checkBox_);
  for (const auto& [name, page] : pageMap_) page->Release();
}

void clsPage::SetChkBx(engine::CheckBox* checkBox) {
  // Drops the old button object first, so a page can be bound to another check box or to none.
  ReleaseAndReset(checkBox_);
  if (!checkBox) return;
  checkBox_ = New<clsTabChkBox>(*checkBox);
  AddEventListener(*checkBox_, TAB::EVENT_BUTTON_CLICK,
                   [this] { TIMER::ObjCallOnce(this, 0, [this] { selectFromRoot(); }); });
}

void clsPage::selectFromRoot() {
  std::vector<clsPage*> chain;
  for (clsPage* page = this; page; page = page->GetParent()) chain.push_back(page);
  Assert(chain.size() > 1, "size must > 1");
  // The chain runs from the tapped page up to the root, so it is walked backwards. For "a.b" the
  // root selects a, then a selects b. The tapped page is the target throughout, so a tap on b
  // cannot fold a.
  for (size_t i = chain.size() - 1; i > 0; --i) chain[i]->SelectPage(*chain[i - 1], false, this);
}

clsPage* clsPage::AddPage(const std::string& name, const PageParam& pageParam) {
  if (pageMap_.contains(name)) {
    Assert(!GetSettings().mIS_DEV, "page exist");
    return nullptr;
  }
  const auto page = New<clsPage>(name, pageParam.Mode.value_or(mode_), this, pageParam.Index);
  page->SetChkBx(pageParam.c_CheckBox);
  pageMap_.emplace(name, page);
  return page.get();
}

clsPage* clsPage::getPageByName(std::string_view name) const {
  const auto page = pageMap_.find(name);
  return page == pageMap_.end() ? nullptr : page->second.get();
}

clsPage* clsPage::GetPageByPath(std::string_view path) {
  clsPage* page = this;
  // Once a name is missing, the page stays null through the remaining names.
  for (const std::string& name : Split(path, ".")) page = page ? page->getPageByName(name) : nullptr;
  return page;
}

void clsPage::SelectPageByPath(std::string_view path, bool bReDoActive) {
  const std::vector<std::string> names = Split(path, ".");
  clsPage* page = this;
  for (const std::string& name : names) {
    clsPage* child = page->getPageByName(name);
    if (!child) return;
    page->SelectPage(*child, bReDoActive, name == names.back() ? child : nullptr);
    page = child;
  }
}

void clsPage::SelectPage(clsPage& childPage, bool bReDoActive, const clsPage* targetPage) {
  if (focused_ != &childPage) {
    // The old branch announces its end before the new child announces its start.
    if (focused_) focused_->inactive();
    focused_ = &childPage;
    childPage.active();
  } else if (mode_ == PAGE_MODE_FOLDABLE && &childPage == targetPage) {
    focused_ = nullptr;
    childPage.inactive();
  } else {
    // A tap has cleared the check box.
    childPage.setViewSelected(true);
    // Announces the page again without an inactive event in between.
    if (bReDoActive) childPage.active();
  }
}

void clsPage::active() {
  active_ = true;
  setViewSelected(true);
  DispatchEvent(EVENT_AFTER_ACTIVE);
}

void clsPage::inactive() {
  // Goes down first, so the deepest page is announced first. The focus is forgotten at every
  // level, and selecting this page again does not bring its children back.
  if (focused_) focused_->inactive();
  focused_ = nullptr;
  active_ = false;
  setViewSelected(false);
  DispatchEvent(EVENT_AFTER_INACTIVE);
}

void clsPage::setViewSelected(bool selected) {
  if (checkBox_) checkBox_->SetSelected(selected);
}

std::shared_ptr<clsPage> CreateTabController(std::string name, Mode mode) {
  return New<clsPage>(std::move(name), mode);
}

}  // namespace tormelix::TABEX
