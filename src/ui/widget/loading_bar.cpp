/*
 * Turns a progress and its divider into a percentage for the bar and a text for the label.
 * Everything shown passes through UpdateProgress, which a timed fill calls on each step. The last
 * percentage and text are kept, so that the widgets are touched only on a change.
 */
#include "ui/widget/loading_bar.h"

#include <fmt/core.h>

#include "core/const.h"

namespace tormelix::LOADINGBAR {
namespace {

// The casts drop the fraction, so 30.9 out of 120 reads "30/120".
std::string defaultText(double progress, double divider) {
  return fmt::format("{}/{}", static_cast<int64_t>(progress), static_cast<int64_t>(divider));
}

}  // namespace

clsLoadingBar::clsLoadingBar(engine::ProgressBar* barNode, engine::Widget* textNode, Formatter formatter)
    : bar_(barNode ? engine::Share(*barNode) : nullptr),
      text_(textNode ? engine::Share(*textNode) : nullptr),
      formatter_(formatter ? std::move(formatter) : defaultText) {}

void clsLoadingBar::OnRelease() {
  bar_.reset();
  text_.reset();
  formatter_ = nullptr;
  clsProto::OnRelease();
}

void clsLoadingBar::UpdateProgress(std::optional<double> progress) {
  progress_ = progress.value_or(progress_);
  // A divider of 0 or less shows an empty bar instead of dividing by it.
  if (const double percent = divider_ > 0 ? progress_ * 100 / divider_ : 0; bar_ && percent != lastPercent_) {
    lastPercent_ = percent;
    bar_->SetPercent(percent);
  }
  if (!text_) return;
  if (std::string text = formatter_(progress_, divider_); text != lastText_) {
    lastText_ = text;
    text_->SetText(std::move(text));
  }
}

void clsLoadingBar::Play(double duration, std::optional<double> to, std::optional<double> from) {
  // The running timer must go before its key is overwritten below, or it could no longer be
  // removed.
  Stop();
  fill_ = {.from = from.value_or(progress_), .to = to.value_or(progress_), .duration = duration};
  timer_ = TIMER::ObjCallFre(
      this, 0, [this] { advanceFill(); }, TIMER::DEFAULT_TAG, TIMER::TYPE_FRAME);
}

void clsLoadingBar::advanceFill() {
  fill_.elapsed += 1.0 / CONST::FRAME_RATE;
  // A duration of 0 ends on the first step and never reaches the division. A fill from 0 to 100
  // over 2 seconds stands at 25 after 0.5.
  if (fill_.elapsed < fill_.duration) {
    return UpdateProgress(fill_.from + (fill_.to - fill_.from) * fill_.elapsed / fill_.duration);
  }
  Stop();
  // Sets the exact end, whatever the last step overshot.
  UpdateProgress(fill_.to);
}

void clsLoadingBar::SetVisible(bool visible) {
  if (bar_) bar_->SetVisible(visible);
  if (text_) text_->SetVisible(visible);
}

std::shared_ptr<clsLoadingBar> Create(engine::ProgressBar* barNode, engine::Widget* textNode, Formatter formatter) {
  return New<clsLoadingBar>(barNode, textNode, std::move(formatter));
}

}  // namespace tormelix::LOADINGBAR
