/*
 * Runs the star map of one zodiac constellation, from the choice of a fight to the step onto the
 * next star. starProgress_ is the star to be beaten next, and constellationId_, starNum_ and
 * historyScoreMap_ describe the map around it; buildStarMap draws the whole map and
 * refreshCurrentStar what belongs to the current star. A fight goes through the team panel to
 * onBattleEnd, a skip goes straight to the server, and both meet in onStarReply. Its win window,
 * once closed, calls advance, which moves to the next star, rebuilds the map for the next
 * constellation and opens the shop, or ends the climb.
 */
#include "screens/zodiac/constellation.h"

#include <fmt/format.h>

#include "battle/fight/battle.h"
#include "battle/fight/team.h"
#include "battle/fight/troop.h"
#include "battle/skill/skill.h"
#include "content/messages/level_guide.h"
#include "content/tables/zodiac_table.h"
#include "core/guide_events.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/log.h"
#include "core/step_hook.h"
#include "core/timer.h"
#include "engine/director.h"
#include "net/network.h"
#include "player/shop.h"
#include "player/user.h"
#include "screens/battle/result/fight_win_window.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "screens/common/role_grid_table.h"
#include "screens/zodiac/zodiac.h"
#include "screens/zodiac/zodiac_windows.h"
#include "ui/armature.h"
#include "ui/scene.h"
#include "ui/widget/assess_star.h"
#include "ui/widget/auto_scroll_bg.h"
#include "ui/widget/ui_line.h"
#include "ui/window/msg_box.h"

namespace tormelix::ZODIAC {
namespace {

using namespace msg::zodiac;

// A map rebuilt in place for the next constellation keeps nothing of the last one on the screen.
template <class T>
void takeDown(std::shared_ptr<T>& member) {
  // Taken off its parent before the member is reset, because afterwards there is no pointer left
  // to do it with. An empty member is allowed, as on the first build.
  if (member) member->RemoveFromParent();
  ReleaseAndReset(member);
}

constexpr double kFadeSeconds = 0.5;
constexpr double kGuideDelay = 0.5;
constexpr engine::Vec2 kScreenDrift{65, -20};
constexpr std::string_view kMap = "panel.map";
constexpr std::string_view kAirGrid = "panel.battle_array.kong.gridTable";
constexpr std::string_view kGroundGrid = "panel.battle_array.lu.gridTable";
constexpr std::string_view kBuffButton = "panel.btn_buff";
constexpr std::string_view kStarEffect = "star_press";
constexpr std::string_view kStarPressEffect = "star_press1";
constexpr double kStarEffectScale = 2;
constexpr int kStarOpacity = 150;
constexpr double kScoreDrop = 0.3;  // Of the star's height, below its centre.
// The rings round a star spread over its score badge: they go under it, so that the score stays readable.
constexpr int kStarEffectZ = 0, kScoreZ = 1;
constexpr std::string_view kLineImage = "publish/ui/paotu/line.png";
constexpr double kLineWidth = 10;
constexpr int kTipZOrder = 100;
constexpr double kTipMargin = 15;
constexpr std::string_view kClimbDoneTip = "恭喜您通关！";
constexpr std::string_view kLevelGuideEvent = HOOK::HookType::StartZodiac.name;
// A star uid's node path starts with the holder of the stars.
constexpr size_t kHolderPrefix = 6;

const ZodiacTable& table() { return GImport<ZodiacTable>(); }

FightReport reportOf(const BattleResult& result) {
  return {.Win = result.Win, .AliveList = result.AliveList, .DeadList = result.DeadList};
}

}  // namespace

// oci.cleared counts beaten stars, so the current one is one further: 0 cleared stands at star 1.
// The buffs are added here without touching the button, which setUp brings up to date.
clsConstellation::clsConstellation(SCENE::clsScene& scene, OCI oci)
    : clsUIBase(
          {.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::ZodiacStars::kLayout), .parent = &scene.GetCProto()}),
      scene_(scene),
      callBack_(std::move(oci.callBack)),
      refreshCb_(std::move(oci.refreshCb)),
      constellationId_(oci.constellation),
      starProgress_(oci.cleared + 1),
      starNum_(oci.starNumber),
      historyScoreMap_(std::move(oci.history)) {
  for (const int effect : oci.buffs) AddBuff(effect);
}

void clsConstellation::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  const auto background = AUTO_SCROLL_BG::Create("publish/map/main_bg.png");
  background->SetVelocity(kScreenDrift.x, kScreenDrift.y);
  // The background hangs on the scene and not on this widget, so it does not share the widget's
  // hidden state; OnRelease lets go of it separately.
  background->AddTo(scene_.GetCProto(), -1);
  background->SetPosition(GetDirector().GetVisibleSize().Center());
  background_ = background;
  // Untouchable until Show.
  GetCProto().SetVisible(false);
  // Every handler but the buff button's refuses the taps of the rest of its frame.
  SetBtnClickedCB("btn_close", UI_BASE::Locked([this] { close(); }));
  SetBtnClickedCB("panel.btn_fight", UI_BASE::Locked([this] { fight(); }));
  SetBtnClickedCB("panel.btn_pass", UI_BASE::Locked([this] { skip(); }));
  SetHoldCb(
      kBuffButton,
      [this] {
        // A press that finds an earlier tip still held releases it first. The tip is made anew for
        // each press, so it lists the buffs of that moment.
        ReleaseAndReset(buffTip_);
        engine::Widget& button = Child(kBuffButton);
        buffTip_ = New<clsZodiacBuffTips>(button, buffs_);
        buffTip_->GetCProto().SetAnchor({1, 1});
        // With its top right corner as anchor, the tip hangs from the button's right edge, its top
        // kTipMargin below the button.
        buffTip_->SetPosition({button.GetSize().width, -kTipMargin});
        buffTip_->GetCProto().SetZOrder(kTipZOrder);
      },
      [this] {
        if (buffTip_) buffTip_->RemoveFromParent();
        ReleaseAndReset(buffTip_);
      });
  setUp();
  TIMER::ObjCallOnce(this, kGuideDelay, [] { HOOK::DoStep(GUIDE_STEP::StartZodiac_5); });
}

void clsConstellation::OnRelease() {
  resultScene_.Pop();
  // Comes before the base class lets go of the layout, as the effects and lines are still attached
  // to the map in it.
  clearStarMap();
  ReleaseAndReset(buffTip_);
  ReleaseAndReset(airGrid_);
  ReleaseAndReset(groundGrid_);
  ReleaseAndReset(background_);
  callBack_ = nullptr;
  refreshCb_ = nullptr;
  clsUIBase::OnRelease();
}

void clsConstellation::Show() { GetCProto().SetVisible(true); }

// Does not refresh the button, so a caller that adds buffs after setUp has to call
// refreshBuffButton, as the shop does when it closes.
void clsConstellation::AddBuff(int effect) {
  if (!buffs_.Add(table(), effect)) GPWarn(fmt::format("the zodiac has no buff {}", effect));
}

void clsConstellation::setUp() {
  // A record at the end of its constellation stands at the next one's first star.
  if (starProgress_ > table().StarNumberOf(constellationId_) && constellationId_ < kZodiacConstellations) {
    showFirstStarOf(constellationId_ + 1);
  } else {
    buildStarMap();
    refreshCurrentStar();
    refreshSkip();
  }
  refreshBuffButton();
}

// The three fields are set before anything is drawn, as the calls below read them.
// historyScoreMap_ is keyed by star index alone, without the constellation, so the scores and the
// skip button show whatever history it holds at this moment; onStarReply replaces it ahead of
// advance when the reply brings one.
void clsConstellation::showFirstStarOf(int constellation) {
  constellationId_ = constellation;
  starProgress_ = 1;
  starNum_ = table().StarNumberOf(constellation);
  buildStarMap();
  refreshCurrentStar();
  refreshSkip();
}

// Undoes what buildStarMap and the star effects put on the map and may run when nothing was built
// yet. The enemy grids are not part of it; refreshCurrentStar swaps them.
void clsConstellation::clearStarMap() {
  for (auto& [index, score] : scores_) ReleaseAndReset(score);
  scores_.clear();
  for (auto& effect : effects_) takeDown(effect);
  effects_.clear();
  takeDown(pressOnce_);
  for (const engine::NodePtr& line : lines_) line->RemoveFromParent();
  lines_.clear();
  if (starMap_) starMap_->RemoveFromParent();
  starMap_ = nullptr;
}

// Indices start at 1, and starMap_ must be loaded.
engine::Node& clsConstellation::starNode(int index) const { return starMap_->Get(fmt::format("panel.star_{}", index)); }

// A node's position is given in its parent's space, and the stars sit deeper than the map's direct
// children. Going through world coordinates gives the same point as seen by the map, where
// effects, badges and lines are placed.
engine::Vec2 clsConstellation::inMap(const engine::Node& node) const {
  const engine::Node* parent = node.GetParent();
  return Child<engine::Node>(kMap).ToLocal(parent ? parent->ToWorld(node.GetPosition()) : node.GetPosition());
}

// The caller has to store the result in effects_ or pressOnce_, since clearStarMap takes effects
// down from there.
std::shared_ptr<ARMATURE::clsArmature> clsConstellation::addStarEffect(std::string_view name, int index, bool loop) {
  auto effect = ARMATURE::Create(name);
  effect->GetNode()->SetScale(kStarEffectScale);
  effect->SetPosition(inMap(starNode(index)));
  effect->AddTo(Child<engine::Node>(kMap), kStarEffectZ);
  // A loop count of 0 repeats without end, 1 plays once.
  effect->Play({.name = "play1", .loop = loop ? 0 : 1});
  return effect;
}

// Draws stars 1 to starNum_ with rings, score badges and connecting lines. The ring here goes to
// beaten stars alone; the current star gets its own from refreshCurrentStar, which must therefore
// run afterwards, when the nodes exist.
void clsConstellation::buildStarMap() {
  clearStarMap();
  const ZodiacRow& row = table().Zodiac.At(constellationId_);
  starMap_ = GetDirector().LoadLayout(row.JsonPath);
  auto& holder = Child<engine::Node>(kMap);
  holder.AddChild(starMap_);
  for (int index = 1; index <= starNum_; ++index) {
    engine::Node& star = starNode(index);
    if (index < starProgress_) effects_.push_back(addStarEffect(kStarEffect, index, true));
    star.SetOpacity(kStarOpacity);

    const auto best = historyScoreMap_.find(index);
    // No record counts as 0, which also marks the badge as still to do.
    const int score = best == historyScoreMap_.end() ? 0 : best->second;
    const auto badge = ASSESS_STAR::CreateStarScore(score, holder);
    const engine::Vec2 centre = inMap(star);
    const engine::Size size = badge->GetSize();
    // The badge's top edge, centred under the star.
    badge->SetPosition({centre.x - size.width / 2, centre.y - kScoreDrop * star.GetSize().height - size.height});
    badge->GetCProto().SetZOrder(kScoreZ);
    score > 0 ? badge->SetStatusDone() : badge->SetStatusToDo();
    scores_[index] = badge;

    const ZodiacStarRow* starRow = table().FindStar(constellationId_, index);
    for (const int to : starRow && starRow->LineTo ? *starRow->LineTo : std::vector<int>{}) {
      const ZodiacStarRow* target = table().Stars.Find(to);
      // A target without a table row, with a name no longer than the prefix, or without a node in
      // this layout gives no line, and the remaining ones are still drawn.
      engine::Node* end = target && target->UIName.size() > kHolderPrefix
                              ? starMap_->Get("panel").FindChild(target->UIName.substr(kHolderPrefix))
                              : nullptr;
      if (!end) continue;
      const engine::NodePtr line = UI_LINE::LineTo(holder, centre, inMap(*end), kLineImage, kLineWidth);
      line->SetZOrder(-1);
      lines_.push_back(line);
    }
  }
}

void clsConstellation::refreshCurrentStar() {
  // Stored before the lookup, because startTeamConfig and skip read it later. If the table has no
  // such star, the method stops here and leaves title, effects and grids as they are.
  starUid_ = ZodiacStarUid(constellationId_, starProgress_);
  const ZodiacStarRow* star = table().Stars.Find(starUid_);
  if (!star) return;
  SetLabelText("panel.title", star->Name);
  // Appended and not replaced: when the player moves on, the ring stays on the star just beaten,
  // which is how buildStarMap would draw it. The press effect marks the current star alone, so the
  // old one is taken down first.
  effects_.push_back(addStarEffect(kStarEffect, starProgress_, true));
  takeDown(pressOnce_);
  pressOnce_ = addStarEffect(kStarPressEffect, starProgress_, false);

  const RoleMap enemies = TEAM::CreateRolesById(BATTLE::GetBattleTeamId(star->BattleID, -1));
  takeDown(airGrid_);
  takeDown(groundGrid_);
  const auto showFloor = [&](std::string_view path, Floor floor) {
    auto grid = ROLE_GRID_TABLE::Create(floor, Camp::CAMP_DEFEND);
    engine::Node& cell = Child<engine::Node>(path);
    // Fits the grid to its cell by width: a grid 480 wide in a cell of 240 gets scale 0.5.
    grid->SetScale(cell.GetSize().width / grid->GetSize().width);
    grid->AddTo(cell);
    // Both floors load the same role map; the floor given at creation tells the two grids apart.
    grid->LoadDataByRoleMap(enemies);
    return grid;
  };
  airGrid_ = showFloor(kAirGrid, Floor::FLOOR_AIR);
  groundGrid_ = showFloor(kGroundGrid, Floor::FLOOR_GROUND);
}

// The button is dimmed but still takes taps, so skip() repeats this test and answers with a tip.
void clsConstellation::refreshSkip() {
  const auto best = historyScoreMap_.find(starProgress_);
  const bool mastered = best != historyScoreMap_.end() && best->second == ZODIAC_RULES::kBestAssess;
  Child("panel.btn_pass").SetDimmed(!mastered);
}

// Hidden, disabled and untouchable together, so that an empty buff list leaves nothing to hold.
void clsConstellation::refreshBuffButton() {
  const bool any = !buffs_.IsEmpty();
  engine::Widget& button = Child(kBuffButton);
  button.SetVisible(any);
  button.SetEnabled(any);
  button.SetTouchable(any);
}

// --- Fights ---

void clsConstellation::fight() {
  startTeamConfig();
  if (USER::GetPlayer().GetLevelGuideEventName() == kLevelGuideEvent) {
    NETWORK::Send(msg::level_guide::FinishedLevelGuide{std::string(kLevelGuideEvent)});
  }
}

void clsConstellation::startTeamConfig() {
  const auto panel = TEAM_PANEL::Create(kGameplayTag);
  // The star's uid is captured when the panel opens, and the row is looked up again on
  // confirmation.
  AddEventListener(*panel, TEAM_PANEL::EVENT_EXIT_CONFIRM, [this, uid = starUid_](const TeamConfirmData& team) {
    const TroopRef troop = team.Troop;
    const ZodiacStarRow* star = table().Stars.Find(uid);
    if (!troop) return;
    // No battle will take the troop over, so it is released here.
    if (!star) return troop->Release();
    // The skills from the buffs have to be on the troop before the battle is created from it.
    for (const auto& [skill, grade] : buffs_.GetSkillExtMap()) troop->AddSkill(SKILL::CreateVirtualSkill(skill, grade));
    const auto battle = BATTLE::Create(star->BattleID, BATTLE::BATTLE_CONFIG_ZODIAC, troop);
    battle->SetFightBgMap(star->Background);
    // Attached before Start, so that the end of the battle cannot be missed.
    AddEventListener(*battle, BATTLE::EVENT_BATTLE_END, [this](const BattleResult& result) { onBattleEnd(result); });
    battle->Start();
  });
  panel->Show(kFadeSeconds);
}

void clsConstellation::onBattleEnd(const BattleResult& result) {
  // A fight left before its end is lost like any other: the fail window offers it again.
  resultScene_.Show(result.Background);
  if (result.Outcome() != BattleOutcome::Won) {
    // The replay opens the team panel directly and not through fight(), so the level guide is not
    // reported a second time.
    return resultScene_.OfferReplay(*this, result, [this] { startTeamConfig(); });
  }
  // The damage figures are copied, since the result itself need not outlast this handler.
  const auto onReply = [self = Ref(this), damage = result.DamageInfoMap](const SetZodiacUserData::Reply& reply) {
    if (!self->IsReleased()) self->onStarReply(reply, damage);
  };
  // A report that fails shows nothing: the bare battlefield goes too.
  NETWORK::Send(SetZodiacUserData{constellationId_, starProgress_, reportOf(result)}, onReply,
                IfAlive(this, [this] { resultScene_.Pop(); }));
}

// Passes the current star without a fight, which is allowed when its best recorded score equals
// kBestAssess. The empty report in the message is what sets a skip apart from a won fight, and the
// reply takes the same path.
void clsConstellation::skip() {
  const auto best = historyScoreMap_.find(starProgress_);
  if (best == historyScoreMap_.end() || best->second != ZODIAC_RULES::kBestAssess) {
    return static_cast<void>(MSG_BOX::CreateTips(ZODIAC_RULES::kSkipRefusedTip));
  }
  const ZodiacStarRow* star = table().Stars.Find(starUid_);
  // The result scene stands in before the request, as it would after a fight, because
  // onStarReply's window expects to pop it when closed.
  resultScene_.Show(star && !star->Background.empty() ? fmt::format("publish/map/{}.png", star->Background.front())
                                                      : "");
  NETWORK::Send(
      SetZodiacUserData{constellationId_, starProgress_, std::nullopt},
      [self = Ref(this)](const SetZodiacUserData::Reply& reply) {
        if (!self->IsReleased()) self->onStarReply(reply, std::nullopt);
      },
      IfAlive(this, [this] { resultScene_.Pop(); }));
}

void clsConstellation::onStarReply(const SetZodiacUserData::Reply& reply, const std::optional<DamageInfoMap>& damage) {
  if (reply.constellation) {
    // The history is replaced as a whole, so scores missing from the reply disappear. This and the
    // shop are taken in before the window opens, as advance draws badges from the one and may open
    // the other.
    historyScoreMap_.clear();
    for (const auto& [index, best] : reply.constellation->history_score.value_or(std::map<int, BestScore>{})) {
      historyScoreMap_[index] = best.bestScore;
    }
  }
  if (reply.data) SHOP::Load(ShopType::Zodiac, *reply.data);
  // Holds the reply by value, because it runs when the player closes the window, long after the
  // reply handler has returned.
  const auto onClose = IfAlive(this, [this, reply] {
    resultScene_.Pop();
    if (!reply.refresh) return advance(reply.assess);
    // The server has started the climb over: this screen shows a climb that is gone.
    const RefreshCb refresh = refreshCb_;
    SCENE::PopScene();
    Release();
    MSG_BOX::CreateTips(ZODIAC_AUTO_REFRESH_TIPS);
    if (refresh) refresh(reply.zodiacPanel, reply.zodiacCoin);
  });
  // A skip carries no damage map, so its losses are given as 0 whatever the reply says.
  const auto window = FIGHT_WIN_WINDOW::CreateByRewardMap(0, damage ? reply.fightLost.value_or(0) : 0,
                                                          USER::GetPlayer().GetLevel(), reply.rewardMap, onClose);
  window->ConfigForZodiac(reply.assess);
  window->SetReplayEnabled(false);
  window->SetDamageDataBtnEnabled(damage);
  window->SetUserExp(0);
  window->SetRoleExp(0);
  window->Open();
}

// Beating star 4 of 10 moves progress to 5 and updates badge 4 in place, without rebuilding the
// map. Beating star 10 of 10 either ends the climb, in the last constellation, or draws the next
// map at star 1.
void clsConstellation::advance(int score) {
  const int cleared = starProgress_;
  if (cleared + 1 <= starNum_) {
    // Moved on before the refreshes below, which both read the current star from it.
    starProgress_ = cleared + 1;
    if (const auto badge = scores_.find(cleared); badge != scores_.end() && IsAlive(badge->second)) {
      badge->second->ResetScore(score);
      badge->second->SetStatusDone();
    }
    refreshSkip();
    refreshCurrentStar();
    return;
  }
  if (constellationId_ == kZodiacConstellations) {
    starProgress_ = cleared + 1;
    const auto back = callBack_;
    // One past the last constellation tells the callback that the climb is done, whereas close()
    // passes the constellation on display. The callback is a local copy, and no member is used
    // after it, so it may release this screen.
    if (back) back(kZodiacConstellations + 1);
    MSG_BOX::CreateTips(kClimbDoneTip);
    return;
  }
  showFirstStarOf(constellationId_ + 1);
  // Opened after the next map is drawn, so that closing the shop reveals the new constellation.
  openShop();
}

void clsConstellation::openShop() {
  const auto shop = USER::GetPlayer().FindShop(ShopType::Zodiac);
  if (!shop) return GPWarn("the player holds no zodiac shop");
  WINDOW_BASE::Open<clsZodiacConversion>(clsZodiacConversion::OCI{
      .Shop = shop,
      .ZodiacCoin = USER::GetPlayer().GetResourceByType(mRESOURCE_TYPE_XINGSHI),
      .BuffCb = IfAlive(this, [this](int effect) { AddBuff(effect); }),
      .CloseCb = IfAlive(this, [this] { refreshBuffButton(); }),
  });
}

void clsConstellation::close() {
  // Does not release the screen itself; that is left to the callback. The copy keeps the callable
  // alive should doing so empty callBack_.
  if (const auto back = callBack_) back(constellationId_);
}

void clsZodiacBuffTips::Init() {
  clsUIBase::Init();
  engine::Node& text = Child<engine::Node>("bg.buff_info");
  // The text is set before its height is read, as everything below is laid out from that height.
  SetLabelText("bg.buff_info", buffs_.TipText());
  // The tip is as tall as its text, and its background reaches a margin beyond it on both sides.
  const double height = text.GetSize().height;
  const double width = GetSize().width;
  GetCProto().SetSize({width, height});
  engine::Node& bg = Child<engine::Node>("bg");
  // With text 80 high and a margin of 15, the background is 110 high and centred at 40. The text
  // is placed in the background's own space at 95, which is 15 below its top edge.
  bg.SetSize({bg.GetSize().width, height + 2 * kTipMargin});
  bg.SetPosition({width / 2, height / 2});
  text.SetPosition({text.GetPosition().x, height + kTipMargin});
}

}  // namespace tormelix::ZODIAC
