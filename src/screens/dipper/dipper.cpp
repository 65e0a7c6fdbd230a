/*
 * Draws the star map and leads the player through a run: tap a star, look at its enemies, fight,
 * open the box, move on. The model holds the run's state, and LoadMap rebuilds looks and progress
 * lines from it. Between reloads the panel updates itself step by step, through the battle events
 * it dispatches on itself and the closing of the box window. A star's look and pendingBox_
 * together decide what a tap does, so whatever changes the run must keep both in step.
 */
#include "screens/dipper/dipper.h"

#include <cmath>
#include <numbers>

#include "battle/fight/battle.h"
#include "battle/fight/troop.h"
#include "battle/skill/skill.h"
#include "core/hook.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/sprite.h"
#include "player/user.h"
#include "player/vip.h"
#include "screens/battle/result/fight_fail_window.h"
#include "screens/battle/result/fight_win_window.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/common/common_rule_window.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/main_panel.h"
#include "screens/dipper/dipper_windows.h"
#include "ui/armature.h"
#include "ui/scene.h"
#include "ui/widget/auto_scroll_bg.h"
#include "ui/window/msg_box.h"

namespace tormelix::DIPPER {
namespace {

namespace act = engine::act;

constexpr std::string_view kOutlineImage = "publish/ui/paotu/line.png";
constexpr std::string_view kProgressImage = "publish/ui/paotu/line02.png";
constexpr double kOutlineHeight = 0.3;
constexpr double kProgressHeight = 0.8;
constexpr int kLineZOrder = -1;
constexpr int kBackgroundZOrder = -2;
constexpr double kGuideDelay = 0.2;

const engine::Vec2 kBackgroundDrift{65, -20};

// From the centre of one star to the centre of the other.
struct Span {
  engine::Vec2 from;
  double length = 0;
  double degrees = 0;
};

// For centres 30 apart in x and 40 in y, the length is 50 and the rotation about -53.13 degrees.
Span spanBetween(const engine::Widget& from, const engine::Widget& to) {
  const engine::Vec2 a = from.GetBounds().Center();
  const engine::Vec2 b = to.GetBounds().Center();
  const engine::Vec2 delta = b - a;
  // The engine turns clockwise.
  return {a, std::hypot(delta.x, delta.y), -std::atan2(delta.y, delta.x) * 180 / std::numbers::pi};
}

}  // namespace

clsDipperPanel::clsDipperPanel(SCENE::clsScene& scene, std::shared_ptr<clsDipperModel> model,
                               std::shared_ptr<PROTO::clsProto> background)
    : clsUIBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::Dipper::kLayout), .parent = &scene.GetCProto()}),
      model_(std::move(model)),
      background_(std::move(background)) {}

// The stars are bound before drawOutline, because addLine looks both ends up in starList_. The map
// itself is drawn by LoadMap once the model has its data.
void clsDipperPanel::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  for (const auto& [starId, star] : getStarInfoMap()) {
    // A bare pointer to a child widget, usable only while the panel's own tree stands.
    starList_[starId] = &Child(star.UIPath);
    // The name label is optional: a star without one in the layout is still bound.
    if (GetChildByPath(star.UIPath + ".name")) SetLabelText(star.UIPath + ".name", star.Name);
    SetBtnClickedCB(star.UIPath, [this, starId] { onStarTapped(starId); });
    // Until the run's state has come, no star can be told open from taken, so none takes a tap.
    setLook(starId, StarLook::Locked);
  }
  drawOutline();
  SetBtnClickedCB("btn_close", [this] { close(); });
  SetBtnClickedCB("btn_rule", [] { OpenRuleWindow(); });
  SetBtnClickedCB("btn_reward", [] { SHOP_DIPPER::Open(); });
  SetBtnClickedCB("btn_restart", [this] { restart(); });
  // Nothing more happens on the map when the run ends; it stays as it was last drawn.
  AddEventListener(*this, EVENT_RUN_END, [] {});
  AddEventListener(*this, EVENT_BATTLE_WIN, [this](const StarBattle& battle) { onBattleWin(battle); });
  AddEventListener(*this, EVENT_BATTLE_FAIL, [this](const StarBattle& battle) { onBattleFail(battle); });
  model_->InitData(IfAlive(this, [this] { LoadMap(); }));
}

// The arrows, the model and the background are released before the base class takes the panel
// down. The lines are plain children of "panel", so dropping the references is enough here.
void clsDipperPanel::OnRelease() {
  for (auto& [starId, arrow] : arrows_) ReleaseAndReset(arrow);
  arrows_.clear();
  lines_.clear();
  ReleaseAndReset(model_);
  ReleaseAndReset(background_);
  clsUIBase::OnRelease();
}

void clsDipperPanel::drawOutline() {
  for (const auto& [starId, lineTo] : model_->GetLineToMap()) {
    for (const int next : lineTo) {
      // A successor that has no widget on the map is skipped; addLine would throw on it.
      if (starList_.contains(next)) addLine(starId, next, kOutlineImage, kOutlineHeight);
    }
  }
}

engine::NodePtr clsDipperPanel::addLine(int from, int to, std::string_view image, double heightScale) {
  const Span span = spanBetween(*starList_.at(from), *starList_.at(to));
  const auto line = GetDirector().Make<engine::Sprite>(image);
  // Anchored at the middle of its left edge, the picture turns about the first star's centre and
  // stretches towards the second.
  line->SetAnchor({0, 0.5});
  line->SetPosition(span.from);
  line->SetRotation(span.degrees);
  // A picture 50 wide that has to cover a distance of 200 gets a horizontal scale of 4.
  line->SetScale(span.length / line->GetSize().width, heightScale);
  Child("panel").AddChild(line, kLineZOrder);
  return line;
}

// The one place where a star's look changes, so the stored look, the graying, the touch state and
// the arrow agree.
void clsDipperPanel::setLook(int starId, StarLook look) {
  engine::Widget& star = *starList_.at(starId);
  looks_[starId] = look;
  UI_BASE::SetCNodeGray(star, look == StarLook::Locked);
  star.SetDimmed(look == StarLook::Locked);
  star.SetTouchable(look != StarLook::Locked);
  // An old arrow goes whatever the new look is, so a star set to Open twice still carries one
  // arrow.
  if (const auto arrow = arrows_.find(starId); arrow != arrows_.end()) {
    ReleaseAndReset(arrow->second);
    arrows_.erase(arrow);
  }
  if (look != StarLook::Open) return;
  // Placed at half the star's width and its full height: on a star of 80 by 60 that is (40, 60).
  const auto arrow = createEffect("effect/newbie_arrow/", 1, star.GetSize().width / 2, star.GetSize().height);
  arrow->AddTo(star, 0);
  arrows_[starId] = arrow;
}

// Clears looks, progress lines and the pending box first, so it can run again after a restart
// without leaving traces of the old run. If the model stands at star 3 with its box opened, stars
// 1 to 3 are taken, star 4 is open and there are three lines. With that box still shut, the third
// line is left out and star 4 stays locked.
void clsDipperPanel::LoadMap() {
  for (const auto& [starId, star] : starList_) setLook(starId, StarLook::Locked);
  for (const engine::NodePtr& line : lines_) line->RemoveFromParent();
  lines_.clear();
  pendingBox_.reset();

  // Caps the model's number at the stars on the map. The loop below counts from 1, so star ids
  // must run from 1 without gaps.
  const int taken = std::min(model_->GetStarId(), static_cast<int>(starList_.size()));
  if (taken == 0) {
    // A fresh run: nothing is taken yet and only the first star can be fought.
    setLook(1, StarLook::Open);
  } else {
    for (int starId = 1; starId < taken; ++starId) {
      setLook(starId, StarLook::Taken);
      lines_.push_back(addLine(starId, starId + 1, kProgressImage, kProgressHeight));
    }
    setLook(taken, StarLook::Taken);
    // Taken from the map and not from a fixed number, so the last star is the one without a
    // successor.
    const bool isLast = !starList_.contains(taken + 1);
    if (!model_->GetOpenBox()) {
      // The box must be opened before the run goes on, the last star's too: it holds the run's last reward.
      pendingBox_ = taken;
      TIMER::ObjCallOnce(
          this, 1, [this, taken] { openBox(taken); }, TIMER::DEFAULT_TAG, TIMER::TYPE_FRAME);
    } else if (!isLast) {
      lines_.push_back(addLine(taken, taken + 1, kProgressImage, kProgressHeight));
      setLook(taken + 1, StarLook::Open);
    } else {
      // Reached only when the last star is taken and its box has been opened.
      DispatchEvent(EVENT_RUN_END);
    }
  }
  showLeftResets();
  TIMER::ObjCallOnce(this, kGuideDelay, [] { HOOK::DoStep(GUIDE_STEP::StartBeiDou_3); });
}

void clsDipperPanel::showLeftResets() { SetLabelText("btn_restart.text_times", "({})", model_->GetLeftResetNum()); }

// The pending box is checked before the look. After a reload such a star is already Taken and
// would only show the message; right after a win it is still Open and would start another battle.
void clsDipperPanel::onStarTapped(int starId) {
  const auto look = looks_.find(starId);
  if (look == looks_.end() || look->second == StarLook::Locked) return;
  // A box that was left shut has to be opened before the run goes on.
  if (pendingBox_ == starId) return openBox(starId);
  if (look->second == StarLook::Taken) {
    return showMessage(fmt::format("您已经占领了{}星", getStarInfoById(starId).Name));
  }
  showEnemies(starId);
}

void clsDipperPanel::showEnemies(int starId) {
  // The enemies, background and skills are gathered once and copied into the callback, so the
  // battle uses the same list that the window shows.
  const FightData fightData{.enemyList = model_->GetEnemyListByStarId(starId),
                            .fightBg = getStarInfoById(starId).FightBg,
                            .skillExtMap = getConfig().SkillExtMap.Value};
  OpenFightInfo(starId, fightData.enemyList, IfAlive(this, [this, starId, fightData] { Fight(starId, fightData); }));
}

// Returns once the team panel is shown; the battle is built only when the player confirms a team.
// At the end the callback runs first, for every outcome, and then a win or a loss is dispatched on
// the panel. Leaving early gives the callback but no event.
void clsDipperPanel::Fight(int starId, const FightData& fightData, std::function<void(const BattleResult&)> callback) {
  const auto panel = TEAM_PANEL::Create(kGameplayTag);
  AddEventListener(
      *panel, TEAM_PANEL::EVENT_EXIT_CONFIRM,
      [this, starId, fightData, callback = std::move(callback)](const TeamConfirmData& team) {
        // Without a troop nothing has been built yet, so there is nothing to release.
        const TroopRef attackers = team.Troop;
        if (!attackers) return;
        const TroopRef defenders = makeFightTroop(fightData.enemyList);
        // Troops that could not be built were logged as they came.
        if (!defenders) return attackers->Release();
        attackers->InitMp(1);
        // Each pair is a skill and its grade: (5, 2) would add skill 5 at grade 2 to the player's
        // troop.
        for (const auto& [skillId, grade] : fightData.skillExtMap) {
          attackers->AddSkill(SKILL::CreateVirtualSkill(skillId, grade));
        }
        const auto battle = BATTLE::Create(std::nullopt, BATTLE::BATTLE_CONFIG_DIPPER, attackers, defenders);
        battle->SetFightBgMap(fightData.fightBg);
        // Attached before Start, so the end of the battle cannot be missed.
        AddEventListener(*battle, BATTLE::EVENT_BATTLE_END,
                         [this, starId, fightData, callback, defenders](const BattleResult& result) {
                           // The handler's copy keeps the troop reachable until the end; the check
                           // avoids a second release if it has been released by then.
                           if (!defenders->IsReleased()) defenders->Release();
                           if (callback) callback(result);
                           // Left early: nothing follows.
                           if (result.Outcome() == BattleOutcome::Left) return;
                           DispatchEvent(result.Outcome() == BattleOutcome::Won ? EVENT_BATTLE_WIN : EVENT_BATTLE_FAIL,
                                         {starId, fightData, result});
                         });
        battle->Start();
      });
  panel->Show(TEAM_PANEL::TRANSITION_DURATION);
}

// The enemy window is closed one frame later, while the result goes to the model. The win window,
// and after it the box, wait for the model's answer, because stars, experience and grade come from
// there.
void clsDipperPanel::onBattleWin(const StarBattle& battle) {
  TIMER::ObjCallOnce(
      this, 1,
      [] {
        if (const auto enemies = GetFightInfoInstance()) enemies->Close();
      },
      TIMER::DEFAULT_TAG, TIMER::TYPE_FRAME);
  const int starId = battle.starId;
  model_->OccupyStar(
      starId, battle.resultData.AliveList, battle.resultData.DeadList,
      IfAlive(this, [this, starId, damage = battle.resultData.DamageInfoMap](const OccupyResult& result) {
        // The box of this star is owed from now on, even if the win window is never closed.
        pendingBox_ = starId;
        showLeftResets();
        // The star keeps its Open look here; only onBoxClosed turns it to Taken. Until then
        // pendingBox_ is what makes a tap lead to the box.
        const auto window = FIGHT_WIN_WINDOW::Create(result.star, result.exp, 0, result.death, result.grade, {},
                                                     IfAlive(this, [this, starId] { openBox(starId); }));
        window->SetRoleExp(0);
        window->SetReplayEnabled(false);
        window->SetDamageDataBtnEnabled(damage);
        window->Open();
      }));
}

// A retry goes back to the team panel with the same FightData. It passes no callback, so one given
// to the first Fight is not called for the second battle.
void clsDipperPanel::onBattleFail(const StarBattle& battle) {
  const auto window = FIGHT_FAIL_WINDOW::Create(
      [] {}, IfAlive(this, [this, starId = battle.starId, fightData = battle.fightData] { Fight(starId, fightData); }));
  window->SetDamageDataBtnEnabled(battle.resultData.DamageInfoMap);
  window->Open();
}

// The box window asks for its reward through the openBox callback, and the model answers with a
// reward or a refusal. Both answers hold a Ref and test it, since the window may have been closed
// in the meantime.
void clsDipperPanel::openBox(int starId) {
  const auto box = WINDOW_BASE::Create<clsBoxUI>(
      clsBoxUI::OCI{.StarId = starId, .CallbackMap = {.openBox = IfAlive(this, [this](clsBoxUI& window) {
                                                        model_->OpenBox(
                                                            [box = Ref(&window)](const TypedRewardMap& reward) {
                                                              if (IsAlive(box)) box->ShowReward(reward);
                                                            },
                                                            [box = Ref(&window)] {
                                                              if (IsAlive(box)) box->OnOpenRefused();
                                                            });
                                                      })}});
  AddEventListener(*box, WINDOW_BASE::EVENT_WINDOW_CLOSED, [this, starId](const std::any& data) {
    // any_cast on a pointer yields null when the data is empty or not a bool, so a window closed
    // without a clear "true" counts as not opened.
    const bool* opened = std::any_cast<bool>(&data);
    onBoxClosed(starId, opened && *opened);
  });
  box->Open();
}

void clsDipperPanel::onBoxClosed(int starId, bool opened) {
  // Closed with the box still shut: the map stays as it was.
  if (!opened) return;
  // Cleared first, or a later tap on this star would offer the box again. Setting the look to
  // Taken also removes the star's arrow.
  pendingBox_.reset();
  setLook(starId, StarLook::Taken);
  // With no next star there is no line to grow, and the run ends here.
  if (!starList_.contains(starId + 1)) return DispatchEvent(EVENT_RUN_END);
  growLineFrom(starId);
}

// Draws the way to the next star and unlocks that star only when the line has arrived, so it
// cannot be tapped while the line is growing.
void clsDipperPanel::growLineFrom(int starId) {
  const engine::NodePtr line = addLine(starId, starId + 1, kProgressImage, kProgressHeight);
  // Listed before it starts to grow, so a LoadMap in the middle of the growth removes it like the
  // others.
  lines_.push_back(line);
  // The full scale is read before the line is set to zero width. For a distance three pictures
  // long it is 3, and the growth takes 1.5 seconds.
  const double full = line->GetScale().x;
  line->SetScale(0, kProgressHeight);
  // Half a second for every width of the picture.
  line->Run(act::Sequence({act::ScaleTo(full / 2, engine::Vec2{full, kProgressHeight}),
                           act::Call(IfAlive(this, [this, next = starId + 1] { setLook(next, StarLook::Open); }))}));
}

void clsDipperPanel::restart() {
  // With no reset left, the VIP level decides the answer: if it grants resets, they are used up
  // for today, otherwise the tip about the VIP feature is shown. A level without an entry counts
  // as 0.
  if (model_->GetLeftResetNum() <= 0) {
    if (VIP::GetAttrByVipLevel(USER::GetPlayer().GetVipLevel(), VIPFunc::DipperReset).value_or(0) > 0) {
      return showMessage("今日重置次数已用完！");
    }
    return VIP::CreateDisabledTips(VIPFunc::DipperReset);
  }
  // Two waits follow each other here, the player's answer and the model's, and the panel may be
  // gone after either, so each callback has its own guard.
  MSG_BOX::Ask("是否确定结束本次战斗重新开始？",
               IfAlive(this, [this] { model_->Restart(IfAlive(this, [this] { LoadMap(); })); }));
}

void clsDipperPanel::close() {
  // Copied before Release, because OnRelease drops the model that holds it.
  const FEATURES::BackCb backCb = model_->GetBackCb();
  Release();
  if (backCb) backCb();
}

// The background is placed on the scene but handed to the panel, whose OnRelease releases it. The
// back callback moves into the model, where close finds it.
void LoadUI(SCENE::clsScene& scene, FEATURES::BackCb backCb) {
  const auto background = AUTO_SCROLL_BG::Create("publish/map/main_bg.png");
  background->SetVelocity(kBackgroundDrift.x, kBackgroundDrift.y);
  background->AddTo(scene.GetCProto(), kBackgroundZOrder);
  background->SetPosition(GetDirector().GetVisibleSize().Center());
  clsDipperPanel::MakeInstance(scene, New<clsDipperModel>(std::move(backCb)), background);
  MAIN_PANEL::UpdateStatus({.b = true});
}

std::shared_ptr<clsDipperPanel> GetInstance() { return clsDipperPanel::FindInstance(); }

void OpenRuleWindow() { COMMON_RULE_WINDOW::OpenByTagName("Dipper"); }

void showMessage(std::string_view msg) {
  if (const auto box = MSG_BOX::CreateModelessMsgBox(msg)) box->Show();
}

std::shared_ptr<ARMATURE::clsArmature> createEffect(std::string_view path, double scale, double x, double y,
                                                    int zOrder) {
  // Trailing slashes go first, then everything up to the last slash, then everything from the
  // first dot. "effect/newbie_arrow/" becomes "newbie_arrow", and "fx/star.a.json" would become
  // "star".
  std::string_view name = path;
  while (!name.empty() && name.back() == '/') name.remove_suffix(1);
  if (const size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (const size_t dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  auto effect = ARMATURE::Create(name);
  effect->GetNode()->SetScale(scale);
  effect->SetPosition({x, y});
  effect->GetNode()->SetZOrder(zOrder);
  effect->Play({.name = "play1", .loop = 0});
  return effect;
}

void Init() {
  // Tables reload in place, so the mode reads the new rows from then on; the key keeps its place in the hook.
  HOOK::AddHook(HOOK::HookType::ModuleUpdated, "DipperAutocodeUpdated", [](std::string_view) {});
  FEATURES::Register(FEATURES::Mode{"DIPPER"},
                     [](SCENE::clsScene& scene, FEATURES::BackCb backCb) { LoadUI(scene, std::move(backCb)); });
}

}  // namespace tormelix::DIPPER
