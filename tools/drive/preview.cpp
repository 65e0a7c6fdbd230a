/*
 * Loads a layout and hangs it under the stage's top node, preferring the package's file to a
 * resource of that path.
 */
#include "drive/preview.h"

#include "base/package.h"
#include "core/file.h"
#include "core/runtime.h"
#include "engine/director.h"

namespace tormelix::drive {

void ShowLayout(const std::string& file) {
  const std::string inProject = PackageDir() + "/" + file;
  engine::Director& director = GetDirector();
  director.GetStage().GetTop()->AddChild(director.LoadLayout(FILES::IsExits(inProject) ? inProject : file));
}

}  // namespace tormelix::drive
