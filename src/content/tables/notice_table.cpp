/*
 * Decodes the loading screen's tips from a table file.
 */
#include "content/tables/notice_table.h"

#include "base/codec.h"

namespace tormelix {

NoticeTable NoticeTable::Load(const TableFile& file) { return DecodeAs<NoticeTable>(file.root, file.name); }

}  // namespace tormelix
