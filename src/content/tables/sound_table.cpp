/*
 * Decodes the sound file into its typed sheets without further steps.
 */
#include "content/tables/sound_table.h"

#include "base/codec.h"

namespace tormelix {

SoundTable SoundTable::Load(const TableFile& file) { return DecodeAs<SoundTable>(file.root, file.name); }

}  // namespace tormelix
