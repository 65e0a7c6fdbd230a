// The base of every window. See docs/adding-a-screen.md; window_manager.h says how windows stack.
#pragma once

#include <any>
#include <concepts>

#include "ui/scene.h"
#include "ui/ui_base.h"

namespace tormelix::WINDOW_BASE {

enum class OpenStyle { OPEN_NORMAL = 1, OPEN_SCALE };
using OpenStyle::OPEN_NORMAL;
using OpenStyle::OPEN_SCALE;  // Pops in.

// Both close at once.
enum class CloseStyle { CLOSE_NORMAL = 1, CLOSE_SCALE };
using CloseStyle::CLOSE_NORMAL;
using CloseStyle::CLOSE_SCALE;

inline constexpr EventType<> EVENT_WINDOW_OPENED{"EVENT_WINDOW_OPENED"};
inline constexpr EventType<> EVENT_WINDOW_SHOW{"EVENT_WINDOW_SHOW"};
inline constexpr EventType<> EVENT_WINDOW_HIDE{"EVENT_WINDOW_HIDE"};
// Comes after the window's release, so only other owners' listeners hear it. It carries what SetEventData was given.
inline constexpr EventType<std::any> EVENT_WINDOW_CLOSED{"EVENT_WINDOW_CLOSED"};

inline constexpr engine::Color kDefaultMaskColor{0, 0, 0, 200};

class clsWindowManager;

class clsWindowBase : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    std::string jsonPath = {};
    std::string_view LayerName = SCENE::CANVAS_WINDOW_FRONT;
    OpenStyle OpenType = OPEN_NORMAL;
    CloseStyle CloseType = CLOSE_NORMAL;
    // A bottom window hides the windows of its canvas until it closes. Any other opens over them.
    bool IsBucketBottom = true;
    // A touch on the mask closes the window. Make its frame touchable, or touches on that count as well.
    bool AutoClose = false;
    bool MaskDisabled = false;
    engine::Color MaskColor = kDefaultMaskColor;
  };

  explicit clsWindowBase(OCI oci);

  virtual void Open();
  // Like Open, but a bottom window waits until the showing one has closed.
  void Push();
  // Also releases the window. Does nothing when it is closed or released already.
  void Close();
  void SetCloseBtnPath(std::string_view path);

  // The root that goes on the canvas: it holds the mask and the layout.
  engine::Node& GetNode() const;
  // Null for a window without a mask.
  engine::Node* GetMaskLayer() const { return mask_.get(); }
  clsWindowManager* GetManager() const { return manager_.get(); }
  bool GetHasOpened() const { return hasOpened_; }
  bool GetHasClosed() const { return hasClosed_; }

  // The first four matter only until the window opens.
  std::string_view GetLayerName() const { return window_.LayerName; }
  void SetLayerName(std::string_view canvas) { window_.LayerName = canvas; }
  void SetOpenType(OpenStyle style) { window_.OpenType = style; }
  bool GetIsBucketBottom() const { return window_.IsBucketBottom; }
  void SetIsBucketBottom(bool bottom) { window_.IsBucketBottom = bottom; }
  void SetAutoClose(bool autoClose) { window_.AutoClose = autoClose; }
  void SetMaskTouchEnabled(bool enabled) { maskTouchEnabled_ = enabled; }
  void SetEventData(std::any data) { eventData_ = std::move(data); }

 protected:
  void Init() override;
  void OnRelease() override;

  // An override calls its base's.
  virtual void beforeOpen();
  // The frame after the window came on screen, or after its animation.
  virtual void afterOpen();
  virtual void beforeClose() {}
  // Releases the window, then announces that it has closed.
  virtual void afterClose();
  // Whether the windows that were opened over this one go with it when a new instance replaces it.
  virtual bool OwnsBucket() const { return true; }

 private:
  friend class clsWindowManager;

  void addMask();
  void runOpenProcedure();

  OCI window_;
  std::shared_ptr<clsWindowManager> manager_;
  engine::NodePtr root_;
  engine::NodePtr mask_;
  std::any eventData_;
  bool maskTouchEnabled_ = false;
  bool queued_ = false;
  bool hasOpened_ = false;
  bool closing_ = false;
  bool hasClosed_ = false;
};

// What CreateOn does before and after it makes the window.
void RemoveInstance(clsWindowBase& window);
void Adopt(clsWindowBase& window, SCENE::clsScene* scene);

// Makes a window for a scene (null: the running one), not yet open. The live instance of a singleton is released
// first, without hooks or events; a window with an instance record becomes its newest instance.
template <std::derived_from<clsWindowBase> T, class... Arguments>
std::shared_ptr<T> CreateOn(SCENE::clsScene* scene, Arguments&&... arguments) {
  std::shared_ptr<T> window;
  if constexpr (std::derived_from<T, Singleton<T>>) {
    if (const auto old = T::FindInstance(); old && old->GetManager()) RemoveInstance(*old);
    window = T::GetInstance(std::forward<Arguments>(arguments)...);
  } else if constexpr (std::derived_from<T, InstanceRecord<T>>) {
    window = T::MakeInstance(std::forward<Arguments>(arguments)...);
  } else {
    window = New<T>(std::forward<Arguments>(arguments)...);
  }
  Adopt(*window, scene);
  return window;
}

// Create<clsMailWindow>(), Create<clsRuleWindow>(ruleId) or Create<clsSellWindow>({.TypeId = id})
template <class T, class... Arguments>
std::shared_ptr<T> Create(Arguments&&... arguments) {
  return CreateOn<T>(nullptr, std::forward<Arguments>(arguments)...);
}
template <class T>
std::shared_ptr<T> Create(typename T::OCI oci) {
  return CreateOn<T>(nullptr, std::move(oci));
}

// The same, and opens the window.
template <class T, class... Arguments>
std::shared_ptr<T> Open(Arguments&&... arguments) {
  auto window = CreateOn<T>(nullptr, std::forward<Arguments>(arguments)...);
  window->Open();
  return window;
}
template <class T>
std::shared_ptr<T> Open(typename T::OCI oci) {
  return Open<T, typename T::OCI&&>(std::move(oci));
}

// The topmost window of that canvas on the running scene, or null.
std::shared_ptr<clsWindowBase> GetActivedWindow(std::string_view canvas = SCENE::CANVAS_WINDOW_FRONT);

}  // namespace tormelix::WINDOW_BASE
