// The two forms of the publisher's own accounts: signing in, and registering.
#pragma once

#include <vector>

#include "account/platform.h"
#include "screens/login/account_panel.h"
#include "ui/widget/editor_with_cursor.h"

namespace tormelix::LOGIN_WINDOW {

// On a form, when one of its fields gains or loses the keyboard.
inline constexpr EventType<> EVENT_ATTACH_IME{"EVENT_ATTACH_IME"};
inline constexpr EventType<> EVENT_DETACH_IME{"EVENT_DETACH_IME"};

inline constexpr engine::Color PASSWD_CORECT_COLOR{255, 255, 255};
inline constexpr engine::Color PASSWD_ERR_COLOR{255, 0, 0};

// A column of fields. The Enter and arrow keys lead from one to the next, and Enter in the last one confirms.
class clsAccountForm : public UI_BASE::clsUIBase {
 public:
  clsAccountForm(std::string jsonPath, clsLoginTabWindow& panel);

 protected:
  using Editor = EDITOR_WITH_CURSOR::clsEditorWithCursor;

  void OnRelease() override;

  // From the top down. The editor lives as long as the form.
  Editor* AddEditor(std::string_view areaPath, std::string_view fieldPath);
  virtual void OnFieldEvent(Editor& editor, engine::TextFieldEvent::Kind kind) = 0;
  virtual void OnLastFieldSubmitted() = 0;

  using Request = void (*)(std::string_view platform, const PLATFORM::Params&, PlatformLoginCallback);
  using Handler = void (clsLoginTabWindow::*)(const PlatformLoginResult&);
  // Makes the attempt, stores the account if it succeeds, and gives the result to the panel.
  void Attempt(Request request, const PLATFORM::Params& params, Handler handler);

 private:
  void onSubmitted(size_t index, int key);

  std::shared_ptr<clsLoginTabWindow> loginTabWindow_;
  std::vector<std::shared_ptr<Editor>> editors_;
};

class clsLoginWidget : public clsAccountForm {
 public:
  explicit clsLoginWidget(clsLoginTabWindow& panel) : clsAccountForm("publish/ui_login_sign_in.json", panel) {}

  void Prefill(const ACCOUNT::OwnAccount& own);

 private:
  void Init() override;
  void OnFieldEvent(Editor&, engine::TextFieldEvent::Kind) override { updateBtnStatus(); }
  void OnLastFieldSubmitted() override;

  bool isComplete() const;
  void updateBtnStatus();
  void onLoginConfirm();

  Editor* account_ = nullptr;
  Editor* password_ = nullptr;
};

class clsRegisterWidget : public clsAccountForm {
 public:
  explicit clsRegisterWidget(clsLoginTabWindow& panel) : clsAccountForm("publish/ui_login_new_account.json", panel) {}

 private:
  void Init() override;
  void OnFieldEvent(Editor& editor, engine::TextFieldEvent::Kind kind) override;
  void OnLastFieldSubmitted() override;

  bool passwordsMatch() const;
  bool isComplete() const;
  // What keeps the form from being sent, first field first; null when nothing does.
  const char* missingField() const;
  void updateRegisterBtnStatus();
  void onRegisterConfirm();

  Editor* account_ = nullptr;
  Editor* password_ = nullptr;
  Editor* passwordAgain_ = nullptr;
};

std::shared_ptr<clsLoginWidget> CreateLoginWidget(clsLoginTabWindow& panel);
std::shared_ptr<clsRegisterWidget> CreateReigsterWidget(clsLoginTabWindow& panel);

}  // namespace tormelix::LOGIN_WINDOW
