#include "app/boot.h"

#include "account/report.h"
#include "app/module_table.h"
#include "app/splash.h"
#include "content/tables/all_tables.h"
#include "core/config.h"
#include "core/display.h"
#include "core/file.h"
#include "core/global.h"
#include "core/import.h"
#include "core/log.h"
#include "core/native_layer.h"
#include "core/runtime.h"
#include "core/settings.h"
#include "core/traceback.h"
#include "engine/director.h"
#include "screens/login/login_window.h"
#include "screens/main/main_scene.h"
#include "ui/scene.h"

namespace tormelix {
namespace {

constexpr double kLogoFadeSeconds = 0.3;
constexpr double kLogoSeconds = 1.2;
constexpr double kFirstSceneFadeSeconds = 0.5;

// Whether this run's boot has reached its end.
struct BootState {
  bool done = false;
};

void markBooted() { Runtime::Current().Get<BootState>().done = true; }

// Patched resources are found before the package's own.
void addSearchPaths() {
  std::vector<std::string> folders{"res", "res/publish"};
  const std::string assets = GGetAssetsDirFullPath();
  // The pictures of a half-merged patch may not fit the package's tables.
  if (FILES::IsDir(assets) && !FILES::IsExits(assets + "/" + CExternal::LOCKFILE_NAME)) {
    folders.insert(folders.begin(), {assets + "/res", assets + "/res/publish"});
    Printf("addSearchPath\t{}\t{}", folders[0], folders[1]);
  }
  GetDirector().GetResources().SetSearchPaths(std::move(folders));
}

void startModules() {
  Print("load enet successfully!!!!");
  InitModules();
  if (!GetSettings().mIS_DEV) SilencePrinting();
  GSystemStartup();
  GetDirector().SetStatsVisible(CONFIG::GetResolutionInfo().EnableStats.Value || GetSettings().mIS_DEV);
}

// Loads behind the logo what would make the game stutter on first use. A broken file must not keep the player from the
// login screen, where a patch may mend it.
void preload() {
  AllTables::ForEach([]<class Table> { ProtectedCall([] { GImport<Table>(); }); });
  ProtectedCall(MAIN_SCENE::Preload);
}

// The last step of the boot.
void Main() {
  SCENE::ReplaceScene(*New<SCENE::clsScene>(), kFirstSceneFadeSeconds);
  REPORT::SendStartGame();
  LOGIN_WINDOW::Open();
  markBooted();
}

}  // namespace

bool HasBooted() { return Runtime::Current().Get<BootState>().done; }

void Boot(Opening opening) {
  Printf("AssetFullPath:{}", CExternal::getStorageAssetFullPath());
  Printf("Use {} as script full path", GGetScriptDirFullPath());
  FILES::Init();
  addSearchPaths();
  ProtectedCall([opening] {
    SetUpDisplay();
    if (opening == Opening::EmptyScene) {
      startModules();
      SCENE::RunWithScene(*New<SCENE::clsScene>());
      markBooted();
      return;
    }
    SPLASH::LoadSplash(kLogoFadeSeconds, kLogoSeconds, [] {
      startModules();
      preload();
      Main();
    });
  });
}

}  // namespace tormelix
