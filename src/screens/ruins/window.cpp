/*
 * Fills the mode's small windows with texts and amounts and passes the player's choices to
 * callbacks given at construction. Button handlers call a local copy of the callback, as release
 * clears the stored one. Callers depend on when it runs: the challenge and event windows call
 * before they close, the quiz closes first on its last answer, and the change windows call once
 * they are gone.
 */
#include "screens/ruins/window.h"

#include <fmt/format.h>
#include <utility>

#include "core/random.h"
#include "player/shop.h"
#include "screens/common/guide_anchors.h"
#include "screens/ruins/model.h"

namespace tormelix::WINDOW {
namespace {

// The layout's buttons are numbered from 1 to this, and the same number is reported as the mode's
// type.
constexpr int kModes = 3;
// The order matters: a button's index picks the option text it shows, and the index plus one is
// the answer reported.
constexpr std::string_view kOptionButtons[] = {"btn_A", "btn_B", "btn_C", "btn_D"};
constexpr std::string_view kRadio = "panel.radio_panel.";

// The small windows stand over the map, which shows around them.
WINDOW_BASE::clsWindowBase::OCI popOver(std::string jsonPath, bool autoClose) {
  // `autoClose` is true for windows that only show something, and false where the player has to
  // press a button.
  return {.jsonPath = std::move(jsonPath),
          .OpenType = WINDOW_BASE::OPEN_SCALE,
          .IsBucketBottom = false,
          .AutoClose = autoClose};
}

}  // namespace

clsModeWindow::clsModeWindow(OCI oci)
    : clsWindowBase(popOver("publish/ui_exploration_challenge_mode.json", false)), oci_(std::move(oci)) {}

void clsModeWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  for (int mode = 1; mode <= kModes; ++mode) {
    SetBtnClickedCB(fmt::format("challenge_mode.mode_{}", mode), [this, mode] {
      // Set before the callback, so that `GetCurModeType` already answers while it runs.
      curModeType_ = mode;
      if (const auto callFunc = oci_.CallFunc) callFunc({.ModeType = mode});
      Close();
    });
  }
}

void clsModeWindow::OnRelease() {
  oci_.CallFunc = nullptr;
  clsWindowBase::OnRelease();
}

clsStepConfirmUI::clsStepConfirmUI(OCI oci)
    : clsUIBase({.jsonPath = "publish/ui_exploration_step_confirm.json"}), oci_(std::move(oci)) {}

void clsStepConfirmUI::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  // Without a text the button keeps the one from its layout.
  if (oci_.Text) SetLabelText("panel.btn_ok.text_ok", *oci_.Text);
  SetBtnClickedCB("panel.btn_ok", [this] {
    // Nothing closes here; that is left to the bubble that holds this.
    if (const auto callFunc = oci_.CallFunc) callFunc();
  });
}

void clsStepConfirmUI::OnRelease() {
  oci_.CallFunc = nullptr;
  clsUIBase::OnRelease();
}

std::shared_ptr<clsStepConfirmUI> CreateStepConfirmUI(std::optional<std::string> text, std::function<void()> func) {
  return New<clsStepConfirmUI>(clsStepConfirmUI::OCI{.Text = std::move(text), .CallFunc = std::move(func)});
}

clsEventWindow::clsEventWindow(OCI oci)
    : clsWindowBase(popOver("publish/ui_exploration_event.json", false)), oci_(std::move(oci)) {}

void clsEventWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  // With no event id, or no row for it, the texts stay empty and the window falls back to its
  // general heading.
  const LostRuinsEventRow* row = oci_.EventId ? MODEL::GetEventInfo(*oci_.EventId) : nullptr;
  const std::string name = row ? row->EventName.value_or("") : "";
  SetLabelText("panel.text_event", name);
  // An event without a name of its own is headed as what it is.
  SetVisible("panel.text_kind", name.empty());
  SetLabelText("panel.number_score", row ? row->CreditDesc : "");
  SetLabelText("panel.desc_event", row ? row->Desc : "");
  // The privilege has no use yet.
  SetBtnClickedCB("panel.btn_prerogative", [] {});
  SetBtnClickedCB("panel.btn_ok", [this] {
    if (const auto callFunc = oci_.CallFunc) callFunc();
    Close();
  });
}

void clsEventWindow::OnRelease() {
  oci_.CallFunc = nullptr;
  clsWindowBase::OnRelease();
}

clsEventCreditWindow::clsEventCreditWindow(OCI oci)
    : clsWindowBase(popOver("publish/ui_exploration_extra_record.json", true)), oci_(std::move(oci)) {}

void clsEventCreditWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  SetLabelText("panel.base_record.number_record", "{}", oci_.BaseCredit.value_or(0));
  SetLabelText("panel.extra_record.number_record", "{}", oci_.ExtCredit.value_or(0));
  SetLabelText("panel.text_tips", oci_.Message.value_or(""));
}

clsRadioWindow::clsRadioWindow(OCI oci)
    : clsWindowBase(popOver("publish/ui_exploration_radio.json", false)), oci_(std::move(oci)) {}

void clsRadioWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  std::vector<int> ids;
  for (const auto& [questionId, row] : MODEL::GetRadioBlankMap()) ids.push_back(questionId);
  // As many as are left to ask, never below zero nor above what the table holds: a total of 5 with
  // 3 done draws 2, and 6 done draws none. It is worked out before `ids` is moved away.
  const size_t count = std::min(static_cast<size_t>(std::max(oci_.Total - oci_.Progress, 0)), ids.size());
  questionList_ = RandomValues(std::move(ids), count);
  for (size_t option = 0; option < std::size(kOptionButtons); ++option) {
    SetBtnClickedCB(fmt::format("{}{}", kRadio, kOptionButtons[option]),
                    [this, option] { answer(static_cast<int>(option) + 1); });
  }
}

void clsRadioWindow::beforeOpen() {
  clsWindowBase::beforeOpen();
  // The first question is filled in before the window shows, which leaves the list one shorter
  // than it was drawn.
  ChangeQuestion();
}

void clsRadioWindow::OnRelease() {
  oci_.ScoreFunc = nullptr;
  clsWindowBase::OnRelease();
}

void clsRadioWindow::ChangeQuestion() {
  // With nothing left, the question on screen and the progress stay as they are.
  if (questionList_.empty()) return;
  questionId_ = questionList_.back();
  questionList_.pop_back();
  // Raised before the labels are set, so a quiz resumed with 2 done shows its next question as
  // number 3.
  ++oci_.Progress;
  const LostRuinsQuestionRow& row = MODEL::GetRadioBlankMap().At(questionId_);
  SetLabelText(fmt::format("{}serial_number", kRadio), "{}", oci_.Progress);
  SetLabelText(fmt::format("{}text_question", kRadio), row.Desc);
  SetLabelText(fmt::format("{}progress.text_done", kRadio), "{}", oci_.Progress);
  SetLabelText(fmt::format("{}progress.text_all", kRadio), "{}", oci_.Total);
  const std::string* options[] = {&row.Option1, &row.Option2, &row.Option3, &row.Option4};
  for (size_t option = 0; option < std::size(kOptionButtons); ++option) {
    SetLabelText(fmt::format("{}{}", kRadio, kOptionButtons[option]), *options[option]);
  }
}

void clsRadioWindow::answer(int option) {
  // Both are copied because `Close` may lead to the release that clears the callback, and
  // `ChangeQuestion` replaces the id.
  const auto score = oci_.ScoreFunc;
  const int questionId = questionId_;
  // An empty list means that the question just answered was the last, since each is taken off the
  // list as it is shown.
  if (questionList_.empty()) {
    Close();
    if (score) score(questionId, option);
    return;
  }
  if (score) score(questionId, option);
  ChangeQuestion();
}

std::string ChangeText(int change) { return change >= 0 ? fmt::format("+{}", change) : fmt::format("{}", change); }

clsChangeWindow::clsChangeWindow(std::string jsonPath, std::string amountPath, std::optional<int> change,
                                 std::function<void()> callFunc)
    : clsWindowBase(popOver(std::move(jsonPath), true)),
      amountPath_(std::move(amountPath)),
      change_(change),
      callFunc_(std::move(callFunc)) {}

void clsChangeWindow::Init() {
  clsWindowBase::Init();
  GUIDE_ANCHORS::Register(*this);
  // A missing change is shown as "+0".
  SetLabelText(amountPath_, ChangeText(change_.value_or(0)));
}

void clsChangeWindow::afterClose() {
  // The next step of the event starts with the window gone.
  const std::function<void()> callFunc = std::exchange(callFunc_, nullptr);
  clsWindowBase::afterClose();
  if (callFunc) callFunc();
}

clsStepWindow::clsStepWindow(OCI oci)
    : clsChangeWindow("publish/ui_exploration_step_change.json", "panel.number_resource", oci.DiffStep,
                      std::move(oci.CallFunc)) {}

clsEnergyWindow::clsEnergyWindow(OCI oci)
    : clsChangeWindow("publish/ui_exploration_power_change.json", "panel.number_power", oci.DiffEnergy,
                      std::move(oci.CallFunc)) {}

// Only the callback is moved out of `oci` for the base, so the type can still be read for the
// member afterwards.
clsResourceWindow::clsResourceWindow(OCI oci)
    : clsChangeWindow("publish/ui_exploration_resource_change.json", "panel.number_resource", oci.DiffResource,
                      std::move(oci.CallFunc)),
      resourceType_(oci.ResourceType) {}

void clsResourceWindow::Init() {
  clsChangeWindow::Init();
  // With no type, or no row for it, the name is blank and the picture stays the layout's.
  const CoinTypeRow* coin = resourceType_ ? SHOP::GetResourceInfoByType(*resourceType_) : nullptr;
  SetLabelText("panel.text_resource", coin ? coin->Name : "");
  if (coin) SetImage("panel.img_rq", coin->Icon);
}

}  // namespace tormelix::WINDOW
