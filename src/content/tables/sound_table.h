// The files of the sound effects and of the music.
#pragma once

#include <optional>
#include <string>

#include "content/tables/tables.h"

namespace tormelix {

// An armature's sounds are named "armature_animation_event"; the event "sound_0" is the start of the animation.
struct SoundEffectRow {
  // Battle effects compete by priority class, of which a smaller number is the more important.
  bool Battle = false;
  std::optional<std::string> Path;
  int Priority = 0;
  std::optional<std::string> ArmatureName;
  TORMELIX_FIELDS(Battle, Path, Priority, ArmatureName)
};

struct MusicRow {
  std::optional<std::string> Path;
  TORMELIX_FIELDS(Path)
};

struct SoundTable {
  static constexpr std::string_view kPath = "autocode/sound";
  static SoundTable Load(const TableFile& file);

  Sheet<std::string, SoundEffectRow> Armature;
  Sheet<int, MusicRow> Background;
  TORMELIX_FIELDS(Armature, Background)
};

}  // namespace tormelix
