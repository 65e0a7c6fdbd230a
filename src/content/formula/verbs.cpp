// The verbs of buff callbacks: each checks its arguments and hands them to the battle.
#include <algorithm>

#include "content/formula/functions.h"
#include "content/formula/host.h"

namespace tormelix::formula {
namespace {

constexpr Vocabulary kEffectPlaces{"a place for an effect", kEnumNames<EffectPlace>};
constexpr Vocabulary kStunTypes{"a stun type", kEnumNames<StunType>};
constexpr Vocabulary kSummonPositions{"a summon position", kEnumNames<SummonPosition>};
constexpr Vocabulary kCoverPositions{"a cover position", kEnumNames<CoverPosition>};

void playArmature(const Call& call) {
  call.Host().PlayArmature(call.Unit(0), call.Text(1), call.Text(2), call.Word<EffectPlace>(3),
                           call.OptionalWhole(4).value_or(1), call.Flag(5));
}

void attachBuff(const Call& call) {
  call.Host().AttachBuff(call.Unit(0), call.OptionalUnit(1), call.Unit(2), call.Whole(3), call.OptionalRecord(4));
}

void castSkill(const Call& call) {
  call.Host().CastSkill(call.Unit(0), call.OptionalUnit(1), call.OptionalUnit(2), call.Whole(3), call.OptionalWhole(4),
                        call.OptionalRecord(5));
}

void summon(const Call& call) {
  call.Host().Summon(call.Unit(0), call.Unit(1), call.Whole(2), call.Whole(3), call.WordOr(4, SummonPosition::Default));
}

void moveBy(const Call& call) {
  const auto component = [&](std::string_view axis) {
    const Datum& entry = call.RecordAt(1)->Get(axis);
    return entry.IsAbsent() ? 0 : call.NumberWithin(1, entry);
  };
  call.Host().MoveBy(call.Unit(0), {component("x"), component("y"), component("z")}, call.Number(2));
}

void moveTo(const Call& call) {
  call.Host().MoveTo(call.Unit(0), call.Unit(1), call.Number(2), call.OptionalNumber(3).value_or(1),
                     call.OptionalText(4));
}

void setBackground(const Call& call) {
  call.Host().SetBackground(call.Text(0), call.Word<CoverPosition>(1), call.Flag(2));
}

void setArmatureKey(const Call& call) { call.Host().SetArmatureKey(call.Unit(0), call.OptionalText(1), call.Flag(2)); }
void stun(const Call& call) { call.Host().Stun(call.Unit(0), call.Flag(1), call.WordOr(2, StunType::Default)); }
void interrupt(const Call& call) { call.Host().Interrupt(call.Unit(0)); }
void setOpacity(const Call& call) { call.Host().SetOpacity(call.Unit(0), call.Whole(1)); }
void setHue(const Call& call) { call.Host().SetHue(call.Unit(0), call.Number(1)); }
void multiScale(const Call& call) { call.Host().MultiScale(call.Unit(0), call.Number(1)); }
void multiTimeScale(const Call& call) { call.Host().MultiTimeScale(call.Unit(0), call.Number(1)); }
void setVisible(const Call& call) { call.Host().SetVisible(call.Unit(0), call.Flag(1)); }
void setCanTarget(const Call& call) { call.Host().SetCanTarget(call.Unit(0), call.Flag(1)); }
void shakeScreen(const Call& call) { call.Host().ShakeScreen(call.Whole(0)); }
void setDead(const Call& call) { call.Host().SetDead(call.Unit(0)); }

constexpr Function verb(std::string_view name, size_t least, size_t most, void (*act)(const Call&),
                        std::array<const Vocabulary*, kMaxArguments> vocabularies = {}) {
  return {.name = name, .least = least, .most = most, .act = act, .vocabularies = vocabularies};
}

constexpr Function callbackList[] = {
    verb("playArmature", 4, 6, playArmature, {nullptr, nullptr, nullptr, &kEffectPlaces}),
    verb("attachBuff", 4, 5, attachBuff),
    verb("castSkill", 4, 6, castSkill),
    verb("stun", 2, 3, stun, {nullptr, nullptr, &kStunTypes}),
    verb("summon", 4, 5, summon, {nullptr, nullptr, nullptr, nullptr, &kSummonPositions}),
    verb("interrupt", 1, 1, interrupt),
    verb("setArmatureKey", 1, 3, setArmatureKey),
    verb("setOpacity", 2, 2, setOpacity),
    verb("setHue", 2, 2, setHue),
    verb("multiScale", 2, 2, multiScale),
    verb("multiTimeScale", 2, 2, multiTimeScale),
    verb("setVisible", 2, 2, setVisible),
    verb("setCanTarget", 2, 2, setCanTarget),
    verb("shakeScreen", 1, 1, shakeScreen),
    verb("moveBy", 3, 3, moveBy),
    verb("moveTo", 3, 5, moveTo),
    verb("setDead", 1, 1, setDead),
    verb("setBackground", 3, 3, setBackground, {nullptr, &kCoverPositions}),
};

}  // namespace

const Function* FindVerb(std::string_view name) {
  const auto found = std::ranges::find(callbackList, name, &Function::name);
  return found == std::end(callbackList) ? nullptr : found;
}

}  // namespace tormelix::formula
