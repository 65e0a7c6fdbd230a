// One run of the client logic. It owns all module state, so a restart is destroying it and making another.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace tormelix {

class Tables;
struct Host;
struct Settings;

namespace engine {
class Director;
}

class Runtime {
 public:
  // Becomes the current runtime. There is one at a time; `host` outlives it.
  explicit Runtime(Host& host);
  Runtime(const Runtime&) = delete;
  ~Runtime();

  static Runtime& Current() { return *current_; }
  static bool Exists() { return current_ != nullptr; }

  // Advances the logic by one frame.
  void Step();

  Host& GetHost() { return host_; }
  const Settings& GetSettings() const;
  Tables& GetTables() { return *tables_; }
  engine::Director& GetDirector() { return *director_; }

  // The run's one object of that type, made on first use.
  template <class State>
  State& Get() {
    void*& slot = stateByType_[&kTypeTag<State>];
    if (!slot) slot = adopt(std::make_shared<State>());
    return *static_cast<State*>(slot);
  }

  // Keeps memory alive that callers further up the stack may still read.
  void HoldToEndOfFrame(std::shared_ptr<void> memory) { held_.push_back(std::move(memory)); }
  // For dropping a callback that may be running. `cleanUp` must not call into modules.
  void AtEndOfFrame(std::function<void()> cleanUp) { cleanUps_.push_back(std::move(cleanUp)); }

  // The owner of the runtime replaces it between two frames.
  void RequestRestart() { restartRequested_ = true; }
  bool IsRestartRequested() const { return restartRequested_; }

  // True while the destructor releases what is left. No event, hook or timer runs any more.
  bool IsShuttingDown() const { return shuttingDown_; }

 private:
  template <class State>
  static constexpr char kTypeTag = 0;

  struct Registration {
    explicit Registration(Runtime* runtime);
    ~Registration();
  };

  void* adopt(std::shared_ptr<void> state);
  void endFrame();

  static inline Runtime* current_ = nullptr;

  Registration registration_{this};
  Host& host_;
  std::unordered_map<const void*, void*> stateByType_;
  std::unique_ptr<Tables> tables_;
  std::unique_ptr<engine::Director> director_;
  std::vector<std::shared_ptr<void>> states_;
  std::vector<std::shared_ptr<void>> held_;
  std::vector<std::function<void()>> cleanUps_;
  bool restartRequested_ = false;
  bool shuttingDown_ = false;
};

// A module keeps its state in a struct private to its .cpp: `State& state() { return ModuleState<State>(); }`.
// Destructors of states and objects must not call into modules: clean-up belongs in OnRelease.
template <class State>
State& ModuleState() {
  return Runtime::Current().Get<State>();
}

inline engine::Director& GetDirector() { return Runtime::Current().GetDirector(); }
inline const Settings& GetSettings() { return Runtime::Current().GetSettings(); }

// The slot through which a lower layer reaches the higher one that implements its `Interface`; null until provided.
template <class Interface>
std::shared_ptr<Interface>& Service() {
  return ModuleState<std::shared_ptr<Interface>>();
}

}  // namespace tormelix
