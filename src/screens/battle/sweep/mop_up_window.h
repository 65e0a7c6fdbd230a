// The dialog that shows what a sweep costs against what the player holds. It checks the costs, and leaves the sweep
// itself to its maker's callbacks.
#pragma once

#include <functional>
#include <optional>

#include "ui/window/window_base.h"

namespace tormelix::MOP_UP_WINDOW {

inline constexpr int MAX_MOP_UP_COUNT = 10;

class clsWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    std::string Title;
    // Of one run.
    int EnergyConsume;
    int MopUpTicketCons;
    // The runs of a repeated sweep.
    int MaxMopUpCount;
    int EnergyOwn;
    int MopUpTicketOwn;
  };

  explicit clsWindow(OCI oci);

  void SetMopUpOnceCb(std::function<void()> callback) { mopUpOnceCb_ = std::move(callback); }
  void SetMopUpRepCb(std::function<void()> callback) { mopUpRepCb_ = std::move(callback); }
  void UpdateLeftCnt(int leftCnt);

 private:
  void Init() override;
  void OnRelease() override;

  void loadData();
  void onSweep(bool repeated);

  OCI oci_;
  std::function<void()> mopUpOnceCb_;
  std::function<void()> mopUpRepCb_;
};

// Holdings that are not given are the player's.
std::shared_ptr<clsWindow> Create(std::string title, int energyConsume, int mopUpTicketCons,
                                  int maxMopUpCount = MAX_MOP_UP_COUNT, std::optional<int> energyOwn = {},
                                  std::optional<int> mopUpTicketOwn = {});

}  // namespace tormelix::MOP_UP_WINDOW
