// The mail box: the list of mails, one row of it, and the window that reads a mail and collects what it carries.
#pragma once

#include <cstdint>
#include <functional>

namespace tormelix {

namespace MAIL_WINDOW {
void Init();
// Also folds the main panel's palette away.
void Open();
}  // namespace MAIL_WINDOW

namespace MAIL_CONTENT_WINDOW {
void Open(int64_t mailId, std::function<void()> callFunc = {});
}  // namespace MAIL_CONTENT_WINDOW

}  // namespace tormelix
