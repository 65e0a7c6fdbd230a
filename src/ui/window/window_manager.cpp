/*
 * Decides which windows of a scene show, which are hidden beneath them and which come back. Open
 * records the window in a bucket, hides the bucket it covers and then starts the window's own open
 * procedure, which calls Show. Close takes the window off its canvas and out of its bucket,
 * uncovers the next bucket, and only then lets the window release itself. Each release ends in
 * forget, which repairs the stack if the window was still in it. Managers are kept by scene id and
 * made on demand, and a clear mask stays on its canvas while a bucket is left.
 */
#include "ui/window/window_manager.h"

#include <algorithm>
#include <utility>

#include "core/hook.h"
#include "core/http_request.h"
#include "core/timer.h"
#include "engine/director.h"
#include "engine/shapes.h"
#include "ui/window/touch_lock.h"

namespace tormelix::WINDOW_BASE {
namespace {

using Bucket = clsWindowManager::Bucket;
using BucketStack = clsWindowManager::BucketStack;

struct State {
  std::map<ObjectId, std::shared_ptr<clsWindowManager>> ManagerMap;
};

struct SceneTouchLocker : HTTP_REQUEST::TouchLocker {
  std::function<void()> Lock() override {
    // The returned function holds its own lock, so overlapping requests each lift only the layer
    // that they put up.
    return [lock = LockTouch()] { UnlockTouch(lock); };
  }
};

bool holds(const Bucket& bucket, const clsWindowBase& window) {
  return std::ranges::any_of(bucket, [&](const auto& member) { return member.get() == &window; });
}

BucketStack::iterator bucketOf(BucketStack& stack, const clsWindowBase& window) {
  return std::ranges::find_if(stack, [&](const Bucket& bucket) { return holds(bucket, window); });
}

// The others keep their place, under the first of them. A bucket that is left empty goes.
void takeOut(BucketStack& stack, BucketStack::iterator bucket, clsWindowBase& window) {
  std::erase(*bucket, Ref(&window));
  if (bucket->empty()) {
    stack.erase(bucket);
  } else {
    // The bucket needs a bottom window again: {A, B, C} without A becomes {B, C}, with B as the
    // bottom.
    bucket->front()->SetIsBucketBottom(true);
  }
}

// The windows of a scene that is gone can still be closed in this frame. Those that are left then go without a word.
void dropManagerOf(clsObject& scene) {
  if (auto entry = ModuleState<State>().ManagerMap.extract(scene.GetOId())) {
    // The manager leaves the map at once, and the callback keeps it alive until it is released.
    TIMER::CallOnce(0, [manager = std::move(entry.mapped())] { manager->Release(); });
  }
}

}  // namespace

void clsWindowManager::Init() { mask_ = GetDirector().Make<engine::ColorLayer>(engine::kClear); }

void clsWindowManager::OnRelease() {
  bucketStackMap_.clear();
  // The buckets are cleared first so that no release uncovers another window. The list is swapped
  // out because each release calls forget, which erases from windows_.
  for (const auto& window : std::exchange(windows_, {})) window->Release();
  mask_.reset();
}

BucketStack& clsWindowManager::stackOf(std::string_view canvas) { return bucketStackMap_[std::string(canvas)]; }

void clsWindowManager::adopt(clsWindowBase& window) {
  window.manager_ = Ref(this);
  windows_.push_back(Ref(&window));
}

// A window that is released without being closed must not leave those beneath it hidden for good.
void clsWindowManager::forget(clsWindowBase& window) {
  if (Runtime::Current().IsShuttingDown()) return;
  // After a normal Close the window is in no bucket any more, so this gives false and only the
  // entry in windows_ goes.
  const bool wasStacked = leave(window);
  std::erase(windows_, Ref(&window));
  if (wasStacked) updateMask();
}

void clsWindowManager::Open(clsWindowBase& window) {
  BucketStack& stack = stackOf(window.GetLayerName());
  if (bucketOf(stack, window) != stack.end()) return;
  // The first window on an empty canvas starts a bucket even if it was made as a lighter one.
  const bool startsBucket = window.GetIsBucketBottom() || stack.empty();
  // A copy, since listeners to the hide event may close windows and so change the bucket.
  const Bucket covered = startsBucket && !stack.empty() ? stack.back() : Bucket();
  if (startsBucket) stack.emplace_back();
  stack.back().push_back(Ref(&window));
  window.SetIsBucketBottom(startsBucket);

  // The new bucket is in place by now, so a window that closes on being hidden, as a tip does, uncovers nothing.
  for (const auto& other : covered) {
    if (other->IsReleased()) continue;
    Hide(*other);
    other->DispatchEvent(EVENT_WINDOW_HIDE);
  }
  updateMask();
  window.runOpenProcedure();
}

void clsWindowManager::Push(clsWindowBase& window) {
  BucketStack& stack = stackOf(window.GetLayerName());
  if (stack.empty() || !window.GetIsBucketBottom()) return Open(window);
  if (bucketOf(stack, window) != stack.end()) return;
  window.queued_ = true;
  // Goes right under the top bucket, to be uncovered next. If B and then C are pushed while A
  // shows, the stack is B, C, A, and C follows A.
  stack.insert(stack.end() - 1, Bucket{Ref(&window)});
}

void clsWindowManager::Close(clsWindowBase& window) {
  // What closing sets off may well ask for it again.
  if (std::exchange(window.closing_, true)) return;
  window.beforeClose();
  Hide(window);
  // Has to come before afterClose: the next bucket is then showing by the time listeners hear that
  // this window has closed.
  leave(window);
  window.afterClose();
  updateMask();
}

bool clsWindowManager::leave(clsWindowBase& window) {
  BucketStack& stack = stackOf(window.GetLayerName());
  const auto bucket = bucketOf(stack, window);
  if (bucket == stack.end()) return false;
  // With the stack {X}, {A, B}, closing A drops the whole top bucket and shows X, while closing B
  // leaves {A} and uncovers nothing.
  if (window.GetIsBucketBottom() && bucket + 1 == stack.end()) {
    // The lighter windows of the bucket stay on the screen until they close themselves.
    stack.pop_back();
    showTopBucket(stack);
  } else {
    takeOut(stack, bucket, window);
  }
  return true;
}

void clsWindowManager::showTopBucket(BucketStack& stack) {
  if (stack.empty()) return;
  // Walks a copy, because opening a window or telling listeners can change the stack during the
  // loop.
  for (const auto& window : Bucket(stack.back())) {
    // A listener may have closed the window, or covered it again.
    if (stack.empty() || !holds(stack.back(), *window)) continue;
    if (std::exchange(window->queued_, false)) {
      // A queued window has its place but was never opened. It must leave the stack first, as Open
      // ignores a window that it finds in a bucket.
      takeOut(stack, stack.end() - 1, *window);
      Open(*window);
    } else {
      Show(*window);
      window->DispatchEvent(EVENT_WINDOW_SHOW);
    }
  }
}

void clsWindowManager::Remove(clsWindowBase& window) {
  BucketStack& stack = stackOf(window.GetLayerName());
  Bucket removed{Ref(&window)};
  if (const auto bucket = bucketOf(stack, window); bucket != stack.end()) {
    if (window.GetIsBucketBottom() && window.OwnsBucket()) {
      // The bucket leaves the stack before its members are released, so forget finds none of them
      // there and shows nothing beneath.
      removed = std::move(*bucket);
      stack.erase(bucket);
    } else {
      takeOut(stack, bucket, window);
    }
  }
  for (const auto& member : removed) member->Release();
}

void clsWindowManager::Show(clsWindowBase& window) {
  // A window that already has a parent is left alone, so showing it twice does no harm.
  if (!hasCanvases() || window.GetNode().GetParent()) return;
  scene_->Canvas(window.GetLayerName()).AddChild(window.root_);
}

void clsWindowManager::Hide(clsWindowBase& window) {
  if (window.root_) window.root_->RemoveFromParent(engine::Cleanup::No);
}

bool clsWindowManager::hasCanvases() const { return !scene_->IsReleased() && scene_->IsValid(); }

void clsWindowManager::updateMask() {
  if (!hasCanvases() || !mask_) return;
  // Looks at the stacks and not at the map, since stackOf adds an empty stack for a canvas that
  // was merely asked about.
  if (std::ranges::all_of(bucketStackMap_, [](const auto& entry) { return entry.second.empty(); })) {
    mask_->RemoveFromParent();
  } else if (!mask_->GetParent()) {
    scene_->Canvas(SCENE::CANVAS_WINDOW_MASK).AddChild(mask_);
  }
}

clsWindowManager& GetManagerInstance(SCENE::clsScene* scene) {
  const std::shared_ptr<SCENE::clsScene> served = scene ? Ref(scene) : SCENE::GetRunningScene();
  Assert(IsAlive(served), "windows need a scene");
  // The lookup adds a null entry for a new scene, which the next line fills.
  auto& manager = ModuleState<State>().ManagerMap[served->GetOId()];
  if (!manager) manager = New<clsWindowManager>(served);
  return *manager;
}

std::shared_ptr<clsWindowBase> GetActivedWindow(std::string_view canvas) {
  const BucketStack& stack = GetManagerInstance().GetBucketStack(canvas);
  // The last window of the top bucket: with {X}, {A, B} that is B. Lighter windows that outlived
  // their bucket are not found here.
  return stack.empty() ? nullptr : stack.back().back();
}

// Goes through the window's own manager, which may serve another scene than the running one.
void RemoveInstance(clsWindowBase& window) { window.GetManager()->Remove(window); }

void Adopt(clsWindowBase& window, SCENE::clsScene* scene) { GetManagerInstance(scene).adopt(window); }

void Init() {
  HOOK::AddHook(HOOK::HookType::ReleaseScene, "WindowBaseReleaseScene", dropManagerOf);
  Service<HTTP_REQUEST::TouchLocker>() = std::make_shared<SceneTouchLocker>();
}

}  // namespace tormelix::WINDOW_BASE
