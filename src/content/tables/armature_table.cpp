/*
 * Decodes the armature paths and the animation infos, then works out each animation's timeline and
 * clips from its listed events. The table counts frames from 1 and the timeline from 0, while clip
 * ends keep the listed numbers. Validate states the bounds that this arithmetic needs.
 */
#include "content/tables/armature_table.h"

#include <algorithm>

#include "base/codec.h"

namespace tormelix {
namespace {

// With these names "pre" and "post" become the two ends of the clip "main", so markClip needs no
// case for them.
std::string timelineName(const std::string& name) { return name == "pre" ? "mainA" : name == "post" ? "mainB" : name; }

// An event such as "forwardA" or "forwardB" marks one end of the clip "forward".
void markClip(ArmatureInfo& info, const std::string& name, int frameNumber) {
  if (name.size() < 2 || (name.back() != 'A' && name.back() != 'B')) return;
  // An end without an event keeps the animation's own: with a duration of 30 and only "forwardA"
  // at 5, the clip is {5, 29}.
  const ArmatureClip whole{0, info.duration - 1};
  // try_emplace leaves a clip that is already there alone, so the second marker changes only its
  // own end.
  ArmatureClip& clip = info.clips.try_emplace(name.substr(0, name.size() - 1), whole).first->second;
  (name.back() == 'A' ? clip.A : clip.B) = frameNumber;
}

void replaceEventsOfFrame(ArmatureInfo& info, int frameIndex, std::string name) {
  // Every event on the frame goes, whatever its name.
  std::erase_if(info.timeline, [&](const ArmatureEvent& event) { return event.frameIndex == frameIndex; });
  info.timeline.push_back({frameIndex, std::move(name)});
}

void loadFrameInfo(ArmatureInfo& info) {
  for (const auto& [listedName, frameNumbers] : info.event) {
    const std::string name = timelineName(listedName);
    for (const int frameNumber : frameNumbers) info.timeline.push_back({frameNumber - 1, name});
    // Only the first listed frame marks the clip; later ones appear in the timeline alone.
    if (!frameNumbers.empty()) markClip(info, name, frameNumbers.front());
  }
  if (!info.clips.contains(kMainClip)) {
    info.clips.emplace(kMainClip, ArmatureClip{0, info.duration - 1});
    replaceEventsOfFrame(info, 0, "mainA");
    replaceEventsOfFrame(info, info.duration - 1, "mainB");
  }
  // Events were added name by name, not by frame. The stable sort keeps that order among events of
  // one frame.
  std::ranges::stable_sort(info.timeline, {}, &ArmatureEvent::frameIndex);
}

}  // namespace

ArmatureTable ArmatureTable::Load(const TableFile& file) { return DecodeAs<ArmatureTable>(file.root, file.name); }

void ArmatureInfo::Validate() const {
  Assert(duration > 0 && scale > 0, "duration and scale must be above 0");
  for (const auto& [name, frameNumbers] : event) {
    for (const int frameNumber : frameNumbers) {
      if (frameNumber < 1 || frameNumber > duration) Fail(fmt::format("event {} lies outside the animation", name));
    }
  }
}

ArmatureInfoTable ArmatureInfoTable::Load(const TableFile& file) {
  ArmatureInfoTable table{DecodeAs<Sheet<std::string, ArmatureAnimations>>(file.root, file.name)};
  for (auto& [armature, animations] : table.armatures) {
    // loadFrameInfo appends to the timeline, so it must run just once for each info.
    for (auto& [animation, info] : animations) loadFrameInfo(info);
  }
  return table;
}

}  // namespace tormelix
