// A press prompt over a fully charged skill button: a pulsing press effect and an arrow over the button's rectangle,
// which leaves the button working and fires "SpecificBattleSkillMaxRelease" when a tap ends inside it. No battle shows
// one yet: nothing answers the hook "SpecificBattleSkillMax" with which a skill tells that it is charged.
#pragma once

#include <memory>

#include "core/hook_types.h"
#include "core/object.h"
#include "engine/node.h"

namespace tormelix::HP_MAX_PROMPT_WIDGET {

inline constexpr HOOK::Hook<> SpecificBattleSkillMaxRelease{"SpecificBattleSkillMaxRelease"};

class clsHpMaxPromptWidget : public clsObject {
 public:
  // The tap ring leaves readable the words that the screen shows, as a spotlight's does.
  clsHpMaxPromptWidget(engine::Rect area, std::weak_ptr<const engine::Node> screen)
      : area_(area), screen_(std::move(screen)) {}

  // Puts the prompt up on the guide canvas, until Remove.
  void Show();
  void Remove();
  bool IsShown() const { return static_cast<bool>(gate_.lock()); }
  // The press effect, while shown.
  engine::NodePtr GetRing() const { return press_.lock(); }

 private:
  void OnRelease() override {
    Remove();
    clsObject::OnRelease();
  }

  engine::Rect area_;
  std::weak_ptr<const engine::Node> screen_;
  std::weak_ptr<engine::Node> press_, arrow_, gate_;
};

std::shared_ptr<clsHpMaxPromptWidget> Create(engine::Rect area, std::weak_ptr<const engine::Node> screen = {});

}  // namespace tormelix::HP_MAX_PROMPT_WIDGET
