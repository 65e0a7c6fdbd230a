// The event bus: synchronous notifications about one object, for the objects that care about it.
#pragma once

#include "core/event_type.h"
#include "core/object.h"

namespace tormelix::EVENT {

// One registration. It ends with Remove, with its owner's release, or within a second of its target's.
class clsListener : public clsObject {
 public:
  struct OCI {
    std::shared_ptr<clsObject> ListenerObj;
    ObjectId Target;
    Topic Type;
    std::function<void(const void* event)> Callback;
  };

  explicit clsListener(OCI oci) : oci_(std::move(oci)) {}

  const Topic& GetType() const { return oci_.Type; }
  bool GetEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  void Handle(const void* event) const;
  // A dispatch that has already begun still runs it.
  void Remove() { Release(); }

 private:
  void OnRelease() override;

  OCI oci_;
  bool enabled_ = true;
};

// Null and removed listeners are ignored.
void RemoveEventListener(const ListenerRef& listener);

// The target of application-wide events.
clsObject& GetGlobalTarget();

// Drops the listeners of released targets.
void CheckRelease();

void SystemStartup();

}  // namespace tormelix::EVENT
