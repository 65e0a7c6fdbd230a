/*
 * Compares two encoded saves and builds the `globalUpdate` record that tells the client what has
 * changed. DescribeChanges walks the top-level fields that differ and passes each to
 * describeField, which picks the section and shape for it; `put` then merges the result into the
 * one update value that all the helpers share. An update with nothing in it stays nil, which
 * callers test before sending. AddTrueAmounts and AddItemAmounts write current amounts into such
 * an update whether or not they differ.
 */
#include "server/game/global_update.h"

#include <algorithm>
#include <array>

namespace tormelix::server {
namespace {

// The maps of the save record whose entries travel one by one under a key of their own.
struct FlatMap {
  std::string_view field;
  std::string_view updateKey;
  bool holdsCounts;  // An entry that is gone is sent as 0 if so, else as false.
};

constexpr std::array kFlatMaps{
    FlatMap{"ResourceMap", "resource", true},
    FlatMap{"DailyTaskOfType1Num", "dailytask", true},
    FlatMap{"AccumulationNumbericalArray", "achievementAccumulation", true},
    FlatMap{"ArmyQualityArray", "achievementArmyQuality", true},
    FlatMap{"NewbieEventList", "newbieDataSet", false},
    FlatMap{"LevelGuideArray", "levelGuide", false},
    FlatMap{"OptionalGuideFinishedArray", "optionalGuide", false},
};

// Top-level fields of the save that AddTrueAmounts sends back after a refusal, even though the
// save itself has not changed.
constexpr std::array kSpentInAdvance{"Energy",    "EnergyTime", "SkillPoint",   "SkillPointTime",
                                     "TechPoint", "GoldBuyCnt", "EnergyBuyCnt", "SkillPointBuyCnt"};

// Stands for every missing entry. entryOf returns references to it, so it has to outlive any
// single call.
const Value kNil;

// The result points into `map` or at kNil, so it must not be used once that map has been changed
// or is gone.
const Value& entryOf(const Value& map, const Value& key) {
  const Value* entry = key.IsString() ? map.Find(key.AsString()) : map.Find(key.AsInt());
  return entry ? *entry : kNil;
}

// Calls `visit(key, old, new)` for each entry that differs; the side that lacks it is nil.
template <class Visit>
void forEachChange(const Value& before, const Value& after, Visit visit) {
  if (after.IsMap()) {
    for (const auto& [key, entry] : after.AsMap()) {
      if (const Value& old = entryOf(before, key); old != entry) visit(key, old, entry);
    }
  }
  // The first loop sees only the keys that `after` still has; this one finds those that are gone.
  if (before.IsMap()) {
    for (const auto& [key, old] : before.AsMap()) {
      if (entryOf(after, key).IsNil()) visit(key, old, kNil);
    }
  }
}

// Sets `map[section][key]`.
void put(Value& map, const Value& section, const Value& key, Value entry) {
  // Works on a copy, since entryOf gives a const reference. A section not there yet starts as nil
  // and becomes a map with its first Set, and entries put there earlier are kept.
  Value entries = entryOf(map, section);
  entries.Set(key, std::move(entry));
  map.Set(section, std::move(entries));
}

// An item missing from the save counts as 0, so using up the last one is sent as an amount, not
// left out.
Value amountOf(const Value& item) { return item.IsNil() ? Value(0) : entryOf(item, "Amount"); }

// Sends just the fields of a role that differ. A field or a whole role that is gone is not
// mentioned: its nil fields are skipped, `fields` stays nil and nothing is put.
void describeRoles(Value& update, const Value& before, const Value& after) {
  forEachChange(before, after, [&](const Value& typeId, const Value& oldRole, const Value& role) {
    Value fields;
    forEachChange(oldRole, role, [&](const Value& name, const Value&, const Value& field) {
      if (!field.IsNil()) fields.Set(name, field);
    });
    if (!fields.IsNil()) put(update, "role", typeId, std::move(fields));
  });
}

// The mail commands have room for one new mail a type and one read mark; beyond that the whole box goes along.
void describeMail(Value& update, const Value& before, const Value& after) {
  Value commands = Value::Map();
  bool isComplete = true;
  forEachChange(before, after, [&](const Value& type, const Value& oldMails, const Value& mails) {
    Value::Array removed;
    forEachChange(oldMails, mails, [&](const Value& id, const Value& oldMail, const Value& mail) {
      if (mail.IsNil()) {
        removed.push_back(id);
      } else if (!oldMail.IsNil() && entryOf(mail, "IsRead") != entryOf(oldMail, "IsRead")) {
        // Must be tested before the Set below. With two mails newly read, the second finds the
        // first one's mark, replaces it and makes the whole box go along.
        isComplete &= !commands.Find("read");
        commands.Set("read", id);
      } else {
        isComplete &= entryOf(entryOf(commands, "new"), type).IsNil();
        put(commands, "new", type, mail);
      }
    });
    // Removals are a list for each type, so any number of them fits without the whole box.
    if (!removed.empty()) put(commands, "remove", type, std::move(removed));
  });
  if (!isComplete) put(update, "user", "Mail", after);
  update.Set("mail", std::move(commands));
}

// `group` is the constellation, the trial zone or the nebula in which the stars were won.
Value starRecord(const Value& mode, const Value& group, const Value& key, const Value& stars) {
  if (mode == "trial") return Value::Map{{"planetId", group}, {"diffLevel", key}, {"star", stars}};
  if (mode == "zodiac") return Value::Map{{"consName", group}, {"planetId", key}, {"star", stars}};
  return Value::Map{{"planetId", key}, {"star", stars}};
}

// There is room for one star record a mode; beyond that the whole map goes along.
void describeStars(Value& update, const Value& before, const Value& after) {
  forEachChange(before, after, [&](const Value& mode, const Value& oldGroups, const Value& groups) {
    Value::Array records;
    forEachChange(oldGroups, groups, [&](const Value& group, const Value& oldEntry, const Value& entry) {
      // In this mode the stars can stand directly under the group, one level higher than in the
      // others, so the group's key serves as the planet's id.
      if (mode == "dipper" && entry.IsNumber()) records.push_back(starRecord(mode, kNil, group, entry));
      forEachChange(oldEntry, entry, [&](const Value& key, const Value&, const Value& stars) {
        if (stars.IsNumber()) records.push_back(starRecord(mode, group, key, stars));
      });
    });
    // None counts too: a change that yields no star number, such as a removed entry, can be told
    // only by the whole map. With three records, the map goes along and the last record is still
    // put below.
    if (records.size() != 1) put(update, "user", "PlanetArray", after);
    if (!records.empty()) put(update, "achievementPlanet", mode, records.back());
  });
}

// Fields with no branch of their own are sent whole under "user"; the three named in the last
// condition are left out of the update entirely.
void describeField(Value& update, const std::string& field, const Value& before, const Value& after, int64_t now) {
  if (const auto flat = std::ranges::find(kFlatMaps, field, &FlatMap::field); flat != kFlatMaps.end()) {
    const Value gone = flat->holdsCounts ? Value(0) : Value(false);
    forEachChange(before, after, [&](const Value& key, const Value&, const Value& entry) {
      put(update, flat->updateKey, key, entry.IsNil() ? gone : entry);
    });
  } else if (field == "Item") {
    forEachChange(before, after, [&](const Value& typeId, const Value&, const Value& item) {
      put(update, "item", typeId, amountOf(item));
    });
  } else if (field == "Role") {
    describeRoles(update, before, after);
  } else if (field == "Mail") {
    describeMail(update, before, after);
  } else if (field == "PlanetArray") {
    describeStars(update, before, after);
  } else if (field == "YearMonthDay") {
    // The client gets the time of the update here, not the stored value.
    put(update, "signInDateTime", "date", now);
  } else if (field == "SignInRecord") {
    put(update, "signInSignRecord", "record", after);
  } else if (field != "Task" && field != "Shop" && field != "LostRuinsData") {
    put(update, "user", field, after);
  }
}

}  // namespace

Value DescribeChanges(const Value& before, const Value& after, int64_t now,
                      const std::set<std::string, std::less<>>& replacedWhole) {
  Value update;
  forEachChange(before, after, [&](const Value& field, const Value& old, const Value& current) {
    const std::string& name = field.AsString();
    if (std::ranges::find(kInPlaceRecords, name) != std::end(kInPlaceRecords) && !replacedWhole.contains(name)) return;
    // A top-level field that has vanished from the save is not reported.
    if (!current.IsNil()) describeField(update, name, old, current, now);
  });
  // The client regenerates by itself, so it must hear of a payment that has used up exactly what had come back.
  if (entryOf(before, "EnergyTime") != entryOf(after, "EnergyTime")) {
    // Say 50 was stored, 5 came back and 5 were spent: Energy is 50 in both saves, so the loop
    // above skips it, and only EnergyTime shows that something happened.
    put(update, "user", "Energy", entryOf(after, "Energy"));
  }
  return update;
}

void AddTrueAmounts(Value& globalUpdate, const Value& save) {
  for (const char* field : kSpentInAdvance) {
    if (const Value* amount = save.Find(field)) put(globalUpdate, "user", field, *amount);
  }
  // Compared with nil, every entry counts as changed, so all resources and items go out in their
  // usual sections. The 0 is never read, as neither field uses the time.
  for (const char* field : {"ResourceMap", "Item"}) describeField(globalUpdate, field, kNil, entryOf(save, field), 0);
}

// Covers ids that the save lacks, which a walk over its items cannot reach: if 301 is asked for
// and not owned, the update gets 301 with amount 0.
void AddItemAmounts(Value& globalUpdate, const Value& save, const std::set<int>& typeIds) {
  const Value& items = entryOf(save, "Item");
  for (const int typeId : typeIds) {
    const Value key(int64_t{typeId});
    put(globalUpdate, "item", key, amountOf(entryOf(items, key)));
  }
}

}  // namespace tormelix::server
