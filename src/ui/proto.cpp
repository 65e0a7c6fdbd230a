/*
 * Ties a wrapper to its node by two strong references: the node's Binding holds the wrapper, and
 * kept_ holds the node. That is a cycle, which letGoOfNode breaks on cleanup, release or
 * unbinding. The weak node_ still finds the node afterwards, for as long as something else holds
 * it. Notices reach onNodeEvent, which first looks after kept_ and then calls the handlers that
 * run the hooks.
 */
#include "ui/proto.h"

#include <map>

#include "core/log.h"
#include "core/timer.h"

namespace tormelix::PROTO {
namespace {

constexpr double kLeakCheckDelay = 2;

using HookMap = std::map<std::string, clsProto::NodeHook>;

// What a bound node carries. The hooks are here and not in the wrapper, so that whatever they capture goes with the
// node, and a node that is removed after its wrapper's release still runs them.
struct Binding {
  std::shared_ptr<clsProto> wrapper;
  HookMap onEnter;
  HookMap onExit;
  HookMap onCleanup;
};

Binding& bindingOf(const clsProto& wrapper) { return wrapper.GetCProto().Attached<Binding>(); }

void setHook(HookMap& hooks, const std::string& key, clsProto::NodeHook hook) {
  if (hook) {
    hooks[key] = std::move(hook);
  } else {
    hooks.erase(key);
  }
}

// Takes a copy, since a hook may set others.
void runHooks(const HookMap hooks) {
  for (const auto& [key, hook] : hooks) hook();
}

}  // namespace

engine::Node& clsProto::GetCProto() const {
  // Once kept_ is empty, the returned reference is good only while another owner keeps the node.
  if (kept_) return *kept_;
  const engine::NodePtr node = node_.lock();
  if (!node) Fail(fmt::format("{} has no node", ToString()));
  return *node;
}

void clsProto::Unbind() {
  // Another wrapper may have bound the node since, and its binding must stay. A vanished node
  // gives null, which never equals this.
  if (const engine::NodePtr node = node_.lock(); GetObjByCProto(node.get()).get() == this) {
    node->Attached<Binding>() = {};
  }
  node_.reset();
  letGoOfNode();
}

void clsProto::SetCProto(engine::NodePtr node) {
  Unbind();
  node_ = node;
  kept_ = node;
  // The new Binding drops hooks that an earlier wrapper left on the node, so hooks are set after
  // this call.
  node->Attached<Binding>() = {Ref(this), {}, {}, {}};
  // The handler captures a plain pointer, because a shared one would make the node own itself. The
  // local wrapper pointer keeps the object alive while it handles the notice.
  node->SetNoticeHandler([bound = node.get()](engine::Notice notice) {
    if (const auto wrapper = GetObjByCProto(bound)) wrapper->onNodeEvent(notice);
  });
}

void clsProto::SetEnterHook(const std::string& key, NodeHook hook) {
  setHook(bindingOf(*this).onEnter, key, std::move(hook));
}

void clsProto::SetExitHook(const std::string& key, NodeHook hook) {
  setHook(bindingOf(*this).onExit, key, std::move(hook));
}

void clsProto::SetCleanupHook(const std::string& key, NodeHook hook) {
  setHook(bindingOf(*this).onCleanup, key, std::move(hook));
}

void clsProto::AddTo(engine::Node& parent, int zOrder, std::optional<int> tag) {
  engine::Node& placed = GetPlacedNode();
  if (tag) {
    parent.AddChild(engine::Share(placed), zOrder, *tag);
  } else {
    parent.AddChild(engine::Share(placed), zOrder);
  }
}

void clsProto::RemoveFromParent(engine::Cleanup cleanup) {
  if (IsValid()) GetPlacedNode().RemoveFromParent(cleanup);
}

void clsProto::OnEnter() { runHooks(bindingOf(*this).onEnter); }
void clsProto::OnExit() { runHooks(bindingOf(*this).onExit); }
void clsProto::OnCleanup() { runHooks(bindingOf(*this).onCleanup); }

void clsProto::onNodeEvent(engine::Notice notice) {
  switch (notice) {
    case engine::Notice::Enter:
      // Takes back the reference that a cleanup gave up, for a node that is added again. A
      // released wrapper must not, or the cycle would return.
      if (!IsReleased()) kept_ = node_.lock();
      if (nodeEvents_) OnEnter();
      break;
    case engine::Notice::Exit:
      if (nodeEvents_) OnExit();
      break;
    case engine::Notice::Cleanup:
      if (!IsCProtoRetain()) letGoOfNode();
      if (nodeEvents_) OnCleanup();
      // Tested after OnCleanup, so a cleanup hook can still switch the automatic release off.
      if (nodeEvents_ && autoRelease_) Release();
      break;
    case engine::Notice::TransitionFinished: break;
  }
}

void clsProto::OnRelease() {
  clsObject::OnRelease();
  letGoOfNode();
  if (IsCreateInfoEnabled() && !IsCProtoRetain()) watchForLeak();
}

// The rest of this frame may still use the node, or give it a new parent.
void clsProto::letGoOfNode() {
  if (kept_) Runtime::Current().HoldToEndOfFrame(std::move(kept_));
}

void clsProto::watchForLeak() const {
  // The text is built now, since the wrapper may be gone when the timer fires. The timer holds the
  // node weakly, so that the check does not keep it alive itself.
  std::string warning =
      fmt::format("WARNING!!!! {}:IsValid()=true,oid={},create={}", GetClassName(), GetOId(), GetCreateInfo());
  TIMER::CallOnce(kLeakCheckDelay, [node = node_, warning = std::move(warning)] {
    if (!node.expired()) GPrintf("{}", warning);
  });
}

std::shared_ptr<clsProto> GetObjByCProto(const engine::Node* node) {
  const Binding* binding = node ? node->FindAttached<Binding>() : nullptr;
  return binding ? binding->wrapper : nullptr;
}

}  // namespace tormelix::PROTO
