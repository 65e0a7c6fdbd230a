/*
 * Decodes the compact forms of curve ends and hit limits.
 */
#include "content/tables/skill_motion.h"

#include "content/tables/row_decoding.h"

namespace tormelix {

bool CurveEnd::DecodeFrom(const Value& value, Decoder& decoder) {
  // A bare "caster" sets only `at`; a record must give `at`, while its offsets may be left out.
  return value.IsString() ? Decode(value, at, decoder) : DecodeRow(value, decoder, *this, {"at"});
}

bool HitParams::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodePositional(value, decoder, maxHits, refreshSeconds);
}

}  // namespace tormelix
