// The developer console that every scene carries, hidden: one input line whose text goes to the GM command
// interpreter a frame later, and Ctrl hotkeys that reload tables, leave scenes, ask the server to reload, and log
// memory, object and texture reports. Ctrl+D shows it, and its hide button hides it.
#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace tormelix::engine {
class TextField;
struct TextFieldEvent;
}  // namespace tormelix::engine

namespace tormelix::SCENE {
class clsScene;
}

namespace tormelix::DEBUGUI {

class clsDebugConsole;

// Called with the console of the scene whose listener heard the key, and the key's code.
using Hotkey = std::function<void(clsDebugConsole& console, int code)>;

void Init();
// Logs the hotkeys and where each is defined.
void SystemStartup();

// Attaches a hidden console to the scene. Every scene that is run, replaces another or is pushed gets one.
void LoadUI(SCENE::clsScene& scene);

void SetDebug(bool flag);
bool IsDebug();
// Also records where objects are made.
void SetObjDump(bool flag);
// Binds Ctrl with a letter; a code is taken as its character. A binding replaces the earlier one of the key.
void RegisterHotkey(char key, Hotkey function, std::source_location place = std::source_location::current());
// Logs the objects made since the last call, and takes a new snapshot.
void DumpIncreaseObj();
// The text field's handler: Enter runs the line, Up and Down walk the history.
void listKeyPress(engine::TextField& field, const engine::TextFieldEvent& event);

// The reports that the console's keys and the GM commands share.
void ReloadChangedFiles();
void ProcessReport();

}  // namespace tormelix::DEBUGUI
