/*
 * Formulas are compiled from text and run against two fake units, a record and a recording host.
 * Most tests go through run(), which binds the same four locals each time and gives the result as
 * text, so that tables of source and expected text can cover values, host calls and errors. The
 * tests after those check how the evaluator bounds nested runs, what it reports when one fails,
 * and what a trace hook can see and change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/formula/evaluator.h"
#include "content/formula_fakes.h"

namespace tormelix {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Cases = std::initializer_list<std::pair<std::string, std::string>>;

// The order must match the array of locals in run(), since values are bound to names by position.
constexpr std::string_view kLocals[] = {"A", "B", "S", "nobody"};
// Verbs change the battle; a signature that does not allow them refuses a formula such as
// setDead(A) when it is compiled.
constexpr FormulaSignature kCallback{.locals = kLocals, .allowsVerbs = true};

std::string repeat(const std::string& text, int times) {
  std::string all;
  while (times-- > 0) all += text;
  return all;
}

class FormulaTest : public testing::Test {
 protected:
  // S[1] is 7 from here on, and S[2] stays nil. Only A is buffed, so B shows the plain behaviour.
  FormulaTest() {
    a.buffed = true;
    data.Append(7);
  }

  std::string run(const std::string& source) { return run(source, &host); }
  // Compiles anew on each call, so errors in the text and errors in the run both come out of here.
  // The place given to the formula is what failures start with, and the empty last local makes
  // nobody nil. A null battle is allowed for formulas that ask nothing of one.
  std::string run(const std::string& source, FormulaHost* battle) {
    Datum locals[] = {&a, &b, data, {}};
    return evaluator.Run(Formula(source, kCallback, {"f.json", 12, "Row.Column"}), locals, battle).ToString();
  }

  Evaluator evaluator;
  RecordingHost host;
  FakeUnit a{"a", {{Attribute::Attack, 50}}};
  FakeUnit b{"b"};
  // zero is there with the value 0 to show that 0 counts as true: S.zero or 1 gives 0, while
  // S.missing or 1 gives 1.
  FormulaRecord data{{"zero", 0}, {"where", "back"}};
};

TEST_F(FormulaTest, GivesTheValueOfEachForm) {
  // Several cases pin down binding: -2 ^ 2 is -4, 2 ^ 3 ^ 2 is 2 ^ 9, and not covers the whole
  // comparison after it. floor forgives the error of binary fractions, as 0.29 * 100 lands just
  // below 29 and must still give 29, but 28.9999999 is truly less and gives 28.
  for (const auto& [source, value] : Cases{
           {"1 + 2 * 3 - 8 / 4 / 2", "6"},
           {"10 - 3 - 2", "5"},
           {"{-2 ^ 2, 2 ^ 3 ^ 2, 2 ^ -1 * 4, 2 * -S[1] + 1}", "{-4, 512, 2, -13}"},
           {"{1 < 1, 1 <= 1, 2 > 1, 1 >= 2, S.where == 'back', A != B}", "{false, true, true, false, true, true}"},
           {"not 1 > 2 and 5 or 6", "5"},
           {"true or false and false", "true"},
           {"false ? 1 : nil ? 2 : 3", "3"},
           {"{S.zero or 1, S.missing or 1, S.missing == 0, S[2], S[1]}", "{0, 1, false, nil, 7}"},
           {"{n: S[1] + 1, 'x', A ? S.zero : 1, inner: {k: 1}.k}", "{'x', 0, n: 8, inner: 1}"},
           {"{switch({false, 1}, {S.zero, 2}, {true, 3}), switch({nil, 1})}", "{2, nil}"},
           {"{min(1, 2), max(1, 2)}", "{1, 2}"},
           {"{get(A, 'Attack'), getb(A, 'Attack'), get(A, 'Attack', 1), get(B, 'Attack')}", "{100, 50, 2, nil}"},
           {"{get(nobody, 'Hp'), checkTag(A, 'stun'), checkTag(A, 'harm')}", "{nil, true, false}"},
           {"piecewiseFunction(20, {316, 2, {20, 0.3, 0.5, 19}, {40, 0.3, 0.5, 19}})", "2180"},
           {"piecewiseFunction(21, {316, 2, {20, 0.3, 0.5, 19}})", "nil"},
           {"{floor(0.29 * 100), floor(-1.1 * 100), floor(28.9999999), floor(-0.5)}", "{29, -110, 28, -1}"},
       }) {
    EXPECT_EQ(run(source), value) << source;
  }
}

TEST_F(FormulaTest, FloorAgreesWithWholeNumberArithmetic) {
  constexpr std::string_view kNames[] = {"grade", "attack"};
  // No verbs and no host are needed here, so the signature holds names alone and Run gets only the
  // locals.
  const Formula damage("floor((0.35 + 0.007 * grade) * attack)", {kNames});
  for (int grade = 0; grade <= 100; ++grade) {
    for (int attack = 0; attack <= 20000; attack += 125) {
      Datum locals[] = {grade, attack};
      // The right side is exact, as it works in thousandths with whole numbers: grade 50 and
      // attack 1000 give (350 + 350) * 1000 / 1000 = 700. Its largest product is 21,000,000, which
      // fits an int. ASSERT stops at the first mismatch instead of printing thousands.
      ASSERT_EQ(*evaluator.Run(damage, locals).IfNumber(), (350 + 7 * grade) * attack / 1000) << grade << " " << attack;
    }
  }
}

TEST_F(FormulaTest, AsksTheBattleLeftToRightAndOnlyWhenNeeded) {
  // Both first draws succeed, so they are equal and the run goes on. A nil rate counts as false
  // without reaching the host, and the living hero ends the or before setDead(A). The draw at 0.1
  // fails, so setDead(B) is not reached either.
  run("getBoolByRate(0.6) == getBoolByRate(0.7) and (getBoolByRate(nil) or getHeroAlive(A) or setDead(A)) and "
      "getRaceExist(A, 2) and getEnemyRaceExist(B, 3) and getBoolByRate(0.1) and setDead(B)");
  // Compares the whole list, so an extra call fails the test as much as a missing one.
  EXPECT_THAT(host.calls,
              ElementsAre("draw 0.6", "draw 0.7", "heroAlive <a>", "race <a> 2", "enemyRace <b> 3", "draw 0.1"));
}

TEST_F(FormulaTest, HandsVerbsTheirArgumentsAndDefaults) {
  // Arguments left out are filled in before the host is called: one loop, a share of 1, a y of 0,
  // empty text for a name. A missing summon position becomes the word default, and a nil unit is
  // passed on as a null pointer.
  for (const auto& [source, call] : Cases{
           {"playArmature(B, 'fire', 'buff', 'head')", "play <b> 'fire' 'buff' head 1 false"},
           {"attachBuff(A, nobody, B, 1001, {att: 1})", "attach <a> nil <b> 1001 {att: 1}"},
           {"castSkill(A, B, A, 5, S[2])", "cast <a> <b> <a> 5 nil nil"},
           {"stun(B, true, 'ice')", "stun <b> true ice"},
           {"summon(A, B, 3107, 9, S.where)", "summon <a> <b> 3107 9 back"},
           {"summon(A, B, 3107, 9, S.missing)", "summon <a> <b> 3107 9 default"},
           {"setArmatureKey(B)", "look <b> '' false"},
           {"moveBy(B, {x: -2, z: 1}, 0.2)", "push <b> -2 0 1 0.2"},
           {"moveTo(B, A, 3)", "pull <b> <a> 3 1 ''"},
           {"setBackground('ice.png', 'bottom', true)", "cover 'ice.png' bottom true"},
           {"interrupt(B)", "interrupt <b>"},
       }) {
    // A verb has the value true, which lets it stand in a chain of and.
    EXPECT_EQ(run(source), "true");
    EXPECT_EQ(host.calls.back(), call);
  }
}

TEST_F(FormulaTest, RefusesBadTextWhenCompiling) {
  for (const auto& [source, message] : Cases{
           {"", "unexpected end"},
           {"1 + grde", "unknown name 'grde' at character 5"},
           {"ceil(1)", "unknown function 'ceil'"},
           {"get(A, 'Atack')", "'Atack' is not an attribute"},
           {"checkTag(A, 3)", "3 is not a buff tag"},
           {"floor()", "too few arguments"},
           {"castSkill(A, A, A, 1, 1, S, 1)", "too many arguments"},
           {"{a: 1, a: 2}", "'a' is given twice"},
           {"S[0]", "whole number from 1"},
           {"(1", "expected ')'"},
           {"1 2", "unexpected '2'"},
           {"'open", "unfinished text"},
           {"1 = 2", "unexpected character"},
           {"1e999", "out of range"},
           {repeat("(", 100000), "nested too deeply"},
           {repeat("{", 100000), "nested too deeply"},
           {repeat("-", 100000), "nested too deeply"},
           {repeat("1 + ", 100000) + "1", "nested too deeply"},
           {"S" + repeat(".a", 100000), "nested too deeply"},
       }) {
    // Building the Formula alone must throw, with nothing run. The texts of 100000 levels must end
    // in an error, not in an overflowing stack, and that includes long chains of + and of fields,
    // which nest without any bracket. Only 40 characters of the source are printed on failure.
    EXPECT_THAT(ErrorOf([&] { Formula(source, kCallback); }), HasSubstr(message)) << source.substr(0, 40);
  }
  EXPECT_THAT(ErrorOf([] { Formula("setDead(A)", {kLocals}); }), HasSubstr("only a callback"));
}

TEST_F(FormulaTest, NamesThePlaceAndTheCauseOfAFailure) {
  for (const auto& [source, message] : Cases{
           {"S.att * 2", "field 'att' is nil where a number is needed"},
           {"nobody.att", "a value is nil where a record is needed"},
           {"1 / S.zero", "arithmetic on 1 and 0 has no finite result"},
           {"setDead(3)", "argument 1 of setDead must be a unit, not 3"},
           {"shakeScreen(1e30)", "argument 1 of shakeScreen must be a whole number"},
           {"stun(B, true, S.where)", "'back' is not a stun type"},
           {"piecewiseFunction(1, {1})", "argument 2 of piecewiseFunction must be a complete record"},
       }) {
    EXPECT_THAT(ErrorOf([&] { run(source); }), HasSubstr("f.json:12: Row.Column: " + message));
  }
  // Without a host a formula still runs until it asks the battle something.
  EXPECT_THAT(ErrorOf([&] { run("getHeroAlive(A)", nullptr); }), HasSubstr("only in a battle"));
}

TEST_F(FormulaTest, StopsEndlessRecursionWithABacktrace) {
  struct Reentrant : RecordingHost {
    std::function<void()> again;
    void Interrupt(Unit&) override { again(); }
  } battle;
  // Each run interrupts A, and the host answers by running the same formula again, so only the
  // evaluator's own limit ends this.
  battle.again = [&] { run("interrupt(A)", &battle); };
  try {
    battle.again();
    FAIL();
  } catch (const Error& error) {
    // Compared whole: the place stands in front once, although the error passes through every
    // nested run on its way out.
    EXPECT_STREQ(error.what(), "f.json:12: Row.Column: formulas set each other off too deeply");
    ASSERT_EQ(error.FormulaFrames().size(), Evaluator::kMaxDepth + 1);
    const auto& locals = error.FormulaFrames().front().locals;
    // Four locals were bound, but nobody is nil and is left out of the frame.
    ASSERT_EQ(locals.size(), 3U);
    EXPECT_EQ(locals[0].name + locals[0].value, "A<a>");
    EXPECT_EQ(locals[2].detail, "{7, zero: 0, where: 'back'}");
  }
  // Frames must be taken off when an error passes through, or later runs would start with part of
  // the depth used up.
  EXPECT_TRUE(evaluator.Frames().empty());
}

TEST_F(FormulaTest, LetsADebuggerWatchAndChangeLocals) {
  using enum Evaluator::TraceEvent;
  std::vector<Evaluator::TraceEvent> events;
  evaluator.SetTraceHook([&](Evaluator::TraceEvent event, const FormulaFrame& frame) {
    events.push_back(event);
    EXPECT_EQ(evaluator.Frames().size(), 1U);
    // Line comes before the expression is evaluated, so the new value of nobody, 7 * 2, is what
    // the run returns. The formula run inside the hook sends no events of its own, as the list at
    // the end shows.
    if (event == Line) frame.locals[3] = evaluator.Run(Formula("S[1] * 2", kCallback), frame.locals);
    // The hook removes itself while it is being called, so the evaluator has to bear that.
    if (event == Return) evaluator.SetTraceHook({});
  });
  EXPECT_EQ(run("nobody"), "14");
  // run() binds a fresh nil to nobody, and no hook is left to change it.
  EXPECT_EQ(run("nobody"), "nil");
  EXPECT_THAT(events, ElementsAre(Call, Line, Return));
}

}  // namespace
}  // namespace tormelix
