// The steps of the optional guide that a message box carries.
#pragma once

namespace tormelix::MSG_BOX {

void GuideOnNormalBoxOpened();
void GuideOnBoxOpened();
// After OK was pressed in a box with two buttons, and its callback has run.
void GuideOnPromptAccepted();

}  // namespace tormelix::MSG_BOX
