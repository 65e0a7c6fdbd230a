/*
 * Decodes the star map and checks that a universe lists a nebula, and that a nebula has a positive
 * RadiusB and, for the single-star type, a star.
 */
#include "content/tables/universe_table.h"

#include "base/codec.h"

namespace tormelix {

void UniverseRow::Validate() const { Assert(!NebularList.empty(), "a universe needs a nebula"); }

void UniverseNebularRow::Validate() const {
  Assert(RadiusB > 0, "RadiusB must be positive");
  Assert(StarType != StarKind::STAR_TYPE_SINGLE || !StarList.empty(), "the nebula needs its star");
}

UniverseTable UniverseTable::Load(const TableFile& file) { return DecodeAs<UniverseTable>(file.root, file.name); }

}  // namespace tormelix
