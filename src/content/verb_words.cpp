/*
 * Reads an effect by position, so the order of the arguments must stay name, place.
 */
#include "content/verb_words.h"

#include "content/tables/row_decoding.h"

namespace tormelix {

bool PlacedEffect::DecodeFrom(const Value& value, Decoder& decoder) {
  return DecodePositional(value, decoder, name, place);
}

}  // namespace tormelix
