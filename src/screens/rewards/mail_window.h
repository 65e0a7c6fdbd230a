// The mail box: the list of mails, one row of it, and the window that reads a mail and collects what it carries.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "content/save_data.h"
#include "ui/window/window_base.h"

namespace tormelix {

namespace MAIL_WINDOW {
void Init();
std::shared_ptr<WINDOW_BASE::clsWindowBase> Create();
// Also folds the main panel's palette away.
void Open();
}  // namespace MAIL_WINDOW

namespace MAIL_MSG_WIDGET {
// What a row shows in its icon area.
inline constexpr int CONTENT_TYPE_TEXT = 1;
inline constexpr int CONTENT_TYPE_GOLD = 2;
inline constexpr int CONTENT_TYPE_CASH = 3;
inline constexpr int CONTENT_TYPE_ITEM = 4;
inline constexpr int CONTENT_TYPE_OPEN = 5;

// Read first, then items, spar and gas; a mail of other goods looks like a text.
int ContentTypeOf(const MailRecord& mail);
// The icon of a row of that type; a row of items shows the first of them instead.
std::string_view IconOf(int contentType);
// A row, filled from the mail box as the list last read it. Tapping it opens the mail.
std::shared_ptr<UI_BASE::clsUIBase> Create(int64_t mailId);
}  // namespace MAIL_MSG_WIDGET

namespace MAIL_CONTENT_WINDOW {
// What the reading window offers: reading an unread mail, or closing a read one.
inline constexpr int CONTENT_TYPE_TEXT = 1;
inline constexpr int CONTENT_TYPE_TEXT_OPEN = 11;
inline constexpr int CONTENT_TYPE_REWARD = 2;
inline constexpr int CONTENT_TYPE_REWARD_GOT = 21;

int ContentTypeOf(const MailRecord& mail);
// `callFunc` runs once the window has closed.
std::shared_ptr<WINDOW_BASE::clsWindowBase> Create(int64_t mailId, std::function<void()> callFunc = {});
std::shared_ptr<WINDOW_BASE::clsWindowBase> Open(int64_t mailId, std::function<void()> callFunc = {});
}  // namespace MAIL_CONTENT_WINDOW

}  // namespace tormelix
