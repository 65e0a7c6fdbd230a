#include "ui/armature.h"

#include <algorithm>
#include <limits>

#include "core/import.h"
#include "engine/director.h"
#include "engine/skeleton.h"
#include "ui/node_pool.h"
#include "ui/sound.h"

namespace tormelix::ARMATURE {
namespace {

constexpr std::string_view kPoolPrefix = "arma";
// Beyond every frame: no event is left to fire until the play goes back.
constexpr int kNoEventAhead = std::numeric_limits<int>::max();

struct State {
  // The figures of one name share their data, which goes when the pool's sweep has dropped the last of them.
  std::map<std::string, std::weak_ptr<const engine::SkeletonData>> loaded;
};

engine::NodePtr createFigure(const std::string& name) {
  std::weak_ptr<const engine::SkeletonData>& slot = ModuleState<State>().loaded[name];
  auto data = slot.lock();
  if (!data) {
    const std::optional<std::string> path = GetArmaturePath(name);
    if (!path) Fail(fmt::format("no armature \"{}\"", name));
    slot = data = engine::SkeletonData::Load(GetDirector().GetResources(), *path);
  }
  return GetDirector().Make<engine::Skeleton>(std::move(data));
}

void recoverFigure(engine::Node& figure) {
  figure.SetOpacity(255);
  figure.SetColor(engine::kWhite);
  figure.SetVisible(true);
  SHADER::SetShaderProgram(figure, SHADER::TYPE_NORMAL);
}

// The caller keeps `callbacks` alive.
void call(const CallbackMap* callbacks, std::string_view type) {
  if (!callbacks) return;
  if (const auto entry = callbacks->find(type); entry != callbacks->end() && entry->second) entry->second();
}

}  // namespace

// A clip and the event that ends it. A switch puts in another, so that the events of a step that is under way keep
// the clip that they began with.
struct clsArmature::Clip {
  std::string name;
  std::string end;

  static std::shared_ptr<const Clip> Named(std::string_view name) {
    // Nearly every play is of the main clip.
    static const auto main = make(kMainClip);
    return name == kMainClip ? main : make(name);
  }

 private:
  static std::shared_ptr<const Clip> make(std::string_view name) {
    return std::make_shared<const Clip>(Clip{std::string(name), fmt::format("{}B", name)});
  }
};

struct clsArmature::FramePlay {
  const ArmatureInfo& info;
  std::string animationName;
  std::shared_ptr<const Clip> clip;
  // The passes of the clip that remain, this one included; 0 or less is without end.
  int loopCount = 0;
  double frameIndex = 0;
  // The first event frame that has not been reached, so that most steps need not look at the timeline; kNoEventAhead
  // once none lies ahead.
  std::optional<int> nextEventFrame = {};
  TIMER::TimerKey timer = {};
};

clsArmature::clsArmature(std::string_view name) : name_(name) {}

clsArmature::~clsArmature() = default;

void clsArmature::Init() {
  clsProto::Init();
  Assert(!name_.empty(), "an armature needs a name");
  animations_ = GetArmatureInfo(name_);
  skeleton_ = std::static_pointer_cast<engine::Skeleton>(PROTO::GetCProtoByKey(
      kPoolPrefix, name_, [this] { return createFigure(name_); }, recoverFigure));
  SetCProto(skeleton_);
  container_ = GetDirector().Make();
  container_->AddChild(skeleton_);
}

void clsArmature::OnRelease() {
  clsProto::OnRelease();
  if (!skeleton_) return;
  onStop();
  callbacks_.reset();
  skeleton_->RemoveFromParent();
  container_->RemoveFromParent();
  // The figure may have another owner within this very frame.
  Unbind();
  skeleton_->ResetBoneImages();
  PROTO::FreeCProtoByKey(kPoolPrefix, name_, *skeleton_);
  skeleton_.reset();
  container_.reset();
}

const engine::NodePtr& clsArmature::GetNode() const {
  Assert(container_, "the armature has been released");
  return container_;
}

engine::Skeleton& clsArmature::GetSkeleton() const {
  Assert(skeleton_, "the armature has been released");
  return *skeleton_;
}

void clsArmature::Play(ArmaturePlayParams params) {
  if (IsReleased() || (!params.restart && params.name == animationName_)) return;
  // Either may look into this armature's own texts, which are about to change.
  std::string name(params.name);
  std::string timerTag(params.timerTag);
  Stop();
  animationName_ = name;
  playSoundEffect(name, "sound_0");
  if (params.onBegin) params.onBegin();
  if (IsReleased()) return;
  // This play wins over one that onBegin has started.
  if (framePlay_ && framePlay_->timer) onStop();
  animationName_ = std::move(name);

  const int loopCount = params.loop.value_or(params.onEnd ? 1 : 0);
  CallbackMap callbacks = params.typeFrame ? std::move(params.onEvent) : CallbackMap();
  if (params.onStop) callbacks.emplace(CB_TYPE_STOP, std::move(params.onStop));
  if (params.onEnd) callbacks.emplace(CB_TYPE_END, std::move(params.onEnd));
  callbacks_ = callbacks.empty() ? nullptr : std::make_shared<const CallbackMap>(std::move(callbacks));

  if (params.typeFrame) {
    playByFrame(params.clip, loopCount, std::move(timerTag));
  } else {
    playByEngine(loopCount != 1, std::max(params.durationTo, 0));
  }
}

void clsArmature::playByEngine(bool loop, double blendFrames) {
  skeleton_->SetEventHandler(IfAlive(this, [this](engine::Skeleton::Event event) {
    const auto callbacks = callbacks_;
    if (event == engine::Skeleton::Event::Began) call(callbacks.get(), CB_TYPE_BEGIN);
    if (event == engine::Skeleton::Event::Completed) call(callbacks.get(), CB_TYPE_END);
  }));
  skeleton_->Play(animationName_, {.loop = loop, .blendFrames = blendFrames});
}

void clsArmature::playByFrame(std::string_view clip, int loopCount, std::string timerTag) {
  const ArmatureInfo& info = currentInfo();
  skeleton_->Play(animationName_, {.loop = false});
  skeleton_->GoToFrame(0);
  timerTag_ = std::move(timerTag);
  framePlay_ = std::make_shared<FramePlay>(FramePlay{info, animationName_, Clip::Named(clip), loopCount});
  framePlay_->timer = TIMER::ObjCallFre(
      this, 0, [this] { update(); }, timerTag_, TIMER::TYPE_FRAME);
}

void clsArmature::Stop() {
  // Forgotten before it is called, so that a stop callback which plays or stops does not call itself.
  const auto callbacks = std::move(callbacks_);
  call(callbacks.get(), CB_TYPE_STOP);
  callbacks_.reset();
  if (!IsReleased()) onStop();
}

void clsArmature::onStop() {
  skeleton_->StopPlaying();
  skeleton_->SetEventHandler({});
  skeleton_->SetPaused(false);
  timerTag_.clear();
  pauseCount_ = 0;
  TIMER::ObjRemoveAllTimers(this);
  if (framePlay_) framePlay_->timer = {};
}

void clsArmature::update() {
  if (pauseCount_ > 0) return;
  // Most steps reach neither an event nor the end, and so run nothing that could replace the play.
  if (FramePlay& play = *framePlay_; play.nextEventFrame && play.frameIndex < play.info.duration - 1) {
    const double end = play.frameIndex + timeScale_ * play.info.scale;
    if (*play.nextEventFrame > end) {
      play.frameIndex = std::min<double>(end, play.info.duration - 1);
      if (!timerTag_.empty()) skeleton_->GoToFrame(play.frameIndex);
      return;
    }
  }
  const auto play = framePlay_;
  const auto callbacks = callbacks_;
  frameEvent(*play, callbacks.get());
  // Only a play that is still the current one may pose the figure.
  if (play == framePlay_ && !timerTag_.empty()) skeleton_->GoToFrame(play->frameIndex);
}

void clsArmature::frameEvent(FramePlay& play, const CallbackMap* callbacks) {
  const int last = play.info.duration - 1;
  double start = play.frameIndex;
  const double end = start + timeScale_ * play.info.scale;
  play.frameIndex = std::min<double>(end, last);

  if (!play.nextEventFrame || *play.nextEventFrame <= end) start = fireEvents(play, callbacks, start, end);
  if (last > start || IsReleased()) return;
  TIMER::ObjRemoveTimer(this, play.timer);
  call(callbacks, CB_TYPE_END);
}

double clsArmature::fireEvents(FramePlay& play, const CallbackMap* callbacks, double start, double end) {
  const std::shared_ptr<const Clip> clip = play.clip;
  bool loopedBack = false;
  bool lookedAtAll = true;
  // Once a frame is reached all its events fire, even if one of them loops back to a later start.
  int reached = -1;
  for (const auto& [frame, event] : play.info.timeline) {
    if (frame != reached && frame < start) continue;
    if (frame >= end) {
      if (!loopedBack) play.nextEventFrame = frame;
      lookedAtAll = false;
      break;
    }
    reached = frame;
    call(callbacks, event);
    if (IsReleased()) return start;
    if (event == clip->end && play.loopCount != 1) {
      --play.loopCount;
      start = play.frameIndex = play.info.clips.At(clip->name).A;
      play.nextEventFrame.reset();
      loopedBack = true;
    } else if (event.find("sound_") != std::string::npos) {
      playSoundEffect(play.animationName, event);
    }
  }
  // The frame only moves on from here until the play goes back, so a timeline that ends before it has nothing more.
  const auto& timeline = play.info.timeline;
  if (lookedAtAll && !loopedBack && (timeline.empty() || timeline.back().frameIndex < play.frameIndex)) {
    play.nextEventFrame = kNoEventAhead;
  }
  return start;
}

void clsArmature::playSoundEffect(std::string_view animationName, std::string_view eventName) const {
  SOUND::PlayEffect(fmt::format("{}_{}_{}", name_, animationName, eventName));
}

void clsArmature::SwitchClip(std::string_view clipName, int loopCount, bool jumpToEnd) {
  Assert(framePlay_, "only a frame-driven play has clips");
  FramePlay& play = *framePlay_;
  if (jumpToEnd) play.frameIndex = play.info.clips.At(play.clip->name).B;
  play.clip = Clip::Named(clipName);
  play.loopCount = loopCount;
  play.nextEventFrame.reset();
}

void clsArmature::SetCb(std::string_view eventType, Callback callback) {
  if (IsReleased()) return;
  CallbackMap callbacks = callbacks_ ? *callbacks_ : CallbackMap();
  callbacks[std::string(eventType)] = std::move(callback);
  callbacks_ = std::make_shared<const CallbackMap>(std::move(callbacks));
}

void clsArmature::Pause(int count) {
  pauseCount_ += count;
  if (count != 0 && pauseCount_ > 0 && skeleton_) skeleton_->SetPaused(true);
}

void clsArmature::Resume(int count) {
  pauseCount_ -= count;
  if (count != 0 && pauseCount_ <= 0 && skeleton_) skeleton_->SetPaused(false);
}

const ArmatureInfo* clsArmature::GetAnimationInfo(std::string_view animationName) const {
  return animations_ ? animations_->Find(animationName.empty() ? animationName_ : animationName) : nullptr;
}

const ArmatureInfo& clsArmature::currentInfo() const {
  const ArmatureInfo* info = GetAnimationInfo();
  if (!info) Fail(fmt::format("armature {} has no frame information for {}", name_, animationName_));
  return *info;
}

double clsArmature::GetCurrentAnimationDuration() const {
  const ArmatureInfo& info = currentInfo();
  return info.duration / info.scale - 1;
}

const ArmatureClip* clsArmature::GetClip(std::string_view clipName) const {
  const ArmatureInfo* info = GetAnimationInfo();
  return info ? info->clips.Find(clipName.empty() ? GetClipName() : clipName) : nullptr;
}

std::string_view clsArmature::GetClipName() const { return framePlay_ ? framePlay_->clip->name : kMainClip; }
double clsArmature::GetFrameIndex() const { return framePlay_ ? framePlay_->frameIndex : 0; }
int clsArmature::GetLoopCount() const { return framePlay_ ? framePlay_->loopCount : 0; }

std::optional<engine::Vec2> clsArmature::GetBoneOffset(std::string_view boneName) const {
  const std::optional<engine::Vec2> bone = GetSkeleton().GetBonePosition(boneName);
  if (!bone) return std::nullopt;
  const engine::Vec2 figure = skeleton_->GetScale();
  const engine::Vec2 container = container_->GetScale();
  return engine::Vec2{bone->x * figure.x * container.x, bone->y * figure.y * container.y};
}

void clsArmature::SetShader(std::string_view shaderType) { SHADER::SetShaderProgram(GetCProto(), shaderType); }

std::shared_ptr<clsArmature> Create(std::string_view name) { return New<clsArmature>(name); }

std::optional<std::string> GetArmaturePath(std::string_view name) {
  const ArmatureRow* row = GImport<ArmatureTable>().Armature.Find(name);
  return row ? std::optional(row->Path) : std::nullopt;
}

const ArmatureAnimations* GetArmatureInfo(std::string_view name) {
  return GImport<ArmatureInfoTable>().armatures.Find(name);
}

}  // namespace tormelix::ARMATURE
