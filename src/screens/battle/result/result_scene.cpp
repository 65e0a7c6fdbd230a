/*
 * Keeps at most one result scene in hand: Show replaces it, Pop takes it down, and OfferReplay
 * opens the defeat window whose two ways out both go through Pop.
 */
#include "screens/battle/result/result_scene.h"

#include <utility>

#include "core/object.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "screens/battle/result/fight_fail_window.h"
#include "ui/scene.h"

namespace tormelix {

void ResultScene::Show(const std::string& background) {
  Pop();
  scene_ = New<SCENE::clsScene>();
  if (!background.empty()) {
    const auto picture = GetDirector().Make<engine::Sprite>(background);
    picture->SetPosition(GetDirector().GetVisibleSize().Center());
    scene_->GetCProto().AddChild(picture);
  }
  SCENE::PushScene(*scene_);
}

void ResultScene::Pop() {
  // The member is emptied before the scene is popped, so a second Pop finds null and does nothing.
  const std::shared_ptr<SCENE::clsScene> scene = std::exchange(scene_, nullptr);
  if (scene && SCENE::GetRunningScene() == scene) SCENE::PopScene();
}

void ResultScene::OfferReplay(clsObject& owner, const BattleResult& result, std::function<void()> replay) {
  const auto window =
      FIGHT_FAIL_WINDOW::Create(IfAlive(&owner, [this] { Pop(); }), IfAlive(&owner, [this, replay = std::move(replay)] {
                                  // The scene goes first: were `replay` to push a scene before
                                  // this, Pop would find that one running and leave the old one
                                  // beneath it.
                                  Pop();
                                  replay();
                                }));
  window->SetDamageDataBtnEnabled(result.DamageInfoMap);
  window->Open();
}

}  // namespace tormelix
