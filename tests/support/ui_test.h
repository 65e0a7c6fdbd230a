// A runtime with the presentation modules started and an empty scene running, and the means to touch it.
#pragma once

#include "core/event.h"
#include "engine/director.h"
#include "support/runtime_test.h"
#include "ui/layout_cache.h"
#include "ui/node_pool.h"
#include "ui/shader.h"
#include "ui/sound.h"
#include "ui/window/window_manager.h"

namespace tormelix {

class UiTest : public RuntimeTest {
 protected:
  UiTest() { StartUi(); }

  // Call it again after Restart.
  void StartUi() {
    UI_BASE::Init();
    WINDOW_BASE::Init();
    SHADER::Init();
    SOUND::Init();
    EVENT::SystemStartup();
    PROTO::SystemStartup();
    SCENE::RunWithScene(*New<SCENE::clsScene>());
    Frames(1);
  }

  // Neither takes a frame.
  void TapAt(engine::Vec2 world) {
    GetDirector().GetInput().TouchBegan(world);
    GetDirector().GetInput().TouchEnded(world);
  }
  void Tap(const engine::Node& node) { TapAt(node.GetWorldBounds().Center()); }

  // A widget of a size that can be tapped, on the running scene's HUD canvas.
  template <class T>
  T& AddWidget(engine::Vec2 position) {
    const auto widget = GetDirector().Make<T>();
    widget->SetSize({60, 60});
    widget->SetPosition(position);
    SCENE::GetRunningScene()->Canvas(SCENE::CANVAS_UI).AddChild(widget);
    return *widget;
  }
};

}  // namespace tormelix
