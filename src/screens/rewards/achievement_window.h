// The player's achievements: the step that each class is at, reached ones first; a reached row is claimed by a tap.
#pragma once

namespace tormelix::ACHIEVEMENT_WINDOW {

void Init();
void Open();

}  // namespace tormelix::ACHIEVEMENT_WINDOW
