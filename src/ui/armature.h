// Every animated figure: units, bullets, and the effects of battles and menus.
//
// A play is engine-driven, in real time, or frame-driven: stepped by a timer tag, so that it pauses and speeds up with
// the battle, fires its events on exact frames, and lasts the same number of ticks whether or not it is drawn.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "content/tables/armature_table.h"
#include "core/timer.h"
#include "ui/proto.h"
#include "ui/shader.h"

namespace tormelix::engine {
class Skeleton;
}

namespace tormelix::ARMATURE {

namespace ANIMATION_MAP {
inline constexpr std::string_view IDLE = "idle";
inline constexpr std::string_view WALK = "walk";
inline constexpr std::string_view RUN = "run";
inline constexpr std::string_view SMITTEN = "smitten";
inline constexpr std::string_view DEATH = "death";
inline constexpr std::string_view REVIVE = "revive";
inline constexpr std::string_view WIN = "win";
inline constexpr std::string_view BULLET = "bullet";
inline constexpr std::string_view GROUND = "ground";
inline constexpr std::string_view LINE = "line";
inline constexpr std::string_view BUFF = "buff";
inline constexpr std::string_view EFFECT = "effect";
}  // namespace ANIMATION_MAP

inline constexpr std::string_view CB_TYPE_STOP = "CB_TYPE_STOP";
inline constexpr std::string_view CB_TYPE_BEGIN = "CB_TYPE_BEGIN";
inline constexpr std::string_view CB_TYPE_END = "CB_TYPE_END";

using Callback = std::function<void()>;
// By callback type or by the name of a frame event.
using CallbackMap = std::map<std::string, Callback, std::less<>>;

struct ArmaturePlayParams {
  std::string_view name;
  // Without it, asking for the animation that is playing, or has just ended, changes nothing.
  bool restart = false;
  // How often the clip plays; 0 or less is without end. When absent: once if there is an onEnd, else without end.
  // An engine-driven play knows only once and without end.
  std::optional<int> loop = {};
  bool typeFrame = false;
  std::string_view clip = kMainClip;
  std::string_view timerTag = TIMER::WARRIOR_TAG;
  Callback onBegin = {};
  // When the play is stopped or replaced, even after its end; not when the armature is released.
  Callback onStop = {};
  Callback onEnd = {};
  // Frame-driven only: "hit", "mainA", "forwardB" and so on.
  CallbackMap onEvent = {};
  // Engine-driven only: over how many frames the showing pose gives way; -1 for none.
  int durationTo = -1;
};

// GetCProto() is the figure, which comes from a pool with the scale, rotation and position that its last user left.
// GetNode() is the container around it, which callers place. Any callback may play, stop or release the armature.
class clsArmature : public PROTO::clsProto {
 public:
  explicit clsArmature(std::string_view name);
  ~clsArmature() override;

  const std::string& GetName() const { return name_; }
  // Throws after the release.
  const engine::NodePtr& GetNode() const;
  engine::Node& GetPlacedNode() const override { return *GetNode(); }
  bool IsCProtoRetain() const override { return true; }

  void Play(ArmaturePlayParams params);
  void Stop();
  // Frame-driven only. `jumpToEnd` first skips the rest of the current clip.
  void SwitchClip(std::string_view clipName, int loopCount = 1, bool jumpToEnd = false);
  // An empty callback removes the one that was set.
  void SetCb(std::string_view eventType, Callback callback);

  // Pauses are counted, and a new play starts unpaused.
  void Pause(int count = 1);
  void Resume(int count = 1);
  int GetPauseCount() const { return pauseCount_; }
  // Frame-driven only.
  double GetTimeScale() const { return timeScale_; }
  void SetTimeScale(double scale) { timeScale_ = scale; }

  // The animation that is playing or was played last.
  const std::string& GetAnimationName() const { return animationName_; }
  // Of that animation, or of the current one; null when the table has none.
  const ArmatureInfo* GetAnimationInfo(std::string_view animationName = {}) const;
  // In ticks at time scale 1, less one.
  double GetCurrentAnimationDuration() const;
  // That clip of the current animation, or the current clip; null when there is none.
  const ArmatureClip* GetClip(std::string_view clipName = {}) const;
  // These describe the latest frame-driven play.
  std::string_view GetClipName() const;
  double GetFrameIndex() const;
  int GetLoopCount() const;
  // Empty once the play is stopped.
  const std::string& GetTimerTag() const { return timerTag_; }

  // Where a bone stands now, from the figure's origin, scaled and mirrored as the figure and its container are.
  std::optional<engine::Vec2> GetBoneOffset(std::string_view boneName) const;
  // The figure, for its bones and its box. Throws after the release.
  engine::Skeleton& GetSkeleton() const;
  void SetShader(std::string_view shaderType);

 private:
  struct Clip;
  struct FramePlay;

  void Init() override;
  void OnRelease() override;

  void onStop();
  void playByEngine(bool loop, double blendFrames);
  void playByFrame(std::string_view clip, int loopCount, std::string timerTag);
  void update();
  void frameEvent(FramePlay& play, const CallbackMap* callbacks);
  // Fires the events from `start` up to, but not including, `end`. Answers the start, which a loop moves back.
  double fireEvents(FramePlay& play, const CallbackMap* callbacks, double start, double end);
  const ArmatureInfo& currentInfo() const;
  void playSoundEffect(std::string_view animationName, std::string_view eventName) const;

  std::string name_;
  const ArmatureAnimations* animations_ = nullptr;
  std::shared_ptr<engine::Skeleton> skeleton_;
  engine::NodePtr container_;
  std::string animationName_;
  std::string timerTag_;
  // A step holds on to these two, so a callback that starts another play leaves it only the old ones to work on.
  std::shared_ptr<const CallbackMap> callbacks_;
  std::shared_ptr<FramePlay> framePlay_;
  double timeScale_ = 1;
  int pauseCount_ = 0;
};

// Throws for a name that the armature table lacks. Releasing the armature takes it off the screen.
std::shared_ptr<clsArmature> Create(std::string_view name);

std::optional<std::string> GetArmaturePath(std::string_view name);
// Null for an armature without frame information.
const ArmatureAnimations* GetArmatureInfo(std::string_view name);

}  // namespace tormelix::ARMATURE
