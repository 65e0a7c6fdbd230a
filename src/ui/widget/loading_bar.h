// Shows a value out of a full one in a bar, a label or both, at once or as a timed fill.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/timer.h"
#include "engine/widgets/bars.h"
#include "ui/proto.h"

namespace tormelix::LOADINGBAR {

using Formatter = std::function<std::string(double progress, double divider)>;

// It has no node of its own. Its maker releases it.
class clsLoadingBar : public PROTO::clsProto {
 public:
  clsLoadingBar(engine::ProgressBar* barNode, engine::Widget* textNode, Formatter formatter);

  // These show only with the next UpdateProgress.
  double GetProgress() const { return progress_; }
  void SetProgress(double progress) { progress_ = progress; }
  void AddProgress(double amount) { progress_ += amount; }
  double GetDivider() const { return divider_; }
  void SetDivider(double divider) { divider_ = divider; }

  void UpdateProgress(std::optional<double> progress = {});
  // Both ends default to the present value. It replaces a fill that is running.
  void Play(double duration, std::optional<double> to = {}, std::optional<double> from = {});
  void Stop() { TIMER::ObjRemoveTimer(this, timer_); }
  void SetVisible(bool visible);

 private:
  struct Fill {
    double from = 0;
    double to = 0;
    double duration = 0;
    double elapsed = 0;
  };

  void OnRelease() override;

  void advanceFill();

  std::shared_ptr<engine::ProgressBar> bar_;
  std::shared_ptr<engine::Widget> text_;
  Formatter formatter_;
  double progress_ = 0;
  double divider_ = 0;
  std::optional<double> lastPercent_;
  std::optional<std::string> lastText_;
  Fill fill_;
  TIMER::TimerKey timer_;
};

// Either node may be null. The default text is "30/120".
std::shared_ptr<clsLoadingBar> Create(engine::ProgressBar* barNode, engine::Widget* textNode = nullptr,
                                      Formatter formatter = {});

}  // namespace tormelix::LOADINGBAR
