/*
 * Runs the logical life of objects. ObjectModel::Start registers an object and calls its Init; the
 * last Release cleans it up and takes it out of the registry. The registry holds weak pointers,
 * and listeners are kept as ids that are looked up through it, so neither keeps an object alive.
 */
#include "core/object.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/text.h"
#include "core/log.h"
#include "core/timer.h"
#include "core/traceback.h"

namespace tormelix {
namespace {

constexpr ObjectId kIdBlock = 10000;

struct State {
  std::unordered_map<ObjectId, std::weak_ptr<clsObject>> objects;
  ObjectId lastId = kIdBlock;
  bool recordCreateInfo = false;
};

State& state() { return ModuleState<State>(); }

}  // namespace

clsObject::clsObject() : objectId_(GGenObjId()) {}

clsObject::~clsObject() {
  // An object that nobody released leaves the registry with its memory.
  if (!released_ && Runtime::Exists() && !Runtime::Current().IsShuttingDown()) state().objects.erase(objectId_);
}

// Drops the namespaces. The search runs back from the first '<', so colons in template arguments
// do not count: "a::Box<b::C>" gives "Box<b::C>". Without a colon, npos + 1 wraps to 0 and the
// whole name stays.
std::string clsObject::GetClassName() const {
  const std::string name = Demangle(typeid(*this).name());
  return name.substr(name.rfind(':', name.find('<')) + 1);
}

std::string clsObject::ToString() const { return fmt::format("objectid:{},class name:{}", objectId_, GetClassName()); }

std::string clsObject::GetCreateInfo() const {
  return fmt::format("{}:{}", GGetSrcRelaPath(createPlace_.file_name()), createPlace_.line());
}

void clsObject::Release() {
  // The flag makes a nested Release, say from OnRelease, return at once.
  if (releasing_ || --refCount_ > 0) return;
  releasing_ = true;
  // Must come before the clean-up, which may drop the last other pointer to this object.
  Runtime::Current().HoldToEndOfFrame(shared_from_this());

  // A failing clean-up must not leave timers running on a half-released object.
  ProtectedCall([this] { OnRelease(); });
  TIMER::ObjRemoveAllTimers(this);
  // The list is emptied first, so a listener's release cannot change it during the loop.
  for (const ObjectId id : std::exchange(listeners_, {})) {
    if (const auto listener = GetObjectById(id)) listener->Release();
  }
  // Until here GetObjectById still finds the object, so OnRelease and the listeners can look it
  // up.
  state().objects.erase(objectId_);
  released_ = true;
  ProtectedCall([this] { AfterRelease(); });
}

void ObjectModel::Start(clsObject& object, std::source_location place) {
  State& model = state();
  // Registered before Init, so that code called from there can find the object by its id.
  model.objects.emplace(object.objectId_, object.weak_from_this());
  if (model.recordCreateInfo) object.createPlace_ = place;
  try {
    object.Init();
  } catch (...) {
    // Nobody will get the object, so nobody else could stop what it has started.
    object.Release();
    throw;
  }
}

void ObjectModel::ReleaseAll() {
  // Oldest first, so that owners release their parts in the order that they expect. A release may make new objects.
  for (auto objects = GetAllObject(); !objects.empty(); objects = GetAllObject()) {
    for (const auto& object : objects) {
      // Forces the next Release to be the last, however many Retains are open. Objects that an
      // earlier one in the list has released ignore it.
      object->refCount_ = 1;
      object->Release();
    }
  }
}

std::shared_ptr<clsObject> GetObjectById(ObjectId id) {
  const auto& objects = state().objects;
  const auto entry = objects.find(id);
  return entry == objects.end() ? nullptr : entry->second.lock();
}

std::vector<std::shared_ptr<clsObject>> GetAllObject() {
  std::vector<std::shared_ptr<clsObject>> objects;
  for (const auto& [id, weak] : state().objects) {
    if (auto object = weak.lock()) objects.push_back(std::move(object));
  }
  // The map has no order; ids are handed out in rising order, so this puts the oldest first.
  std::ranges::sort(objects, {}, &clsObject::GetOId);
  return objects;
}

size_t CountObjects() { return state().objects.size(); }

ObjectId GGenObjId() { return ++state().lastId; }

// Rounds up, so ids are never reused: 10001 becomes 20000, while 20000 stays. The next object then
// gets 20001.
void ResetObjId() { state().lastId = (state().lastId + kIdBlock - 1) / kIdBlock * kIdBlock; }

void EnableCreateInfo(bool enabled) { state().recordCreateInfo = enabled; }
bool IsCreateInfoEnabled() { return state().recordCreateInfo; }

ObjectId GObjDumpStart() { return state().lastId; }

void GObjDumpEnd(ObjectId snapshot) {
  for (const auto& object : GetAllObject()) {
    if (object->GetOId() <= snapshot) continue;
    const clsObject& live = *object;
    GPrintf("obj={},name={},create={}", live.ToString(), Demangle(typeid(live).name()), live.GetCreateInfo());
  }
}

}  // namespace tormelix
