// Where each armature's file lies, and the lengths and frame events of the animations that the battle steps.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/tables/tables.h"

namespace tormelix {

inline constexpr std::string_view kMainClip = "main";

struct ArmatureRow {
  std::string Path;
  TORMELIX_FIELDS(Path)
};

struct ArmatureTable {
  static constexpr std::string_view kPath = "autocode/armature";
  static ArmatureTable Load(const TableFile& file);

  Sheet<std::string, ArmatureRow> Armature;
  TORMELIX_FIELDS(Armature)
};

// A stretch of an animation that can repeat. The bounds are frame numbers as the table lists them, so as frame indices
// each lies one after its event. Only the main clip of an animation without "pre" and "post" is 0 to duration - 1.
struct ArmatureClip {
  int A = 0;
  int B = 0;
};

struct ArmatureEvent {
  int frameIndex = 0;
  std::string name;
};

struct ArmatureInfo {
  int duration = 0;
  // Frame numbers count from 1.
  std::map<std::string, std::vector<int>, std::less<>> event;
  // Frames advanced in one tick.
  double scale = 0.5;
  TORMELIX_FIELDS(duration, event, scale)

  // Worked out at load. The timeline is ordered by frame, and in it "pre" is "mainA" and "post" is "mainB".
  std::vector<ArmatureEvent> timeline;
  Sheet<std::string, ArmatureClip> clips;

  void Validate() const;
};

// By animation name.
using ArmatureAnimations = Sheet<std::string, ArmatureInfo>;

// The file has no sheets: it is {armature: {animation: info}}.
struct ArmatureInfoTable {
  static constexpr std::string_view kPath = "autocode/armature_info";
  static ArmatureInfoTable Load(const TableFile& file);

  Sheet<std::string, ArmatureAnimations> armatures;
};

}  // namespace tormelix
