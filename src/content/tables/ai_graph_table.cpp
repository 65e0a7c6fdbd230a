#include "content/tables/ai_graph_table.h"

#include "base/codec.h"

namespace tormelix {

bool AiLabel::DecodeFrom(const Value& value, Decoder& decoder) {
  if (!value.IsInt() && !value.IsString()) return decoder.Expected(value, "a label");
  text_ = value.IsInt() ? std::to_string(value.AsInt()) : value.AsString();
  return true;
}

AiGraphTable AiGraphTable::Load(const TableFile& file) { return DecodeAs<AiGraphTable>(file.root, file.name); }

}  // namespace tormelix
