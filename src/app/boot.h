// The boot sequence: search paths, the display, the splash screen, every module's start-up, and the login window.
#pragma once

namespace tormelix {

enum class Opening {
  Game,        // The splash screen, then the login window.
  EmptyScene,  // Every module has started at once, and a test opens what it wants to see.
};

// For the game this runs as far as the splash screen, and the rest follows when that has been shown. An error stops
// the sequence.
void Boot(Opening opening);

// Whether the latest boot has run to its end: the login window, or the empty scene, is up. Until then the splash's
// hand-off is still to come, and it replaces whatever scene is running.
bool HasBooted();

}  // namespace tormelix
