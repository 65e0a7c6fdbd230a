// The window in which the player types a gift code. It closes as soon as the code is sent; the reply shows the
// server's word and what the code gave.
#pragma once

namespace tormelix::CDKEY_WINDOW {

void Init();
void Open();

}  // namespace tormelix::CDKEY_WINDOW
