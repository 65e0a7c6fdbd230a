// Scenes, their stack, and the named canvases through which everything on a scene stacks in the same order.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "ui/proto.h"

namespace tormelix::SCENE {

// From the back to the front.
inline constexpr std::string_view CANVAS_BG = "CANVAS_BG";
inline constexpr std::string_view CANVAS_MAIN = "CANVAS_MAIN";
inline constexpr std::string_view CANVAS_FIGHT = "CANVAS_FIGHT";
inline constexpr std::string_view CANVAS_WINDOW_MASK = "CANVAS_WINDOW_MASK";
inline constexpr std::string_view CANVAS_WINDOW_BACK_MASK = "CANVAS_WINDOW_BACK_MASK";
inline constexpr std::string_view CANVAS_WINDOW_BACK = "CANVAS_WINDOW_BACK";
inline constexpr std::string_view CANVAS_UI = "CANVAS_UI";
inline constexpr std::string_view CANVAS_WINDOW_FRONT_MASK = "CANVAS_WINDOW_FRONT_MASK";
inline constexpr std::string_view CANVAS_WINDOW_FRONT = "CANVAS_WINDOW_FRONT";
inline constexpr std::string_view CANVAS_NEWBIE_MASK = "CANVAS_NEWBIE_MASK";
inline constexpr std::string_view CANVAS_WINDOW_ALERT = "CANVAS_WINDOW_ALERT";
inline constexpr std::string_view CANVAS_DEBUG_UI = "CANVAS_DEBUG_UI";
inline constexpr std::string_view CANVAS_TEST = "CANVAS_TEST";

// 0 for any other name.
int GetLayerZOrder(std::string_view canvas);

// Make one with New<clsScene>(). It lives until it is popped or released.
class clsScene : public PROTO::clsProto {
 public:
  // Null for a canvas that has not been made.
  PROTO::clsProto* GetLayer(std::string_view name) const;
  PROTO::clsProto& GetOrCreateLayer(std::string_view name);
  // The node of that layer, ready for children.
  engine::Node& Canvas(std::string_view name) { return GetOrCreateLayer(name).GetCProto(); }
  // Releases and removes the layer that was there. The scene's release releases the new one.
  void SetLayer(std::string_view name, std::shared_ptr<PROTO::clsProto> layer, std::optional<int> zOrder = {});

 protected:
  void Init() override;
  void AfterRelease() override;

 private:
  std::map<std::string, std::shared_ptr<PROTO::clsProto>, std::less<>> layerMap_;
};

// Both may be null.
std::shared_ptr<clsScene> GetSceneByObjectId(ObjectId id);
std::shared_ptr<clsScene> GetRunningScene();

// The scene is the running one at once; the screen follows, through a fade if that is given a length.
void RunWithScene(clsScene& scene);
// The scene that was running is not released.
void ReplaceScene(clsScene& scene, double fadeSeconds = 0);
void PushScene(clsScene& scene, double fadeSeconds = 0);
// Releases the scene that was running.
void PopScene();

// How many scenes lie under the running one.
int GetSceneStackSize();

}  // namespace tormelix::SCENE
