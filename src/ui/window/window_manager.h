// Stacks the windows of one scene. Each canvas has a stack of buckets, of which only the top one shows; a bucket is a
// bottom window and the lighter windows that were opened over it.
#pragma once

#include <map>
#include <vector>

#include "ui/window/window_base.h"

namespace tormelix::WINDOW_BASE {

class clsWindowManager : public clsObject {
 public:
  using Bucket = std::vector<std::shared_ptr<clsWindowBase>>;
  using BucketStack = std::vector<Bucket>;

  explicit clsWindowManager(std::shared_ptr<SCENE::clsScene> scene) : scene_(std::move(scene)) {}

  SCENE::clsScene& GetScene() const { return *scene_; }
  const BucketStack& GetBucketStack(std::string_view canvas) { return stackOf(canvas); }

  template <class T, class... Arguments>
  std::shared_ptr<T> CreateWindow(Arguments&&... arguments) {
    return CreateOn<T>(scene_.get(), std::forward<Arguments>(arguments)...);
  }
  template <class T, class... Arguments>
  void OpenWindow(Arguments&&... arguments) {
    CreateWindow<T>(std::forward<Arguments>(arguments)...)->Open();
  }

  void Open(clsWindowBase& window);
  void Push(clsWindowBase& window);
  void Close(clsWindowBase& window);
  // Puts the window on its canvas, and takes it off with its actions and timers intact.
  void Show(clsWindowBase& window);
  void Hide(clsWindowBase& window);
  // Releases the window, and a bottom window's whole bucket, without hooks or events. Nothing is shown in its place.
  void Remove(clsWindowBase& window);

 private:
  friend class clsWindowBase;
  friend void Adopt(clsWindowBase& window, SCENE::clsScene* scene);

  void Init() override;
  void OnRelease() override;

  BucketStack& stackOf(std::string_view canvas);
  void adopt(clsWindowBase& window);
  void forget(clsWindowBase& window);
  // Takes the window out of its bucket, shows what that uncovers, and answers whether it was in one.
  bool leave(clsWindowBase& window);
  void showTopBucket(BucketStack& stack);
  // A scene that was replaced or popped has none, though its windows may still close.
  bool hasCanvases() const;
  void updateMask();

  std::shared_ptr<SCENE::clsScene> scene_;
  engine::NodePtr mask_;
  std::map<std::string, BucketStack, std::less<>> bucketStackMap_;
  // Every unreleased window of the scene, in a bucket or not.
  std::vector<std::shared_ptr<clsWindowBase>> windows_;
};

// The manager of the scene, or of the running one, made on first use.
clsWindowManager& GetManagerInstance(SCENE::clsScene* scene = nullptr);

void Init();

}  // namespace tormelix::WINDOW_BASE
