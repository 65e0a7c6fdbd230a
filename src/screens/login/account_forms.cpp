/*
 * Holds the login and the registration form, which share their keyboard handling and their way to
 * the platform. A form adds its fields in Init, and the order of those AddEditor calls is the
 * order in which the keys walk through them. Confirming checks the texts, then Attempt sends them
 * and hands the answer to a method of the panel. Each form keeps its confirm button usable only
 * while its isComplete holds.
 */
#include "screens/login/account_forms.h"

#include "content/name_check.h"
#include "core/import.h"
#include "engine/input.h"
#include "engine/widgets/button.h"
#include "ui/window/msg_box.h"

namespace tormelix::LOGIN_WINDOW {
namespace {

using Kind = engine::TextFieldEvent::Kind;

constexpr const char* kBadAccountText = "用户名只能为英文字母、数字或下划线组合！";

// Null when there is none.
const char* objectionToRegistering(std::string_view account, std::string_view password) {
  using namespace NAME_CHECK;
  // The first failing check decides the message. Characters come before lengths, so a short
  // account with a forbidden character hears about the character first.
  if (!IsAccountValid(account)) return kBadAccountText;
  if (!IsPasswordValid(password)) return "密码只能是英文字母、数字或者下划线组合！";
  if (!IsNameValid(GetTables(), account)) return "您输入的用户名可能比较敏感，请重新选择一个用户名注册!";
  if (!IsNewRegisterNameLengthValid(account)) return "用户名必须为6-20个英文字母、数字或者下划线！";
  if (!IsPasswordNameLengthValid(password)) return "密码必须为6-20个英文字母、数字或者下划线！";
  return nullptr;
}

void showCheck(engine::TextField& field, bool passed) {
  field.SetColor(passed ? PASSWD_CORECT_COLOR : PASSWD_ERR_COLOR);
}

}  // namespace

clsAccountForm::clsAccountForm(std::string jsonPath, clsLoginTabWindow& panel)
    : clsUIBase({.jsonPath = std::move(jsonPath)}), loginTabWindow_(Ref(&panel)) {}

void clsAccountForm::OnRelease() {
  for (const auto& editor : editors_) editor->Release();
  // Gives up the hold on the panel, so that a released form cannot keep it in memory. Attempt
  // needs this handle and must not run afterwards.
  loginTabWindow_.reset();
  clsUIBase::OnRelease();
}

// The returned pointer stays good when more editors are added, because the vector holds handles
// and not the editors themselves.
clsAccountForm::Editor* clsAccountForm::AddEditor(std::string_view areaPath, std::string_view fieldPath) {
  const size_t index = editors_.size();
  Editor& editor = *editors_.emplace_back(EDITOR_WITH_CURSOR::CreateController(*this, areaPath, fieldPath, true));
  editor.AddEventListenerTextField([this, index](engine::TextField&, engine::TextFieldEvent event) {
    // Returns here, so OnFieldEvent never sees a submission; the other kinds go on to it, focus
    // changes included.
    if (event.kind == Kind::Submitted) return onSubmitted(index, event.key);
    if (event.kind == Kind::Attached) DispatchEvent(EVENT_ATTACH_IME);
    if (event.kind == Kind::Detached) DispatchEvent(EVENT_DETACH_IME);
    OnFieldEvent(*editors_[index], event.kind);
  });
  return &editor;
}

// Up goes back a field and does nothing on the first. Any other key goes forward, but on the last
// field only Enter submits.
void clsAccountForm::onSubmitted(size_t index, int key) {
  if (key == engine::kKeyUp) {
    if (index > 0) editors_[index - 1]->GetTextField().AttachKeyboard();
  } else if (index + 1 < editors_.size()) {
    editors_[index + 1]->GetTextField().AttachKeyboard();
  } else if (key == engine::kKeyEnter) {
    OnLastFieldSubmitted();
  }
}

void clsAccountForm::Attempt(Request request, const PLATFORM::Params& params, Handler handler) {
  // A handle of its own, because the answer may arrive after this form has been released and its
  // member emptied.
  const std::shared_ptr<clsLoginTabWindow> panel = loginTabWindow_;
  request(mPLATFORM_SOLBRIN, params, [panel, params, handler](const PlatformLoginResult& result) {
    // The account is stored before the handler runs, and also when the panel has gone by then,
    // since the platform has accepted it.
    if (result.success) ACCOUNT::SetAccount(params.uuid, params.password);
    if (IsAlive(panel)) std::invoke(handler, panel, result);
  });
  panel->GetLoginWindow().UpdateEnterBtnStatus();
}

void clsLoginWidget::Init() {
  clsAccountForm::Init();
  account_ = AddEditor("sign_in.account", "sign_in.account.edit_account");
  password_ = AddEditor("sign_in.password", "sign_in.password.edit_password");
  SetBtnClickedCB("sign_in.btn_ok", [this] { onLoginConfirm(); });
  updateBtnStatus();
}

// Needs Init to have run, which sets both editors.
void clsLoginWidget::Prefill(const ACCOUNT::OwnAccount& own) {
  account_->SetText(own.account);
  password_->SetText(own.passwd);
  updateBtnStatus();
}

bool clsLoginWidget::isComplete() const { return !account_->GetText().empty() && !password_->GetText().empty(); }

void clsLoginWidget::updateBtnStatus() { SetUsable("sign_in.btn_ok", isComplete()); }

void clsLoginWidget::OnLastFieldSubmitted() {
  if (isComplete()) onLoginConfirm();
}

void clsLoginWidget::onLoginConfirm() {
  const PLATFORM::Params params{.uuid = account_->GetText(), .password = password_->GetText()};
  // Only the account's characters are checked here; the rules on length and wording apply to
  // registering alone.
  if (!NAME_CHECK::IsAccountValid(params.uuid)) return MSG_BOX::Info("", kBadAccountText);
  Attempt(PLATFORM::Login, params, &clsLoginTabWindow::platformLoginHandler);
}

void clsRegisterWidget::Init() {
  clsAccountForm::Init();
  account_ = AddEditor("new_account.account", "new_account.account.edit_account");
  password_ = AddEditor("new_account.password", "new_account.password.edit_password");
  passwordAgain_ = AddEditor("new_account.password_again", "new_account.password_again.edit_password");
  auto& consent = Child<engine::CheckBox>("new_account.check_box");
  consent.SetSelected(true);
  // The box may report a change after the form is gone, and the guard then drops the call.
  consent.SetChangeHandler(IfAlive(this, [this](bool) { updateRegisterBtnStatus(); }));
  SetBtnClickedCB("new_account.btn_ok", [this] { onRegisterConfirm(); });
  // While the register button is grey it takes no touch, and one on it lands here, to hear what is missing.
  SetTouchCb("new_account.refusal", engine::TouchPhase::Ended, [this](const engine::Touch&) {
    if (const char* missing = missingField()) MSG_BOX::Info("", missing);
  });
  updateRegisterBtnStatus();
}

// Names the first gap only, from top to bottom. It must ask for the same things as isComplete: a
// condition added there alone would leave the button grey with nothing to tell the player.
const char* clsRegisterWidget::missingField() const {
  if (account_->GetText().empty()) return "请输入账号";
  if (password_->GetText().empty()) return "请输入密码";
  if (password_->GetText() != passwordAgain_->GetText()) return "两次输入的密码不一致";
  if (!Child<engine::CheckBox>("new_account.check_box").IsSelected()) return "请先勾选“我已阅读健康游戏忠告”";
  return nullptr;
}

void clsRegisterWidget::OnFieldEvent(Editor& editor, Kind kind) {
  if (&editor == account_) {
    // Typing in either password field recolours the second one, as a change in the first can break
    // the match too. Mere focus changes are left out, so an untouched field is not marked wrong.
    showCheck(account_->GetTextField(), !account_->GetText().empty());
  } else if (kind == Kind::Inserted || kind == Kind::Deleted) {
    showCheck(passwordAgain_->GetTextField(), passwordsMatch());
  }
  updateRegisterBtnStatus();
}

bool clsRegisterWidget::passwordsMatch() const {
  // Two empty fields are equal but do not count as a match.
  return !password_->GetText().empty() && password_->GetText() == passwordAgain_->GetText();
}

bool clsRegisterWidget::isComplete() const {
  return Child<engine::CheckBox>("new_account.check_box").IsSelected() && passwordsMatch() &&
         !account_->GetText().empty();
}

void clsRegisterWidget::updateRegisterBtnStatus() { SetUsable("new_account.btn_ok", isComplete()); }

void clsRegisterWidget::OnLastFieldSubmitted() {
  if (isComplete()) onRegisterConfirm();
}

void clsRegisterWidget::onRegisterConfirm() {
  const PLATFORM::Params params{.uuid = account_->GetText(), .password = password_->GetText()};
  // A usable button means only that the form is filled in; what the texts may contain is checked
  // here, before anything is sent.
  if (const char* objection = objectionToRegistering(params.uuid, params.password)) return MSG_BOX::Info("", objection);
  Attempt(PLATFORM::Register, params, &clsLoginTabWindow::platformRegisterHandler);
}

std::shared_ptr<clsLoginWidget> CreateLoginWidget(clsLoginTabWindow& panel) { return New<clsLoginWidget>(panel); }

std::shared_ptr<clsRegisterWidget> CreateReigsterWidget(clsLoginTabWindow& panel) {
  return New<clsRegisterWidget>(panel);
}

}  // namespace tormelix::LOGIN_WINDOW
