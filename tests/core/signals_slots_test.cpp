/*
 * Checks the order in which slots run around a method by having both write to one shared log. The
 * tests connect slots under a method name and a key, either to the class, for all its objects, or
 * to one object; then they call the method and compare the log. The class is a member of the
 * fixture, so its connections end with the test. Reloads are played by changing the class in place
 * and handing OnClassUpdate a copy taken before.
 */
#include "core/signals_slots.h"

#include <gmock/gmock.h>

#include "support/runtime_test.h"

namespace tormelix::SIGNALS_SLOTS {
namespace {

using testing::ElementsAre;

class Signals : public RuntimeTest {
 protected:
  // A slot that notes its mark; its own results are dropped.
  SlotFunction Note(std::string mark) {
    // The mark is copied into the slot, but the log is reached through the fixture, which must
    // therefore outlive the connection.
    return [this, mark](clsSignalObject&, const Arguments&) { log.push_back(mark); };
  }

  std::shared_ptr<clsSignalObject> Make() { return New<clsSignalObject>(watched); }

  std::vector<std::string> log;
  // "Split" answers two values, and notes that it ran.
  SignalClass watched{"clsWatched", {{"Split", [this](clsSignalObject&, const Arguments& arguments) {
                                        // Noted before the argument is read. A call needs a number
                                        // as its first argument, since what IfNumber() gives is
                                        // dereferenced at once.
                                        log.push_back("method");
                                        const double whole = *arguments.at(0).IfNumber();
                                        return Results{whole * 2, whole * 3};
                                      }}}};
};

TEST_F(Signals, SlotsRunAroundTheMethodWhoseResultsStayItsOwn) {
  const auto object = Make();
  // The slot to run after the method comes first in the argument list, the one to run before it
  // second.
  Connect(&watched, "Split", "class", Note("class after"), Note("class before"));
  Connect(object.get(), "Split", "own", Note("own after"), Note("own before"));
  EXPECT_THAT(object->Call("Split", {2}), ElementsAre(4, 6));
  // The object's slots lie outside the class's, so "own" opens and closes the call.
  EXPECT_THAT(log, ElementsAre("own before", "class before", "method", "class after", "own after"));

  // Another object of the class runs only the class's slots.
  log.clear();
  Make()->Call("Split", {1});
  EXPECT_THAT(log, ElementsAre("class before", "method", "class after"));
}

TEST_F(Signals, AKeyHoldsOneSlot) {
  const auto object = Make();
  Connect(object.get(), "Split", "key", Note("first"));
  Connect(object.get(), "Split", "key", Note("second"));
  // An empty slot adds nothing to the log, yet its key counts as connected.
  Connect(object.get(), "Split", "empty", {});
  object->Call("Split", {1});
  EXPECT_THAT(log, ElementsAre("method", "second"));
  EXPECT_TRUE(HasConnect(object.get(), "Split", "empty"));
  EXPECT_FALSE(HasConnect(object.get(), "Split", "other"));
  EXPECT_FALSE(HasConnect(Make().get(), "Split", "key"));
}

TEST_F(Signals, APhaseRunsTheSlotsOfItsOwnSnapshot) {
  const auto object = Make();
  // "a" runs before "b" in key order, and disconnects it: b's before still runs, its after does not.
  Connect(object.get(), "Split", "a", {}, [&](clsSignalObject& self, const Arguments&) {
    log.push_back("a before");
    // By now the slots to run before the method are already picked, but those to run after it are
    // not.
    Disconnect(&self, "Split", "b");
  });
  Connect(object.get(), "Split", "b", Note("b after"), Note("b before"));
  object->Call("Split", {1});
  EXPECT_THAT(log, ElementsAre("a before", "b before", "method"));
}

TEST_F(Signals, TheLastDisconnectionBringsTheMethodBack) {
  const auto object = Make();
  Connect(object.get(), "Split", "key", Note("slot"));
  Disconnect(object.get(), "Split", "key");
  Connect(&watched, "Split", "key", Note("class slot"));
  // Drops the signal with all its keys, here the one connected just above.
  DisconnectSingal(&watched, "Split");
  // Neither a missing signal nor a missing key loses the method.
  Disconnect(&watched, "Split", "key");
  Disconnect(object.get(), "Nothing", "key");
  object->Call("Split", {1});
  EXPECT_THAT(log, ElementsAre("method"));
}

TEST_F(Signals, AfterDisconnectingAllSlotsTheWrapperIsReused) {
  const auto object = Make();
  Connect(object.get(), "Split", "key", Note("slot"));
  DisconnectAllSlots(object.get());
  object->Call("Split", {1});
  Connect(object.get(), "Split", "again", Note("again"));
  object->Call("Split", {1});
  // One "method" per call shows that connecting again put no second wrapper around the first.
  EXPECT_THAT(log, ElementsAre("method", "method", "again"));
  EXPECT_THROW(DisconnectAllSlots(&watched), Error);
}

TEST_F(Signals, ASubclassMadeBeforeTheWrappingKeepsThePlainMethod) {
  // The base is handed over while its method is still unwrapped; wrapping it later does not reach
  // the derived class.
  SignalClass derived("clsDerived", {}, &watched);
  Connect(&watched, "Split", "key", Note("slot"));
  New<clsSignalObject>(derived)->Call("Split", {1});
  EXPECT_THAT(log, ElementsAre("method"));
}

TEST_F(Signals, AReloadedClassGetsItsWrappersBackAroundTheNewMethods) {
  const auto object = Make();
  Connect(&watched, "Split", "key", Note("slot"));
  const SignalClass before = watched;
  // The reload puts its own methods in place, wrappers included.
  watched.SetMember("Split", [this](clsSignalObject&, const Arguments&) {
    log.push_back("reloaded");
    return Results{1};
  });
  // The new member has replaced the wrapper, so the slot stays silent although nobody disconnected
  // it.
  object->Call("Split", {1});
  EXPECT_THAT(log, ElementsAre("reloaded"));

  log.clear();
  // The copy still holds the wrapper, which tells that "Split" was watched; the new method is then
  // wrapped with the old slots.
  OnClassUpdate(watched, before);
  EXPECT_THAT(object->Call("Split", {1}), ElementsAre(1));
  EXPECT_THAT(log, ElementsAre("reloaded", "slot"));
  // Unwrapping brings back the reloaded method, not the one from before.
  log.clear();
  Disconnect(&watched, "Split", "key");
  object->Call("Split", {1});
  EXPECT_THAT(log, ElementsAre("reloaded"));
}

TEST_F(Signals, AReloadThatLeftTheWrapperKeepsTheMethodAndAClassNeverWatchedIsLeftAlone) {
  const auto object = Make();
  SignalClass plain("clsPlain", {{"Split", [this](clsSignalObject&, const Arguments&) {
                                    log.push_back("plain");
                                    return Results{};
                                  }}});
  const SignalClass plainBefore = plain;
  OnClassUpdate(plain, plainBefore);
  New<clsSignalObject>(plain)->Call("Split");

  Connect(&watched, "Split", "key", Note("slot"));
  const SignalClass before = watched;
  // Both sides hold the same wrapper here. Wrapping it again would run the slot twice.
  OnClassUpdate(watched, before);
  object->Call("Split", {1});
  EXPECT_THAT(log, ElementsAre("plain", "method", "slot")) << "no wrapper around a wrapper";
}

TEST_F(Signals, ConnectingToAnUnknownNameFails) {
  try {
    Connect(Make().get(), "Merge", "key", {});
    // Reached only if Connect did not throw. The message itself is compared, which EXPECT_THROW
    // could not do.
    FAIL();
  } catch (const Error& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr("Connect error! no signalName=Merge in sender, cbKey=key"));
  }
}

}  // namespace
}  // namespace tormelix::SIGNALS_SLOTS
