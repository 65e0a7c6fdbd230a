/*
 * Hangs a hidden console on scenes through the scene hooks that Init adds, and keeps the table of
 * Ctrl hotkeys that those consoles look up. Each console has its own key listener, but the Ctrl
 * state, the history cursor, the bindings and the object snapshot sit in one module state shared
 * by all of them. A typed line goes through runLater to the command interpreter, while a hotkey
 * calls its function at once. Init must run before SystemStartup, which logs just the bindings
 * made by then.
 */
#include "screens/debug/debug_ui.h"

#include <fmt/format.h>

#include <map>

#include "base/package.h"
#include "base/text.h"
#include "content/messages/developer.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/log.h"
#include "core/object.h"
#include "core/process_figures.h"
#include "core/settings.h"
#include "core/timer.h"
#include "core/traceback.h"
#include "engine/director.h"
#include "engine/input.h"
#include "engine/resources.h"
#include "engine/widgets/text_field.h"
#include "net/network.h"
#include "screens/common/cmd.h"
#include "screens/debug/creation_sites.h"
#include "ui/layout_cache.h"
#include "ui/scene.h"
#include "ui/ui_base.h"
#include "ui/window/msg_box.h"

namespace tormelix::DEBUGUI {
namespace {

// The place is where RegisterHotkey was called, since its default argument is evaluated at the
// call. SystemStartup prints it.
struct Binding {
  Hotkey function;
  std::source_location place;
};

struct State {
  bool IS_ENABLE_DEBUG = false;
  bool IS_DUMP_OBJ = false;
  // Shared rather than kept per console, so a Ctrl held down while the scene changes still counts
  // for the next scene's console.
  bool ctrlPressed = false;
  // Counts the steps taken into the history and is not an index: 0 means that none is shown, and
  // otherwise the last entry shown is history[curExCmd - 1].
  size_t curExCmd = 0;
  // Keyed by lower-case letter; RegisterHotkey and onKey both lower the case, and must go on
  // agreeing.
  std::map<char, Binding> ctrlFuncMap;
  std::optional<ObjectId> snapshot;
};

State& state() { return ModuleState<State>(); }

constexpr std::string_view kBottomScene = "已经到达主场景，不要再退了吧？";

bool onPhone() {
  const TargetPlatform platform = GetSettings().platform;
  return platform == TargetPlatform::Android || platform == TargetPlatform::IPhone || platform == TargetPlatform::IPad;
}

// Runs a typed line a frame later, so that a command never runs inside the field's own event.
void runLater(std::string line) {
  TIMER::CallOnce(0, [line = std::move(line)] {
    try {
      // By the time this runs the caller has returned, so an exception from the command has to be
      // caught here and handed to the hook.
      CMD::ProcessWizcmd(line);
    } catch (const std::exception& error) {
      ExceptHook(error);
    }
  });
}

void popScene() {
  if (SCENE::GetSceneStackSize() > 0) {
    SCENE::PopScene();
  } else {
    MSG_BOX::CreateTips(kBottomScene);
  }
}

}  // namespace

// One scene's console.
class clsDebugConsole : public UI_BASE::clsUIBase {
 public:
  explicit clsDebugConsole(SCENE::clsScene& scene) : clsUIBase({.jsonPath = "publish/ui_debug.json"}), scene_(scene) {}

  // Ctrl+D: shows a closed console and hides an open one.
  void ctrlDHandleFunction() {
    open_ = !open_;
    showOrHide(open_);
  }

 private:
  void Init() override {
    clsUIBase::Init();
    // The button is usable everywhere but on phones and tablets, where it needs the development
    // setting.
    SetUsable("btnHide", !onPhone() || GetSettings().mIS_DEV);
    field().SetEventHandler([this](engine::TextField& field, engine::TextFieldEvent event) {
      if (GetCProto().IsVisible()) listKeyPress(field, event);
    });
    SetTouchCb("btnHide", engine::TouchPhase::Ended, [this](auto&&...) { showOrHide(!GetCProto().IsVisible()); });
    SetTouchCb("btnRun", engine::TouchPhase::Ended, [this](auto&&...) {
      // The trimmed line is copied before the field is cleared, because it has to last until the
      // next frame.
      const std::string line(Strip(field().GetText()));
      if (line.empty()) return;
      field().SetText("");
      runLater(line);
    });
    showOrHide(false);
    // The listener stays on while the console is hidden; otherwise Ctrl+D could not be heard to
    // open it, nor would the other hotkeys work in a closed one.
    keyListener_ = GetDirector().GetInput().AddKeyListener([this](engine::KeyEvent key) { onKey(key); });
  }

  void OnRelease() override {
    // The listener's callback holds a bare pointer to this console, so it must be gone before the
    // console is.
    GetDirector().GetInput().RemoveKeyListener(keyListener_);
    clsUIBase::OnRelease();
  }

  engine::TextField& field() { return Child<engine::TextField>("inputBg.inputBar"); }

  // Moves the input bar, the run button and the keyboard together, so that a hidden field does not
  // keep hold of the keyboard.
  void showOrHide(bool shown) {
    SetUsable("inputBg", shown);
    GetCProto().SetVisible(shown);
    SetUsable("btnRun", shown);
    if (shown) {
      field().AttachKeyboard();
    } else {
      field().DetachKeyboard();
    }
  }

  // Keys reach the console of the scene that is showing.
  void onKey(engine::KeyEvent key) {
    // Several scenes may be alive at once, each with a listening console. Without this test one
    // key press would run its hotkey once for each of them.
    if (SCENE::GetRunningScene().get() != &scene_) return;
    if (key.code == engine::kKeyControl) {
      // Press and release are both recorded here, before the test below drops releases.
      state().ctrlPressed = key.pressed;
      return;
    }
    // std::tolower is defined for values of an unsigned char and EOF, so greater codes are dropped
    // first. Code 68, 'D', becomes 'd' and finds the binding of that letter.
    if (key.code > 255 || !key.pressed || !state().ctrlPressed) return;
    const char letter = static_cast<char>(std::tolower(key.code));
    const auto binding = state().ctrlFuncMap.find(letter);
    if (binding == state().ctrlFuncMap.end()) return;
    // Called through a copy, because a hotkey may rebind its own key, which would replace the
    // stored function while it runs.
    const Hotkey function = binding->second.function;
    function(*this, key.code);
  }

  SCENE::clsScene& scene_;
  bool open_ = false;
  int keyListener_ = 0;
};

void LoadUI(SCENE::clsScene& scene) {
  // As the scene's debug canvas, it goes with the scene.
  scene.SetLayer(SCENE::CANVAS_DEBUG_UI, New<clsDebugConsole>(scene));
}

void SetDebug(bool flag) { state().IS_ENABLE_DEBUG = flag; }

bool IsDebug() { return state().IS_ENABLE_DEBUG; }

// The flag also decides whether ProcessReport ends with an object dump.
void SetObjDump(bool flag) {
  state().IS_DUMP_OBJ = flag;
  EnableCreateInfo(flag);
}

void RegisterHotkey(char key, Hotkey function, std::source_location place) {
  state().ctrlFuncMap.insert_or_assign(static_cast<char>(std::tolower(key)), Binding{std::move(function), place});
}

// The first call has nothing to compare with and just takes a snapshot. From then on the old one
// is closed before the new one opens, so each call covers the stretch since the one before.
void DumpIncreaseObj() {
  if (state().snapshot) GObjDumpEnd(*state().snapshot);
  state().snapshot = GObjDumpStart();
}

void listKeyPress(engine::TextField& field, const engine::TextFieldEvent& event) {
  if (event.kind != engine::TextFieldEvent::Kind::Submitted) return;
  const std::vector<std::string>& history = CMD::GetHistoryCmd();
  size_t& cursor = state().curExCmd;
  if (event.key == engine::kKeyEnter) {
    const std::string line(Strip(field.GetText()));
    if (line.empty()) return;
    field.SetText("");
    runLater(line);
    // The next Up starts again from history[0].
    cursor = 0;
  } else if (event.key == engine::kKeyUp && cursor + 1 <= history.size()) {
    // The guard amounts to cursor < size, which keeps the index inside the history. With two
    // entries, Up shows history[0] and then history[1], leaving the cursor at 2, and a third Up
    // does nothing.
    field.SetText(history[cursor++]);
  } else if (event.key == engine::kKeyDown && cursor >= 2) {
    // From cursor 2 this steps back to 1 and shows history[0]. At 1 or 0 Down leaves the field as
    // it is.
    field.SetText(history[--cursor - 1]);
  }
}

void ReloadChangedFiles() {
  // The frame loop stands still while the tables change under it, and is given back as it was found: a broken table
  // must not stop every timer of the game for good, nor may the reload end a pause that the trace window holds.
  engine::Director& director = GetDirector();
  const bool wasPaused = director.IsPaused();
  director.SetPaused(true);
  std::vector<std::string> updated;
  try {
    updated = GRuntimeReimport();
  } catch (...) {
    director.SetPaused(wasPaused);
    throw;
  }
  director.SetPaused(wasPaused);
  if (updated.empty()) {
    MSG_BOX::CreateTips("no file updated!");
  } else {
    MSG_BOX::CreateTips(fmt::format("updated files:\n{}\n", fmt::join(updated, "\n")));
  }
}

// CPU use arrives as a fraction, so 0.25 prints as 25.00%. Sizes are cut to whole units: 2097152
// resident bytes print as 2048KB.
void ProcessReport() {
  const ProcessFigures figures = GetProcessFigures();
  GPrint(fmt::format("{0}process info begin{0}", std::string(20, '=')));
  Print(fmt::format("cpu={:.2f}%,mem={}KB,formulamem=0KB,maxmem={}KB,sys={}MB", figures.cpuUse * 100,
                    static_cast<int64_t>(figures.residentBytes / 1024),
                    static_cast<int64_t>(figures.peakResidentBytes / 1024),
                    static_cast<int64_t>(figures.physicalBytes / 1024 / 1024)));
  GPrint(fmt::format("{}process info end{}", std::string(20, '='), std::string(22, '=')));
  UI_BASE::GPrintRetainedResource();
  GPrint(fmt::format("object:{}", CountObjects()));
  if (state().IS_DUMP_OBJ) DumpIncreaseObj();
}

void Init() {
  for (const auto hook : {HOOK::HookType::RunScene, HOOK::HookType::ReplaceScene, HOOK::HookType::PushScene}) {
    // The cast is unchecked and relies on these three hooks passing a scene.
    HOOK::AddHook(hook, "LoadDebugUI", [](clsObject& scene) { LoadUI(static_cast<SCENE::clsScene&>(scene)); });
  }
  RegisterHotkey('o', [](clsDebugConsole&, int) {
    // The flag is flipped first, so the note below reads the new value.
    SetObjDump(!state().IS_DUMP_OBJ);
    MSG_BOX::CreateTips(fmt::format("object dump open={}", state().IS_DUMP_OBJ));
  });
  RegisterHotkey('t', [](clsDebugConsole&, int) { DumpCProto(); });
  RegisterHotkey('d', [](clsDebugConsole& console, int) { console.ctrlDHandleFunction(); });
  RegisterHotkey('r', [](clsDebugConsole&, int) { ReloadChangedFiles(); });
  RegisterHotkey('b', [](clsDebugConsole&, int) { popScene(); });
  RegisterHotkey('m', [](clsDebugConsole&, int) { popScene(); });
  RegisterHotkey('s', [](clsDebugConsole&, int) {
    NETWORK::Send(msg::developer::ReImportAll{}, [](const msg::developer::ReImportAll::Reply& reply) {
      if (!reply.ok) return;
      if (reply.updateList.empty()) {
        CMD::TellMe("server no file updated!");
      } else {
        CMD::TellMeF("updated server files:\n{}\n", fmt::join(reply.updateList, "\n"));
      }
    });
  });
  RegisterHotkey('i', [](clsDebugConsole&, int) {
    GPrint("CachedTextureInfo:");
    for (const std::string& line : Split(GetDirector().GetResources().DescribeTextures(), "\n")) GPrint(line);
  });
  RegisterHotkey('f', [](clsDebugConsole&, int) { ProcessReport(); });
  RegisterHotkey('n', [](clsDebugConsole&, int) {
    NETWORK::Send(msg::developer::IgnoreNewbie{}, [](const msg::developer::IgnoreNewbie::Reply&) {});
  });
}

void SystemStartup() {
  for (const auto& [key, binding] : state().ctrlFuncMap) {
    std::string file = binding.place.file_name();
    // Cuts the path at its last "src/", so "/work/src/screens/a.cpp" is logged as
    // "src/screens/a.cpp"; a path without it is logged whole.
    if (const size_t src = file.rfind("src/"); src != std::string::npos) file = file.substr(src);
    GPrint(fmt::format("hotkey-binding,[ctrl + {}]:(defined:[{}:{}])", key, file, binding.place.line()));
  }
}

}  // namespace tormelix::DEBUGUI
