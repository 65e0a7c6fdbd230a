/*
 * Settles each side of the window on its own: settings with a width but no height keep that width
 * and take the height from the table.
 */
#include "app/window_size.h"

#include "base/package.h"
#include "content/tables/config_table.h"
#include "core/settings.h"

namespace tormelix {

engine::Size WindowSize(const Settings& settings) {
  const Tables tables(PackageDir());
  const ResolutionConfig& resolution = tables.Get<ConfigTable>().Resolution;
  return {static_cast<double>(settings.width.value_or(resolution.SimulateWidth.Value)),
          static_cast<double>(settings.height.value_or(resolution.SimulateHeight.Value))};
}

}  // namespace tormelix
