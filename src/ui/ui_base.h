// The base of every screen, panel and cell that is built from a layout file. See docs/adding-a-screen.md.
#pragma once

#include <fmt/core.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/widget.h"
#include "ui/proto.h"
#include "ui/ui_helpers.h"

namespace tormelix::UI_BASE {

inline constexpr int MSG_BOX_ZORDER = 10000;

// Paths are the names of direct children joined by ".". Only GetChildByPath tolerates a missing one; everything else
// throws, naming the layout and the path.
class clsUIBase : public PROTO::clsProto {
 public:
  struct OCI {
    // Such as "publish/ui_mail.json". Without one the subclass binds its own node.
    std::string jsonPath = {};
    engine::Node* parent = nullptr;
    std::optional<engine::Vec2> position = {};
  };

  explicit clsUIBase(OCI oci) : layout_(std::move(oci)) {}

  const std::string& GetJsonPath() const { return layout_.jsonPath; }

  template <class T = engine::Widget>
  T& Child(std::string_view path) const {
    return GetCProto().Get<T>(path);
  }
  engine::Node* GetChildByPath(std::string_view path) const { return GetCProto().Find(path); }
  template <class... Args>
  engine::Node* GetChildByPathF(fmt::format_string<Args...> format, Args&&... args) const {
    return GetChildByPath(fmt::format(format, std::forward<Args>(args)...));
  }

  // The text of a label, a field or a button.
  std::string GetLabelText(std::string_view path) const { return Child(path).GetText(); }
  void SetLabelText(std::string_view path, std::string_view text) { Child(path).SetText(std::string(text)); }
  // SetLabelText("panel.level", "Lv.{}", level)
  template <class First, class... Rest>
  void SetLabelText(std::string_view path, fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
    Child(path).SetText(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
  }

  using clsProto::SetVisible;
  void SetVisible(std::string_view path, bool visible) { Child<engine::Node>(path).SetVisible(visible); }
  void SetImage(std::string_view path, std::string_view image) { Child(path).SetImage(image); }
  void SetColor(std::string_view path, engine::Color color) { Child<engine::Node>(path).SetColor(color); }
  // Touchable and bright, or neither.
  void SetUsable(std::string_view path, bool usable);

  // The callbacks stop with this object's release, so they may capture `this`.
  void SetBtnClickedCB(std::string_view path, ClickCb callback);
  void SetTouchCb(std::string_view path, engine::TouchPhase phase, TouchCb callback);
  // For what shows while a widget is held. `onRelease` runs wherever the touch ends.
  void SetHoldCb(std::string_view path, ClickCb onPress, ClickCb onRelease);

  engine::Vec2 convertToNodeSpace(engine::Vec2 world) const { return GetCProto().ToLocal(world); }
  engine::Vec2 convertToWorldSpace(engine::Vec2 local) const { return GetCProto().ToWorld(local); }

  // Hangs the object's node under the child at `path`, and releases the object with this one. Answers the object.
  template <class T>
  std::shared_ptr<T> AddChildByPath(std::string_view path, std::shared_ptr<T> child, int zOrder = 0, int tag = -1) {
    adopt(path, child, zOrder, tag);
    return child;
  }
  // Releases and detaches that object, or all that were added under the path. One that is retained elsewhere stays
  // listed.
  void RemoveChildByPath(std::string_view path, const PROTO::clsProto* child = nullptr);
  void RemoveAllChild();

 protected:
  // Binds the layout and wires its red dots.
  void Init() override;
  void OnRelease() override;

 private:
  void adopt(std::string_view path, std::shared_ptr<PROTO::clsProto> child, int zOrder, int tag);

  OCI layout_;
  bool holdsLayout_ = false;
  std::map<std::string, std::vector<std::shared_ptr<PROTO::clsProto>>, std::less<>> childObjects_;
};

}  // namespace tormelix::UI_BASE
