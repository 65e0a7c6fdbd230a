#include "screens/login/patch_check.h"

#include "account/patch.h"
#include "core/global.h"
#include "core/native_layer.h"
#include "engine/widgets/bars.h"
#include "screens/login/account_panel.h"
#include "ui/window/msg_box.h"

namespace tormelix::LOGIN_WINDOW {
namespace {

double megabytes(double bytes) { return bytes / (1024 * 1024); }

// One run. Its listeners keep it until it ends and releases itself.
class clsPatchCheck : public clsObject {
 public:
  explicit clsPatchCheck(PatchOutcomes outcomes) : outcomes_(std::move(outcomes)) {}

 private:
  void Init() override {
    patch_ = PATCH::Create();
    patch_->SetUrlPrefix(PATCH::GetUrlPrefixOfBuild());
    patch_->SetBaseDir(GGetDownloadDirFullPath() + "/test");
    AddEventListener(*patch_, PATCH::EVENT_VERSION_FAILED, [this] { onFailed(); });
    AddEventListener(*patch_, PATCH::EVENT_DOWNLOAD_CONFIRM, [this](const PATCH::DownloadOffer& offer) { ask(offer); });
    AddEventListener(*patch_, PATCH::EVENT_ONE_FILE_PROG, [this](const PATCH::FileProgress& file) { show(file); });
    AddEventListener(*patch_, PATCH::EVENT_FINISH_PATCH, [this](const PATCH::Finish& finish) { onFinished(finish); });
    patch_->StartToGetVersionFile();
  }

  void OnRelease() override {
    if (window_) window_->Close();
    patch_->Release();
  }

  void ask(const PATCH::DownloadOffer& offer) {
    const auto download = [this, size = offer.Size] {
      acceptedSize_ = size;
      window_ = CreatePatchDownLoadWindow();
      window_->Open();
      patch_->StartToDownloadAllRes();
    };
    MSG_BOX::Confirm("patch提示", fmt::format("{:.1f}MB新资源，确定下载？", megabytes(offer.Size)),
                     MSG_BOX::OnOk(IfAlive(this, download)));
  }

  void show(const PATCH::FileProgress& file) {
    if (!window_) return;
    const bool counts = file.FileType == PATCH::TYPE_FILE_RES || file.FileType == PATCH::TYPE_FILE_SRC;
    const double received = patch_->GetDownloadedSize() + (counts ? file.Now : 0);
    // Sizes that the lists leave out count as 0, so more can arrive than was accepted.
    if (received >= acceptedSize_) {
      window_->updateProgress(100);
      return window_->SetMsg("正在安装patch，请勿退出游戏。");
    }
    window_->updateProgress(received / acceptedSize_ * 100);
    window_->SetMsg(fmt::format("已下载{:.1f}MB/{:.1f}MB...", megabytes(received), megabytes(acceptedSize_)));
  }

  void onFinished(const PATCH::Finish& finish) {
    Release();
    finish.Type == PATCH::TYPE_NULL_PATCH ? outcomes_.onUpToDate() : CExternal::restart();
  }

  void onFailed() {
    Release();
    MSG_BOX::Info("", "您的当前网络环境较差，建议您更换网络再次尝试。", MSG_BOX::OnOk(CExternal::restart));
    outcomes_.onFailure();
  }

  PatchOutcomes outcomes_;
  std::shared_ptr<PATCH::clsAssetsPatch> patch_;
  std::shared_ptr<clsPatchDownLoadWindow> window_;
  int64_t acceptedSize_ = 0;
};

}  // namespace

clsPatchDownLoadWindow::clsPatchDownLoadWindow()
    : clsWindowBase({.jsonPath = "publish/ui_login_update.json", .IsBucketBottom = false, .MaskColor = kLightMask}) {}

void clsPatchDownLoadWindow::Init() {
  clsWindowBase::Init();
  updateProgress(0);
}

void clsPatchDownLoadWindow::updateProgress(double percent) {
  Child<engine::ProgressBar>("update_panel.progressbar_bg.progressbar").SetPercent(percent);
  SetLabelText("update_panel.progressbar_bg.progressbar.percent", "{}%", static_cast<int>(percent));
}

std::shared_ptr<clsPatchDownLoadWindow> CreatePatchDownLoadWindow() {
  return WINDOW_BASE::Create<clsPatchDownLoadWindow>();
}

void CheckForPatch(PatchOutcomes outcomes) { New<clsPatchCheck>(std::move(outcomes)); }

}  // namespace tormelix::LOGIN_WINDOW
