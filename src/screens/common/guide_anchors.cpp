/*
 * Keeps named screens by weak pointer, so that being registered does not keep a screen alive.
 * Register and Find both go through liveAnchors, which first drops the entries whose screen is
 * gone or no longer valid.
 */
#include "screens/common/guide_anchors.h"

#include <algorithm>

#include "ui/ui_base.h"

namespace tormelix::GUIDE_ANCHORS {
namespace {

struct Anchor {
  std::string name;
  std::weak_ptr<UI_BASE::clsUIBase> screen;
};

struct State {
  std::vector<Anchor> anchors;
};

// Oldest first.
std::vector<Anchor>& liveAnchors() {
  std::vector<Anchor>& anchors = ModuleState<State>().anchors;
  std::erase_if(anchors, [](const Anchor& anchor) {
    const auto screen = anchor.screen.lock();
    return !IsAlive(screen) || !screen->IsValid();
  });
  return anchors;
}

}  // namespace

void Register(UI_BASE::clsUIBase& screen, std::string_view name) {
  liveAnchors().push_back({name.empty() ? screen.GetCProto().GetLayoutName() : std::string(name), Weak(&screen)});
}

std::shared_ptr<UI_BASE::clsUIBase> Find(std::string_view name) {
  const std::vector<Anchor>& anchors = liveAnchors();
  // Searches from the back, so the newer of two live screens with one name wins. Once that one is
  // released, the older is found again.
  const auto newest = std::find_if(anchors.rbegin(), anchors.rend(), [&](const Anchor& a) { return a.name == name; });
  return newest == anchors.rend() ? nullptr : newest->screen.lock();
}

}  // namespace tormelix::GUIDE_ANCHORS
