/*
 * Decodes the words banned from texts and rejects an empty one, since every text contains the
 * empty string.
 */
#include "content/tables/text_filter_table.h"

#include "base/codec.h"

namespace tormelix {

void TextFilterRow::Validate() const { Assert(!TextFilter.empty(), "an empty word would ban every text"); }

TextFilterTable TextFilterTable::Load(const TableFile& file) { return DecodeAs<TextFilterTable>(file.root, file.name); }

}  // namespace tormelix
