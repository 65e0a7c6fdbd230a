/*
 * Puts the planets on the colony map and runs what follows a tap on one. A planet is unexplored,
 * held by an NPC, held by another player or owned; the SetAs methods switch between these and
 * rebuild its rings, mark and name. A tap opens a bubble whose buttons call back into the planet,
 * and an attack leads through the enemy's window, the team panel, the server's leave and the
 * battle to the server's verdict, which alone makes the planet owned. Names are first placed by
 * PlaceName, and StepNameAside then moves them using the places it found.
 */
#include "screens/colony/colony_planet.h"

#include <limits>

#include "battle/fight/battle.h"
#include "battle/fight/battle_result.h"
#include "battle/fight/troop.h"
#include "content/tables/colony_defender_table.h"
#include "core/hook.h"
#include "core/import.h"
#include "core/runtime.h"
#include "core/step_hook.h"
#include "core/time.h"
#include "core/timer.h"
#include "engine/director.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/widgets/label.h"
#include "player/user.h"
#include "screens/battle/info/colony_enemy_info.h"
#include "screens/battle/result/fight_fail_window.h"
#include "screens/battle/result/fight_win_window.h"
#include "screens/battle/setup/team_panel.h"
#include "screens/colony/colony_model.h"
#include "screens/colony/colony_ui.h"
#include "screens/colony/colony_window.h"
#include "screens/common/guide_anchors.h"
#include "screens/common/guide_targets.h"
#include "ui/armature.h"
#include "ui/scene.h"
#include "ui/widget/dialog.h"
#include "ui/widget/image_text.h"
#include "ui/window/msg_box.h"
#include "ui/window/window_base.h"

namespace tormelix::COLONY_PLANET {
namespace {

using enum CONST_DATA::PlanetStatus;
using MANUAL_BTN::STATUS_MAP;

constexpr engine::Color kUnexploredTint{50, 50, 50};
constexpr engine::Color kNameColor{145, 227, 255};
// Below a planet its name clears the rings; above it, it sits close on the planet.
constexpr double kNameGapBelow = 30;
constexpr double kNameGapAbove = 4;
// A name keeps this far from the controls over the map.
constexpr double kNameMargin = 12;
constexpr double kNameRounding = 0.01;
// The ring's drawn height, not its width, comes to this share of the planet's width.
constexpr double kRingWidthShare = 0.8;
constexpr double kUserMarkScale = 1.5;
constexpr double kWinWidthShare = 1.3;
constexpr double kMineWidthShare = 1.2;
// How far below the planet's centre the mine effect stands; y grows upwards here.
constexpr double kMineDrop = 20;
constexpr double kHookDelay = 0.2;
constexpr std::string_view kEnemyRingBack = "publish/ui/colonize/jd_bg01_1.png";
constexpr std::string_view kEnemyRingFront = "publish/ui/colonize/jd_bg01_2.png";
constexpr std::string_view kOwnRingBack = "publish/ui/colonize/jd_bg_1.png";
constexpr std::string_view kOwnRingFront = "publish/ui/colonize/jd_bg_2.png";
constexpr std::string_view kUserMark = "publish/ui/colonize/img_user.png";
constexpr std::string_view kCloud = "publish/ui/colonize/cloud.png";
// Z-orders of the planet's children, which put the rings, effects and marks behind or before its
// picture.
constexpr int kBehind = -1;
constexpr int kInFront = 1;

// The pop-up opened last. The pointer outlives the pop-up's release, so readers must test whether
// it is alive, as GetInstance does.
struct State {
  std::shared_ptr<clsPlanetComfirmUI> lastPopup;
};

State& state() { return ModuleState<State>(); }

const ColonyPlanetRow& planetRow(int planetId) { return COLONY_MODEL::GetPlanetInfoMap().At(planetId); }

const ColonyNpcRow& npcRow(int npcId) {
  const ColonyNpcRow* row = COLONY_MODEL::GetNPCInfoMap().Find(npcId);
  // The table and the server's garrisons must agree.
  if (!row) Assert(false, fmt::format("this npcId is not exists:{}", npcId));
  return *row;
}

// A skeleton with an empty box counts as 1 wide, since callers divide by the result.
double armatureWidth(const ARMATURE::clsArmature& armature) {
  const double width = armature.GetSkeleton().GetBox().width;
  return width > 0 ? width : 1;
}

// Shows the bubble above or below the planet, which stays in sight, on the running scene's back window canvas; the
// names under it step aside while it stands.
void openPopup(COLONY_UI::clsColonyUI& view, engine::Node& at, DIALOG::Beside beside,
               const std::shared_ptr<clsPlanetComfirmUI>& popup) {
  const auto scene = SCENE::GetRunningScene();
  if (!scene) return;
  engine::Node& canvas = scene->Canvas(SCENE::CANVAS_WINDOW_BACK);
  engine::Node& content = popup->GetCProto();
  content.SetAnchor({0.5, 0.5});
  // Set before the bubble opens, because the pop-up's exit hook compares itself with it to learn
  // whether a newer one has taken over.
  state().lastPopup = popup;
  const engine::Vec2 point = canvas.ToLocal(at.ToWorld({0, 0}));
  // The frame is worked out from the same point, distances and size that the dialog gets, so the
  // names clear the place where the bubble will stand. It must come before the next line, which
  // moves `beside` away.
  view.SetPopupBox(DIALOG::PlaceFrameBeside(canvas, point, beside, content.GetSize()).frame);
  popup->SetDialog(DIALOG::OpenDialogBeside(canvas, point, std::move(beside), engine::Share(content)));
}

}  // namespace

// A row without a scale counts as 1. The view is kept as a plain reference, so it has to outlive
// the planet.
clsPlanet::clsPlanet(int planetId, engine::Vec2 position, COLONY_UI::clsColonyUI& colonyUI)
    : clsSpriteFrameButton({.spriteFrameName = planetRow(planetId).IconName}),
      planetId_(planetId),
      position_(position),
      initScale_(planetRow(planetId).Scale.value_or(1)),
      colonyUI_(colonyUI) {}

void clsPlanet::Init() {
  clsSpriteFrameButton::Init();
  // What lies under the header is out of sight, and a tap there is the header's.
  registerOnClick([this](MANUAL_BTN::clsButton&, engine::Vec2 at) {
    if (!colonyUI_.IsUnderControls(at)) onTap();
  });
}

// The planet's own marks and effect go before the base class lets go of the button that carries
// them.
void clsPlanet::OnRelease() {
  clearMarks();
  ReleaseAndReset(effect_);
  enemyInfo_.reset();
  clsSpriteFrameButton::OnRelease();
}

// The base class sets the look for the state first, and the tint follows so that it has the last
// word. An empty status_ means unexplored.
void clsPlanet::updateButtonStatus(STATUS_MAP status) {
  clsSpriteFrameButton::updateButtonStatus(status);
  // An unexplored planet stays dark, pressed or not.
  if (!status_) getSpriteNode().SetColor(kUnexploredTint);
}

// Takes off the rings, the user mark and the name, whichever are there. The pointers must be
// emptied too, as PlaceName and GetPictureBounds take a set pointer for a mark on show. The win
// effect is not touched.
void clsPlanet::clearMarks() {
  for (auto* sprite : {&ringBack_, &ringFront_, &userMark_}) {
    if (*sprite) (*sprite)->RemoveFromParent();
    sprite->reset();
  }
  if (nameLabel_) nameLabel_->RemoveFromParent();
  nameLabel_.reset();
}

// Scales the two halves of the ring and sets them low on the planet. For a planet 100 by 100 and
// an image 40 high, the scale is 0.8 * 100 / 40 = 2, the ring is drawn 80 high, and its centre
// lies at -50 + 80 / 4 = -30.
void clsPlanet::setRings(std::string_view back, std::string_view front) {
  const double width = GetWidth();
  const double lowerEdge = -GetHeight() / 2;
  const auto make = [&](std::string_view image, int zOrder) {
    auto ring = GetDirector().Make<engine::Sprite>(image);
    // At least 1, as the next line divides by it.
    const double ringHeight = std::max(ring->GetSize().height, 1.0);
    ring->SetScale(kRingWidthShare * width / ringHeight);
    ring->SetPosition({0, lowerEdge + ringHeight * ring->GetScale().y / 4});
    GetCProto().AddChild(ring, zOrder);
    return ring;
  };
  // One half goes behind the picture and the other before it, so that the ring seems to run round
  // the planet.
  ringBack_ = make(back, kBehind);
  ringFront_ = make(front, kInFront);
}

void clsPlanet::setName(std::string_view name, int level) {
  nameLabel_ = GetDirector().Make<engine::Label>(fmt::format("{}({})", name, level), CONST_DATA::FONT_PLANET_NAME.size);
  // Starting from the label's own style changes the font and leaves its other settings as they
  // were.
  engine::TextStyle style = nameLabel_->GetStyle();
  style.font = CONST_DATA::FONT_PLANET_NAME;
  nameLabel_->SetStyle(style);
  nameLabel_->SetOutline(2);
  nameLabel_->SetColor(kNameColor);
  GetCProto().AddChild(nameLabel_, kInFront);
  // The label has no place yet, and a new name can crowd its neighbours, so the view lays out the
  // names again.
  colonyUI_.PlaceNames();
}

// Anchors the name by the edge that faces the planet, so that its own height does not alter the
// gap. On a planet 100 high, a name below has its top edge at -50 - 30 = -80, and one above has
// its bottom edge at 50 + 4 = 54.
void clsPlanet::putName(bool above) {
  nameLabel_->SetAnchor({0.5, above ? 0.0 : 1.0});
  nameLabel_->SetPosition({0, above ? GetHeight() / 2 + kNameGapAbove : -GetHeight() / 2 - kNameGapBelow});
}

// The stored position was measured under this anchor, so the two must be set together.
void clsPlanet::putName(const NameStand& stand) {
  nameLabel_->SetAnchor({0.5, stand.above ? 0.0 : 1.0});
  nameLabel_->SetPosition(stand.position);
}

// Moves the name sideways until it keeps the margin. On a screen from 0 to 1000, a name starting
// at -20 shifts by 12 + 20 = 32, and one ending at 1010 shifts by -(1010 - 988) = -22; a name
// already inside does not move.
void clsPlanet::slideNameIn(const engine::Rect& screen) {
  const engine::Rect name = nameLabel_->GetWorldBounds();
  const double shift =
      std::max(0.0, screen.x + kNameMargin - name.x) - std::max(0.0, name.Right() - (screen.Right() - kNameMargin));
  const engine::Vec2 from = name.Center();
  // The shift is in world units while the label's position is in the planet's, so it is taken as
  // the difference of two converted points. That leaves the planet's position out and brings its
  // scale in.
  const engine::Vec2 by = GetCProto().ToLocal({from.x + shift, from.y}) - GetCProto().ToLocal(from);
  nameLabel_->SetPosition(nameLabel_->GetPosition() + engine::Vec2{by.x, 0});
}

// Gives the part of the planet's picture, from 0 to 1, that lies on the screen and under no cover.
// Rings and name do not count.
double clsPlanet::shareInSight(const engine::Rect& screen, const std::vector<engine::Rect>& covers) const {
  // Judged at the middles of a grid over the picture, as the covers may overlap one another.
  constexpr int kCells = 8;
  const engine::Rect picture = getSpriteNode().GetWorldBounds();
  int seen = 0;
  for (int column = 0; column < kCells; ++column) {
    for (int row = 0; row < kCells; ++row) {
      const engine::Vec2 point{picture.x + picture.width * (column + 0.5) / kCells,
                               picture.y + picture.height * (row + 0.5) / kCells};
      if (screen.Contains(point) &&
          std::ranges::none_of(covers, [&](const engine::Rect& cover) { return cover.Contains(point); }))
        ++seen;
    }
  }
  // There are 64 points, so 48 in sight give 0.75. The caller asks for more than 0.5, which takes
  // at least 33.
  return static_cast<double>(seen) / (kCells * kCells);
}

// Tries the name below the planet and then above it, and keeps each place that is clear in
// nameStands_. The name takes the first; the rest are spares for StepNameAside. With no clear
// place the name is hidden.
void clsPlanet::PlaceName(const engine::Rect& screen, const std::vector<engine::Rect>& covers) {
  nameStands_.clear();
  if (!nameLabel_) return;
  // A name slid in to the margin comes back from the planet's transform a hair past it, which must not count.
  const double margin = kNameMargin - kNameRounding;
  const engine::Rect inside{screen.x + margin, screen.y + margin, screen.width - 2 * margin,
                            screen.height - 2 * margin};
  const auto isClear = [&](const engine::Rect& name) {
    return inside.Contains({name.x, name.y}) && inside.Contains({name.Right(), name.Top()}) &&
           std::ranges::none_of(covers, [&](const engine::Rect& cover) { return name.Overlaps(cover, -kNameMargin); });
  };
  // A planet no more than half of which is in sight, past the screen's edge or under the header or a button, keeps its
  // name off, which would float by a sliver.
  const bool isInSight = shareInSight(screen, covers) > 0.5;
  // A name wider than a planet at the screen's side slides in along it, so as to show whole.
  for (const bool above : {false, true}) {
    // Leaves the loop and not the method, so that the empty list still leads to the hiding below.
    if (!isInSight) break;
    // Also puts the name back to the middle, so the slide of the first try does not carry over
    // into the second.
    putName(above);
    slideNameIn(screen);
    const engine::Rect bounds = nameLabel_->GetWorldBounds();
    if (isClear(bounds)) nameStands_.push_back({above, nameLabel_->GetPosition(), bounds});
  }
  if (nameStands_.empty()) {
    putName(false);
    return nameLabel_->SetVisible(false);
  }
  putName(nameStands_.front());
  nameLabel_->SetVisible(true);
}

// Moves a name that is in the way to a spare place which passes the caller's test. The search
// starts at 1, because place 0 is where PlaceName has put the name. When no spare fits, the name
// stays unless isUnder says that something lies over it.
void clsPlanet::StepNameAside(const std::function<bool(const engine::Rect&)>& clear, bool isUnder) {
  if (!nameLabel_ || !nameLabel_->IsShown()) return;
  for (size_t stand = 1; stand < nameStands_.size(); ++stand) {
    if (clear(nameStands_[stand].bounds)) return putName(nameStands_[stand]);
  }
  // A name cut by what lies over it would misread.
  if (isUnder) nameLabel_->SetVisible(false);
}

std::vector<engine::Rect> clsPlanet::GetNameStands() const {
  std::vector<engine::Rect> stands;
  for (const NameStand& stand : nameStands_) stands.push_back(stand.bounds);
  return stands;
}

// Gives the world bounds of the picture, followed by those of the rings and the user mark where
// the planet has them. The name is left out; GetNameBounds gives it.
std::vector<engine::Rect> clsPlanet::GetPictureBounds() const {
  std::vector<engine::Rect> pictures{getSpriteNode().GetWorldBounds()};
  for (const auto* mark : {&ringBack_, &ringFront_, &userMark_}) {
    if (*mark) pictures.push_back((*mark)->GetWorldBounds());
  }
  return pictures;
}

std::optional<engine::Rect> clsPlanet::GetNameBounds() const {
  if (!nameLabel_ || !nameLabel_->IsShown()) return std::nullopt;
  return nameLabel_->GetWorldBounds();
}

void clsPlanet::SetAsUnexploredPlanet() {
  // Emptied before the button's look is refreshed, as updateButtonStatus reads it to choose the
  // dark tint.
  status_.reset();
  clearMarks();
  // An unexplored planet still takes taps, since onTap answers them with the level that it needs.
  setTouchEnabled(true);
  updateTouchEffect();
}

void clsPlanet::SetAsNPCPlanet(int npcId, bool) {
  // Looked up before anything is changed, so an id that the table lacks stops here with the
  // planet's state intact.
  const ColonyNpcRow& npc = npcRow(npcId);
  status_ = PLANET_STATUS_ENEMY_NPC;
  npcId_ = npcId;
  // Clears what an earlier holder left, so that no other player's defence or offer of a change
  // stays with an NPC.
  userEnemy_.reset();
  changeOffered_ = false;
  clearMarks();
  setRings(kEnemyRingBack, kEnemyRingFront);
  setName(npc.Name, npc.Level);
  setTouchEnabled(true);
  updateTouchEffect();
}

void clsPlanet::SetAsUserPlanet(const ColonyEnemyData& enemy, bool) {
  status_ = PLANET_STATUS_ENEMY_USER;
  userEnemy_ = enemy;
  // Decided here and not at the tap: a planet whose time runs out while it is on show offers the
  // change once it is set up again. Exactly kChangeEnemyAfter is not yet enough.
  changeOffered_ = TIME::GetTimeNow() - enemy.invadeTime > kChangeEnemyAfter;
  clearMarks();
  setRings(kEnemyRingBack, kEnemyRingFront);
  userMark_ = GetDirector().Make<engine::Sprite>(kUserMark);
  userMark_->SetScale(kUserMarkScale);
  userMark_->SetPosition({GetWidth() / 3, GetHeight() / 3});
  GetCProto().AddChild(userMark_, kInFront);
  setName(enemy.name.value_or(""), enemy.level.value_or(0));
  setTouchEnabled(true);
  updateTouchEffect();
}

// An owned planet gets its own rings but no name. The win effect plays just for one newly taken.
void clsPlanet::SetAsOwnedPlanet(bool isNew) {
  status_ = PLANET_STATUS_OWNED;
  userEnemy_.reset();
  changeOffered_ = false;
  clearMarks();
  setRings(kOwnRingBack, kOwnRingFront);
  setTouchEnabled(true);
  updateTouchEffect();
  if (!isNew) return;
  ReleaseAndReset(effect_);
  effect_ = ARMATURE::Create("colony_win");
  effect_->GetNode()->SetScale(kWinWidthShare * GetWidth() / armatureWidth(*effect_));
  effect_->AddTo(GetCProto(), kInFront);
  // The effect is released on a later tick, not from within its own end callback. Taking it out of
  // effect_ at once keeps OnRelease, or another win, from releasing it a second time.
  effect_->Play({.name = "play1", .loop = 1, .onEnd = IfAlive(this, [this] {
                                               TIMER::CallOnce(0, [effect = std::exchange(effect_, nullptr)] {
                                                 if (IsAlive(effect)) effect->Release();
                                               });
                                             })});
}

// The argument multiplies the table's scale and does not replace it: a row with 0.8 on a map at
// 1.5 gives 1.2.
void clsPlanet::SetScale(double scale) { GetCProto().SetScale(initScale_ * scale); }

void clsPlanet::onTap() {
  if (!status_) {
    MSG_BOX::CreateTips(fmt::format("探索条件：等级{}", planetRow(planetId_).Grade));
    return;
  }
  clsPlanetComfirmUI::OCI oci{.InitType = *status_, .PlanetId = planetId_};
  // The buttons can be tapped after the planet has gone, so their callbacks are tied to its being
  // alive. An owned planet gets no Attack, which is why attack() can count on an enemy.
  if (*status_ != PLANET_STATUS_OWNED) oci.Attack = IfAlive(this, [this] { attack(); });
  if (*status_ == PLANET_STATUS_ENEMY_NPC) oci.NPCId = npcId_;
  if (*status_ == PLANET_STATUS_ENEMY_USER) {
    oci.Gold = userEnemy_->gold;
    if (changeOffered_) oci.Change = IfAlive(this, [this] { onChange(); });
  }
  const auto scene = SCENE::GetRunningScene();
  if (!scene) return;
  // The pop-up before this one goes with this tap.
  colonyUI_.SetPopupBox(std::nullopt);
  engine::Node& canvas = scene->Canvas(SCENE::CANVAS_WINDOW_BACK);
  // Built first to learn the bubble's size, which the search for a view needs. It is shown only if
  // the map stays where it is.
  auto popup = New<clsPlanetComfirmUI>(oci);
  const engine::Size size = popup->GetCProto().GetSize();
  // Measures how much the bubble would cover if it opened with the map as it stands at the call,
  // so it can be asked again for other views. Zero means that nothing is covered, and infinity
  // rules a view out.
  const auto cover = [&] {
    // A view that takes the planet itself out of sight, and its name with it, is no view for its pop-up.
    if (nameLabel_ && !nameLabel_->IsShown()) return std::numeric_limits<double>::infinity();
    return DIALOG::PlaceFrameBeside(canvas, canvas.ToLocal(GetCProto().ToWorld({0, 0})), besides(), size)
        .cover.value_or(std::numeric_limits<double>::infinity());
  };
  // Where the bubble would cover some of the rest, the map glides first to the nearest view that leaves all of it
  // whole, or else to the one where it covers least, and the bubble opens there.
  if (cover() == 0 || !colonyUI_.GlideToClearestView(cover, IfAlive(this, [this, oci] {
                                                       openPopup(colonyUI_, GetCProto(), besides(),
                                                                 New<clsPlanetComfirmUI>(oci));
                                                     }))) {
    // Reached when nothing would be covered or when the map does not glide; the pop-up built for
    // measuring is then the one shown.
    return openPopup(colonyUI_, GetCProto(), besides(), popup);
  }
  // The glide is under way and its callback builds a pop-up of its own. This one was not put on
  // the scene, so its exit hook will not release it, and it must be done here.
  popup->Release();
}

// Tells the placement how far the planet reaches from its centre on each side. With the centre at
// 200, the planet from 150 to 250 and its name from 110 to 140, above is 50 and below is max(50,
// 90) = 90.
DIALOG::Beside clsPlanet::besides() const {
  // The bubble stands clear of the planet and its own name, and leaves its neighbours whole where it can.
  const engine::Rect planet = getSpriteNode().GetWorldBounds();
  const engine::Vec2 centre = GetCProto().ToWorld({0, 0});
  // The view fills in what surrounds this planet; the distances below are then set for the planet
  // itself.
  DIALOG::Beside beside = colonyUI_.SightsBesides(*this);
  beside.above = planet.Top() - centre.y;
  beside.below = centre.y - planet.y;
  beside.side = planet.Right() - centre.x;
  if (const std::optional<engine::Rect> name = GetNameBounds()) {
    beside.above = std::max(beside.above, name->Top() - centre.y);
    beside.below = std::max(beside.below, centre.y - name->y);
    // Beside the planet the bubble could reach over the name, which is wider than the planet.
    beside.own.push_back(*name);
  }
  return beside;
}

void clsPlanet::attack() {
  // Created before the request, so that openEnemyWindow can tell from it whether the window is
  // still wanted when the answer comes.
  enemyInfo_ = WINDOW_BASE::Create<COLONY_ENEMY_INFO::clsColonyEnemyInfoWindow>();
  // The order of the test matters: an NPC planet has no userEnemy_, which may be read only once
  // the status has ruled that out. A defence already known saves the request.
  if (*status_ == PLANET_STATUS_ENEMY_NPC || userEnemy_->defence) return openEnemyWindow();
  colonyUI_.GetModel().RequestTroop(planetId_, userEnemy_->enemyId,
                                    IfAlive(this, [this](const msg::colony::RequestTroop::Reply&) {
                                      // The model has by now written the reply into its enemy
                                      // entry, so the planet's copy is renewed from there. If the
                                      // entry has gone, the old copy stays without a defence and
                                      // no window opens.
                                      const auto entry = colonyUI_.GetModel().GetEnemyMap().find(planetId_);
                                      if (entry != colonyUI_.GetModel().GetEnemyMap().end()) userEnemy_ = entry->second;
                                      openEnemyWindow();
                                    }));
}

// Fills the enemy's window from the NPC table or from the stored defence, and gives both the same
// action, which leads to fight(). It does nothing when the window has gone or a player's defence
// is still unknown.
void clsPlanet::openEnemyWindow() {
  if (!IsAlive(enemyInfo_)) return;
  const auto action = IfAlive(this, [this] { fight(); });
  if (*status_ == PLANET_STATUS_ENEMY_NPC) {
    const ColonyNpcRow& npc = npcRow(npcId_);
    enemyInfo_->OpenAsNPCEnemy({.Name = npc.Name, .Level = npc.Level, .HeadId = npc.HeadId, .BattleId = npc.BattleId},
                               action);
    return;
  }
  if (!userEnemy_ || !userEnemy_->defence) return;
  const ColonyEnemyDefence& defence = *userEnemy_->defence;
  enemyInfo_->OpenAsUserEnemy({.name = userEnemy_->name.value_or(""),
                               .level = userEnemy_->level.value_or(0),
                               .headId = userEnemy_->headId,
                               .battleArray = {.RoleIdMap = defence.RoleIdMap, .StarSkillMap = defence.StarSkillMap},
                               .RoleDataMap = defence.RoleDataMap},
                              action);
}

void clsPlanet::fight() {
  const auto panel = TEAM_PANEL::Create(CONST_DATA::GamePlayTagName);
  AddEventListener(*panel, TEAM_PANEL::EVENT_EXIT_CONFIRM,
                   [this](const TeamConfirmData& team) { onConfirm(team.BattleArray, team.Troop); });
  panel->Show(CONST_DATA::TRANSITION_DURATION);
}

// Asks the server's leave with the chosen team and, once it is given, builds the battle and starts
// it. The enemy is copied before the request, as userEnemy_ may change while the answer is
// awaited.
void clsPlanet::onConfirm(const BattleArray& battleArray, const TroopRef& troop) {
  // An empty plan starts nothing.
  if (!troop) return;
  // The defence that the player saw is the one that it fights.
  const std::optional<ColonyEnemyData> enemy = userEnemy_;
  // For the ways out of the callback that start no battle: the troop has then been passed to
  // nobody, and has to be released here.
  const auto disband = [troop] { troop->Release(); };
  colonyUI_.GetModel().RequestOccupyFight(
      planetId_, COLONY_MODEL::BattleArrayToTroopData(battleArray), [self = Ref(this), troop, enemy, disband] {
        // While the request was under way the planet may have been released, reset or taken, and
        // then there is nobody left to fight.
        if (!IsAlive(self) || !self->status_ || *self->status_ == PLANET_STATUS_OWNED) return disband();
        std::shared_ptr<BATTLE::clsBattle> battle;
        if (*self->status_ == PLANET_STATUS_ENEMY_NPC) {
          battle = BATTLE::Create(npcRow(self->npcId_).BattleId, BATTLE::BATTLE_CONFIG_COLONY, troop);
        } else {
          if (!enemy || !enemy->defence) return disband();
          const ColonyEnemyDefence& defence = *enemy->defence;
          TROOP::TroopData data{.role = defence.RoleDataMap, .teams = {defence.RoleIdMap}};
          for (const auto& [slot, skill] : defence.StarSkillMap) data.starskill[slot] = {skill.first, skill.second};
          // A player's planet has no battle id; the opposing troop is built from the saved defence
          // instead.
          battle = BATTLE::Create(std::nullopt, BATTLE::BATTLE_CONFIG_COLONY, troop, TROOP::CreateByData(data));
        }
        std::vector<int> backgrounds;
        // The stage numbers are dropped, so the battle gets the backgrounds in the order in which
        // the table lists them.
        for (const auto& [stage, background] : planetRow(self->planetId_).FightBg) backgrounds.push_back(background);
        battle->SetFightBgMap(std::move(backgrounds));
        // Listening starts before the battle does, so that its end is not missed. The listener
        // holds a plain pointer and so does not itself keep the planet.
        self->AddEventListener(*battle, BATTLE::EVENT_BATTLE_END,
                               [self = self.get()](const BattleResult& result) { self->onBattleEnd(result); });
        battle->Start();
      });
}

void clsPlanet::onBattleEnd(const BattleResult& result) {
  // Left from the pause window: nothing is told.
  if (result.Outcome() == BattleOutcome::Left) return;
  const bool win = result.Outcome() == BattleOutcome::Won;
  // Copied, because the result is just a reference and the window that shows the damage opens
  // after the server's reply.
  const DamageInfoMap damage = result.DamageInfoMap;
  // The lists of the living and the dead go along with a victory; a defeat is reported without
  // them.
  colonyUI_.GetModel().OccupyPlanet(planetId_, win, win ? std::optional(result.AliveList) : std::nullopt,
                                    win ? std::optional(result.DeadList) : std::nullopt,
                                    [self = Ref(this), damage](const msg::colony::OccupyPlanet::Reply& reply) {
                                      // Shown before the test of `ok`, so that the player also
                                      // reads the reason for a refusal.
                                      if (reply.msg && !reply.msg->empty()) MSG_BOX::CreateTips(*reply.msg);
                                      if (!reply.ok) return;
                                      // The server's verdict decides here, not the outcome that
                                      // was sent.
                                      if (reply.win) {
                                        // Runs from the win window. The model's maps have changed
                                        // already; the planet's look follows here, so the win
                                        // effect does not play out of sight behind the result.
                                        const auto close = [self] {
                                          if (!IsAlive(self)) return;
                                          self->SetAsOwnedPlanet(true);
                                          // The enemy's window, still open from before the battle,
                                          // closes a tick later and not within the win window's
                                          // own callback.
                                          TIMER::ObjCallOnce(self.get(), 0, [self = self.get()] {
                                            if (IsAlive(self->enemyInfo_)) self->enemyInfo_->Close();
                                            self->enemyInfo_.reset();
                                          });
                                        };
                                        const auto window = FIGHT_WIN_WINDOW::Create(
                                            reply.star.value_or(0), static_cast<int>(reply.userExp.value_or(0)),
                                            reply.pillageGold.value_or(0), reply.fightLost.value_or(0),
                                            USER::GetPlayer().GetLevel(), {}, close);
                                        window->SetRoleExp(static_cast<int>(reply.roleExp.value_or(0)));
                                        window->SetReplayEnabled(false);
                                        window->SetDamageDataBtnEnabled(damage);
                                        window->Open();
                                        return;
                                      }
                                      // After a defeat the planet keeps its enemy and its look,
                                      // and the enemy's window is not closed from here.
                                      const auto window = FIGHT_FAIL_WINDOW::Create([] {});
                                      window->SetDamageDataBtnEnabled(damage);
                                      window->Open();
                                    });
}

// Asks for another enemy in place of the present holder. The new one may be a player or an NPC,
// and for an NPC its enemyId is the key in the NPC table. If the server has none, the planet stays
// as it is.
void clsPlanet::onChange() {
  colonyUI_.GetModel().ChangeEnemyUser(planetId_, IfAlive(this, [this](const ColonyEnemyData& enemy) {
                                         if (enemy.enemyType == CONST_DATA::ENEMY_TYPE_USER) {
                                           SetAsUserPlanet(enemy, true);
                                         } else {
                                           SetAsNPCPlanet(static_cast<int>(enemy.enemyId), true);
                                         }
                                       }));
}

clsMainPlanet::clsMainPlanet(COLONY_UI::clsColonyUI& colonyUI)
    : clsSpriteFrameButton({.spriteFrameName = GImport<ColonyDefenderTable>().Config.MainIconName.Value}),
      position_(COLONY_MODEL::GetMainPos()),
      mainScale_(GImport<ColonyDefenderTable>().Config.MainScale.Value),
      colonyUI_(colonyUI) {}

// Dresses the player's own planet with a cloud before it and the mine effect behind. As on the
// other planets, a tap under the controls is left to them; elsewhere it opens the main information
// window.
void clsMainPlanet::Init() {
  clsSpriteFrameButton::Init();
  GetCProto().AddChild(GetDirector().Make<engine::Sprite>(kCloud), kInFront);
  effect_ = ARMATURE::Create("colony_mine");
  effect_->GetNode()->SetScale(kMineWidthShare * GetWidth() / armatureWidth(*effect_));
  effect_->GetNode()->SetPosition({0, -kMineDrop});
  effect_->AddTo(GetCProto(), kBehind);
  effect_->Play({.name = "play1", .loop = 0});
  registerOnClick([this](MANUAL_BTN::clsButton&, engine::Vec2 at) {
    if (!colonyUI_.IsUnderControls(at)) WINDOW_BASE::Open<COLONY_WINDOW::clsMainInfoWindow>(Ref(&colonyUI_));
  });
}

void clsMainPlanet::OnRelease() {
  ReleaseAndReset(effect_);
  clsSpriteFrameButton::OnRelease();
}

void clsMainPlanet::SetScale(double scale) { GetCProto().SetScale(mainScale_ * scale); }

clsPlanetComfirmUI::clsPlanetComfirmUI(OCI oci)
    : clsUIBase({.jsonPath = GUIDE_TARGETS::LayoutPath(GUIDE_TARGETS::ColonyReward::kLayout)}), oci_(std::move(oci)) {}

// Shows one of two panels, for an owned planet or for one to attack, and fills it from the table
// and the data in oci_. It then ties the pop-up's life to its node: closing the bubble takes the
// node off the scene, and the exit hook releases the pop-up.
void clsPlanetComfirmUI::Init() {
  clsUIBase::Init();
  GUIDE_ANCHORS::Register(*this);
  const int income = planetRow(oci_.PlanetId).GoldIncome;
  const bool owned = oci_.InitType == PLANET_STATUS_OWNED;
  SetVisible("occupied_panel", owned);
  SetVisible("attack_panel", !owned);
  // The guide points at the attack button on the pop-up itself.
  SetVisible("btn_attack", !owned);
  // The button shows only when the planet has passed a callback for it, which it does once a
  // player has held the planet long enough.
  SetVisible("btn_change", !owned && static_cast<bool>(oci_.Change));
  if (owned) {
    showRate("occupied_panel", income);
    vipText_ = IMAGE_TEXT::Create(std::to_string(USER::GetPlayer().GetVipLevel()), IMAGE_TEXT::kVipDigits);
    engine::Node& vipSlot = Child<engine::Node>("occupied_panel.vip_reward.vip_panel.vip_lv");
    // The digits stand on the middle of their slot's height, as on every badge.
    vipText_->GetCProto().SetPosition({0, vipSlot.GetSize().height / 2});
    vipText_->AddTo(vipSlot);
    // The VIP part has a line of its own; the rate shown by showRate is the table's plain income.
    SetLabelText("occupied_panel.vip_reward.rate_vip", "{}/小时",
                 COLONY_RULES::HourlyVipShare(income, COLONY_MODEL::GetVipRate()));
  } else {
    showRate("attack_panel", income);
    if (oci_.InitType == PLANET_STATUS_ENEMY_NPC) {
      SetLabelText("attack_panel.reward", npcRow(oci_.NPCId).Reward);
    } else {
      SetLabelText("attack_panel.reward", "燃气{}", oci_.Gold.value_or(0));
    }
    SetBtnClickedCB("btn_attack", [this] {
      // Tested at the tap, since OnRelease empties the callbacks.
      if (oci_.Attack) oci_.Attack();
    });
    if (oci_.Change) {
      SetBtnClickedCB("btn_change", [this] {
        if (oci_.Change) oci_.Change();
      });
    }
  }
  // The bubble takes the node away when it closes; the pop-up goes with it.
  EnableNodeEvent(true);
  SetExitHook("release", [this] {
    // The names step back from where the pop-up stood, unless another has opened since.
    if (const auto colony = COLONY_UI::GetColonyInstance(); colony && state().lastPopup.get() == this)
      colony->SetPopupBox(std::nullopt);
    // Put off by a tick, as the node is still on its way out while the hook runs. The reference
    // keeps the pop-up until then.
    TIMER::CallOnce(0, [self = Ref(this)] { self->Release(); });
  });
  const auto closeBubble = [this] {
    // The dialog is held weakly and may have gone already. Hiding it sets off the exit hook above,
    // which does the rest.
    if (const auto dialog = dialog_.lock(); IsAlive(dialog)) dialog->Show(false);
  };
  if (const auto colony = COLONY_UI::GetColonyInstance()) {
    COLONY_MODEL::clsColonyModel& model = colony->GetModel();
    // The event's planet is not compared, so a planet taken anywhere closes this bubble. The
    // change event comes as the request is sent, so the bubble does not wait for the answer.
    AddEventListener(model, COLONY_MODEL::EVENT_OCCUPY_PLANET_SUCCESS, [closeBubble](const auto&) { closeBubble(); });
    AddEventListener(model, COLONY_MODEL::EVENT_PLANET_CHANGE_ENEMY, [closeBubble] { closeBubble(); });
  }
  // The guide's step waits a moment after the pop-up is built and is bound to the pop-up's own
  // timer.
  TIMER::ObjCallOnce(this, kHookDelay, [] { HOOK::DoStep(GUIDE_STEP::StartColony_5); });
}

void clsPlanetComfirmUI::OnRelease() {
  ReleaseAndReset(vipText_);
  // Lets go of what the buttons captured, so that a released pop-up can no longer reach the
  // planet.
  oci_.Attack = oci_.Change = nullptr;
  clsUIBase::OnRelease();
}

// Both panels have a label of the same name, so the panel's name completes the path, as in
// "attack_panel.rate".
void clsPlanetComfirmUI::showRate(std::string_view panel, int income) {
  SetLabelText(fmt::format("{}.rate", panel), "{}/小时", income);
}

std::shared_ptr<clsPlanet> Create(int planetId, engine::Vec2 position, COLONY_UI::clsColonyUI& colonyUI) {
  auto planet = New<clsPlanet>(planetId, position, colonyUI);
  // Listeners get the planet before the caller does, and so before the caller can set its status.
  colonyUI.DispatchEvent(COLONY_UI::EVENT_CREATE_PLANET, planet.get());
  return planet;
}

std::shared_ptr<clsPlanetComfirmUI> GetInstance() {
  const auto& popup = state().lastPopup;
  // The stored pointer may still hold a pop-up that has been released, which counts as none.
  return IsAlive(popup) ? popup : nullptr;
}

}  // namespace tormelix::COLONY_PLANET
