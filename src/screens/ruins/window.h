// The lost ruins' windows: the day's choice of challenge, the bubble that confirms a step, an event's window, its
// credit, the quiz and the small windows that show a change of steps, energy or a resource. None sends a request.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/resource.h"
#include "ui/window/window_base.h"

namespace tormelix::WINDOW {

struct ModeChoice {
  int ModeType = 0;
};

// No close button and no auto-close: the player must pick.
class clsModeWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    std::function<void(const ModeChoice&)> CallFunc;
  };
  explicit clsModeWindow(OCI oci);

  std::optional<int> GetCurModeType() const { return curModeType_; }

 private:
  void Init() override;
  void OnRelease() override;

  OCI oci_;
  std::optional<int> curModeType_;
};

// Not a window: its bubble holds it, and releases it when it closes.
class clsStepConfirmUI : public UI_BASE::clsUIBase {
 public:
  struct OCI {
    std::optional<std::string> Text;
    std::function<void()> CallFunc;
  };
  explicit clsStepConfirmUI(OCI oci);

 private:
  void Init() override;
  void OnRelease() override;

  OCI oci_;
};

std::shared_ptr<clsStepConfirmUI> CreateStepConfirmUI(std::optional<std::string> text, std::function<void()> func);

class clsEventWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    std::optional<int> EventId;
    std::function<void()> CallFunc;  // Before the window closes.
  };
  explicit clsEventWindow(OCI oci);

 private:
  void Init() override;
  void OnRelease() override;

  OCI oci_;
};

// Closes with the next touch, and calls nobody back.
class clsEventCreditWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    std::optional<int> BaseCredit;
    std::optional<int> ExtCredit;
    std::optional<std::string> Message;
  };
  explicit clsEventCreditWindow(OCI oci);

 private:
  void Init() override;

  OCI oci_;
};

// Five questions drawn from the table, one at a time; each answer goes to `ScoreFunc` with its question's id and the
// option chosen, 1 to 4. After the last the window closes first, so that whatever follows starts with it gone.
class clsRadioWindow : public WINDOW_BASE::clsWindowBase {
 public:
  struct OCI {
    int Progress = 0;
    int Total = 0;
    std::function<void(int questionId, int option)> ScoreFunc;
  };
  explicit clsRadioWindow(OCI oci);

  // The questions still to come; the first is taken off as the window opens.
  const std::vector<int>& GetQuestionList() const { return questionList_; }
  int GetProgress() const { return oci_.Progress; }
  // Shows the next question from the end of the list.
  void ChangeQuestion();

 private:
  void Init() override;
  void OnRelease() override;
  void beforeOpen() override;

  void answer(int option);

  OCI oci_;
  std::vector<int> questionList_;
  int questionId_ = 0;
};

// "+3", "+0", "-2".
std::string ChangeText(int change);

// A change of steps, energy or a resource. It closes with the next touch, and calls back once it has gone.
class clsChangeWindow : public WINDOW_BASE::clsWindowBase {
 public:
  clsChangeWindow(std::string jsonPath, std::string amountPath, std::optional<int> change,
                  std::function<void()> callFunc);

 protected:
  void Init() override;
  void afterClose() override;

 private:
  std::string amountPath_;
  std::optional<int> change_;
  std::function<void()> callFunc_;
};

class clsStepWindow : public clsChangeWindow {
 public:
  struct OCI {
    std::optional<int> DiffStep;
    std::function<void()> CallFunc;
  };
  explicit clsStepWindow(OCI oci);
};

class clsEnergyWindow : public clsChangeWindow {
 public:
  struct OCI {
    std::optional<int> DiffEnergy;
    std::function<void()> CallFunc;
  };
  explicit clsEnergyWindow(OCI oci);
};

class clsResourceWindow : public clsChangeWindow {
 public:
  struct OCI {
    std::optional<int> DiffResource;
    std::optional<tormelix::ResourceType> ResourceType;
    std::function<void()> CallFunc;
  };
  explicit clsResourceWindow(OCI oci);

 private:
  void Init() override;

  std::optional<tormelix::ResourceType> resourceType_;
};

}  // namespace tormelix::WINDOW
