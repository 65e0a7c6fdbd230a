/*
 * Runs the world channel and the private talks, with crew lines that are drawn from a hash of
 * their time slot. Time moves it on: Advance makes the crew's lines since the last call and posts
 * the answers that have fallen due. Lines enter the histories through Post, which numbers them,
 * queues their pushes in the outbox and, when a player writes to the crew, schedules an answer for
 * a later Advance. The crew is built late, so start has to run before anything is drawn from the
 * talkers, heroes or planets.
 */
#include "server/im/chat_world.h"

#include <algorithm>

#include "content/messages/arguments.h"
#include "content/tables/chart_table.h"
#include "content/tables/role_table.h"
#include "server/im/talk.h"

namespace tormelix::server {
namespace {

using namespace msg::im;

constexpr int64_t kDay = 24 * 60 * 60;

// The same steps as Random::Mix. Each of them can be undone, so two different inputs never give
// the same result.
uint64_t mix(uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// The list must not be empty, since the draw is taken modulo its size; start puts a stand-by entry
// into each list that could be.
template <class T>
const T& pick(std::span<const T> values, uint64_t draw) {
  return values[draw % values.size()];
}

// The search goes on behind the inserted text, so a replacement that contains the mark itself is
// not replaced again.
void replace(std::string& text, std::string_view mark, std::string_view by) {
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size())) {
    text.replace(at, mark.size(), by);
  }
}

template <class List>
void keepNewest(List& list, size_t most) {
  while (list.size() > most) list.pop_front();
}

}  // namespace

// Ids begin at a thousand for each second of the clock, so they go on rising over a restart unless
// lines came faster than that or the clock went back. Started at second 5000, the first line gets
// 5000001.
ChatWorld::ChatWorld(World& world, const Tables& tables, const Clock& clock, uint64_t seed, int64_t now)
    : shared_(world), tables_(tables), clock_(clock), seed_(seed), nextId_(now * 1000), advancedTo_(now) {}

void ChatWorld::start() {
  // The flag makes every later call return at once, so callers need not check it themselves.
  if (std::exchange(isStarted_, true)) return;
  for (const Commander* talker : shared_.GetCrew().Talkers()) talkers_.push_back(*crewFrom(talker->id));
  if (talkers_.empty()) talkers_.push_back({.Name = std::string(CHAT_RULES::kAssistantName)});
  for (const auto& [id, role] : tables_.Get<RoleTable>().Role) {
    if (role.CharType == CharKind::CHAR_TYPE_HERO) heroes_.push_back(role.Name);
  }
  for (const auto& [id, planet] : tables_.Get<ChartTable>().Planet) planets_.push_back(planet.Name);
  if (heroes_.empty()) heroes_.emplace_back("英雄");
  if (planets_.empty()) planets_.emplace_back("星球");
  // Fills the history up to advancedTo_ and not to the present; the Advance that follows makes the
  // lines from there on, so none comes twice.
  crewWorldLines(advancedTo_ - static_cast<int64_t>(kHistory) * kSlotSeconds, advancedTo_);
}

const std::vector<From>& ChatWorld::Talkers() {
  start();
  return talkers_;
}

// The order of the arguments counts, as each is mixed in before the next is added. Callers pass a
// different constant as `c` for each purpose, so that draws for the same player stay unrelated.
uint64_t ChatWorld::hash(uint64_t a, uint64_t b, uint64_t c) const { return mix(mix(mix(seed_ ^ a) + b) + c); }

// Hero and planet get draws of their own from the one number; a mark that occurs twice in a line
// gets the same name both times.
std::string ChatWorld::fill(std::string_view line, uint64_t draw) const {
  std::string text(line);
  replace(text, "{英雄}", pick(std::span<const std::string>(heroes_), mix(draw + 1)));
  replace(text, "{星球}", pick(std::span<const std::string>(planets_), mix(draw + 2)));
  return text;
}

std::optional<From> ChatWorld::crewFrom(int64_t id) {
  // Checked before the crew is asked for, so that an ordinary player's id does not cause the crew
  // to be built.
  if (!Crew::IsCommanderId(id)) return std::nullopt;
  const Commander* commander = shared_.GetCrew().Find(id);
  if (!commander) return std::nullopt;
  return From{.Id = commander->id,
              .Name = commander->name,
              .Icon = commander->headId,
              .Level = commander->level,
              .VipLevel = commander->vip};
}

bool ChatWorld::IsCrew(int64_t id) { return crewFrom(id).has_value(); }

// The exception covers players only: a commander's name is taken for everyone. Without a lookup,
// the crew's names alone count.
bool ChatWorld::IsNameTaken(std::string_view nickName, int64_t exceptUserId) {
  const auto crew = shared_.GetCrew().ByStrength();
  const bool isCrews =
      std::ranges::any_of(crew, [&](const Commander& commander) { return commander.name == nickName; });
  return isCrews || (nameLookup_ && nameLookup_(nickName, exceptUserId));
}

std::optional<From> ChatWorld::FindPlayer(int64_t id) {
  if (std::optional<From> commander = crewFrom(id)) return commander;
  return lookup_ ? lookup_(id) : std::nullopt;
}

// Slot s speaks at s × 40 plus up to 19 s, so that two lines stand 21 to 59 s apart. The assistant speaks on every
// tenth minute. What is older than the history's length is never made, so a long pause costs nothing.
void ChatWorld::crewWorldLines(int64_t from, int64_t to) {
  // After a long pause only the last kHistory slots are walked, however far back `from` lies.
  from = std::max(from, to - static_cast<int64_t>(kHistory) * kSlotSeconds);
  std::vector<std::pair<int64_t, Entry>> lines;
  for (int64_t slot = from / kSlotSeconds; slot <= to / kSlotSeconds; ++slot) {
    // The draw follows from the slot and the count of clock resets, so it does not matter how the
    // span is cut into calls.
    const uint64_t draw = hash(static_cast<uint64_t>(slot), timesPutBack_);
    const int64_t time = slot * kSlotSeconds + static_cast<int64_t>(draw % 20);
    // The span excludes `from` and includes `to`, so adjoining calls neither repeat nor lose a
    // line. If slot 5 speaks at 207, a call for 160 to 200 passes it over, and the next, for 200
    // to 240, begins at slot 5 again and takes it.
    if (time <= from || time > to) continue;
    lines.emplace_back(time, Entry{.From = pick(std::span<const From>(talkers_), draw >> 8),
                                   .Msg = {.Content = fill(pick(talk::WorldLines(), draw >> 20), draw), .Time = time}});
  }
  // Begins at the first multiple after `from`: from 1200 it is tip 3, at 1800, since 1200 belonged
  // to the span before.
  for (int64_t tip = from / kTipSeconds + 1; tip * kTipSeconds <= to; ++tip) {
    const int64_t time = tip * kTipSeconds;
    lines.emplace_back(
        time, Entry{.From = {.Name = std::string(CHAT_RULES::kAssistantName), .HeadId = CHAT_RULES::kAssistantHeadId},
                    .Msg = {.Content = std::string(pick(talk::Tips(), static_cast<uint64_t>(tip) + timesPutBack_)),
                            .Time = time,
                            .Color = talk::kAssistantColor}});
  }
  // The tips were added behind all the crew's lines. Post numbers lines in the order it gets them,
  // so they are sorted first to make ids rise with time.
  std::ranges::stable_sort(lines, {}, &std::pair<int64_t, Entry>::first);
  const size_t skip = lines.size() > kHistory ? lines.size() - kHistory : 0;
  for (size_t i = skip; i < lines.size(); ++i) Post(std::move(lines[i].second));
}

// A clock put back leaves every wait as long as it was, and the crew talks on from the time that it shows.
void ChatWorld::followClock(int64_t now) {
  // With advancedTo_ at 1000 and a clock that now shows 400, an answer due at 1005 moves to 405
  // and still waits 5 s.
  if (now >= advancedTo_) return;
  const int64_t back = advancedTo_ - now;
  for (Answer& answer : answers_) answer.due -= back;
  advancedTo_ = now;
  ++timesPutBack_;
}

void ChatWorld::Advance(int64_t now) {
  followClock(now);
  // While nobody has listened and no answer waits, the crew is left unbuilt. Moving advancedTo_
  // along lets a later start fill the history up to this moment.
  if (!isStarted_ && streams_.empty() && answers_.empty()) {
    advancedTo_ = std::max(advancedTo_, now);
    return;
  }
  start();
  if (now > advancedTo_) crewWorldLines(std::exchange(advancedTo_, now), now);
  std::vector<Answer> due;
  // Due answers leave the list before they are posted, so one for a player who can no longer be
  // found is dropped, not tried again.
  std::erase_if(answers_, [&](const Answer& answer) {
    if (answer.due > now) return false;
    due.push_back(answer);
    return true;
  });
  for (const Answer& answer : due) {
    const std::optional<From> player = FindPlayer(answer.userId);
    if (!player) continue;
    // A named talker comes from scheduleAnswer, which Post calls only for an addressee that
    // crewFrom knows, hence the plain dereference. An opener has none and gets one drawn here.
    const From talker = answer.talker ? *crewFrom(*answer.talker)
                                      : pick(std::span<const From>(talkers_), hash(answer.userId, answer.due, 5));
    Post({.From = talker,
          .To = {.Channel = mIM_CHANNEL_TYPE_USER,
                 .Id = answer.userId,
                 .Name = player->Name,
                 .VipLevel = player->VipLevel},
          .Msg = {.Content = answer.text, .Time = answer.due}});
  }
}

MsgMap ChatWorld::OpenStream(int64_t userId, int64_t now) {
  start();
  Advance(now);
  // Entered after Advance, so that world lines made just now reach a new listener in the replay
  // and not as pushes too.
  streams_.insert(userId);
  MsgMap replay;
  if (const auto own = private_.find(userId); own != private_.end()) {
    // Walks from the newest line back. With 30 private lines from the last day, 20 go in and the
    // world lines fill the rest up to kHistory. Both kinds take their ids from one counter, so
    // they cannot collide.
    for (auto line = own->second.rbegin(); line != own->second.rend() && replay.size() < kPrivateInReplay; ++line) {
      if (line->second.Msg.Time.value_or(0) >= now - kDay) replay.insert(*line);
    }
  }
  for (auto line = world_.rbegin(); line != world_.rend() && replay.size() < kHistory; ++line) replay.insert(*line);
  return replay;
}

// Only a later day than the last one's brings another; a clock put back does not.
void ChatWorld::OnLogin(int64_t userId, int64_t now) {
  followClock(now);
  const int64_t day = clock_.DayBegin(now);
  // A player not seen before starts at 0, so the first login counts as a new day.
  int64_t& opened = openedOnDay_[userId];
  if (opened >= day) return;
  opened = day;
  const uint64_t draw = hash(static_cast<uint64_t>(userId), static_cast<uint64_t>(day), 7);
  // Waits among the answers, which is enough to make the next Advance start the crew even when
  // nobody listens.
  answers_.push_back(
      {.due = now + kOpenerDelay, .userId = userId, .text = std::string(pick(talk::Openers(), draw >> 16))});
}

int64_t ChatWorld::Post(Entry entry) {
  const int64_t msgId = ++nextId_;
  if (entry.To.Channel == mIM_CHANNEL_TYPE_WORLD) {
    // Pushed before the entry is moved into the history, which leaves it empty.
    for (const int64_t listener : streams_) push(listener, msgId, entry);
    world_.emplace_back(msgId, std::move(entry));
    keepNewest(world_, kHistory);
    return msgId;
  }
  const int64_t to = entry.To.Id.value_or(0);
  // The sender gets the line back as well, with its id. The crew keeps no history and gets no
  // pushes. Unlike world lines, private ones are queued whether or not the party has a stream
  // open.
  for (const int64_t party : {entry.From.Id, to}) {
    if (IsCrew(party)) continue;
    addPrivate(party, msgId, entry);
    push(party, msgId, entry);
  }
  if (IsCrew(to) && !IsCrew(entry.From.Id)) scheduleAnswer(entry, entry.Msg.Time.value_or(0));
  return msgId;
}

void ChatWorld::addPrivate(int64_t userId, int64_t msgId, const Entry& entry) {
  auto& lines = private_[userId];
  lines.emplace_back(msgId, entry);
  keepNewest(lines, kHistory);
}

void ChatWorld::push(int64_t userId, int64_t msgId, const Entry& entry) {
  outbox_.emplace_back(userId,
                       EnvelopeOf(OnReceiveMSG{.msgId = msgId, .from = entry.From, .to = entry.To, .msg = entry.Msg}));
}

// One answer a line, a few seconds later, and only so many a day; a clock put back goes on with the later day's count.
void ChatWorld::scheduleAnswer(const Entry& entry, int64_t now) {
  followClock(now);
  auto& [day, answered] = answeredOnDay_[entry.From.Id];
  if (const int64_t today = clock_.DayBegin(now); day < today) {
    day = today;
    answered = 0;
  }
  if (answered >= kAnswersADay) return;
  // Counted when the answer is scheduled, not when it is delivered, so a burst of lines cannot
  // pass the limit.
  ++answered;
  const uint64_t draw = hash(static_cast<uint64_t>(entry.From.Id), static_cast<uint64_t>(now), 3);
  // Due 3 to 10 s after the line: a draw that leaves 6 when divided by 8 makes it 9 s.
  answers_.push_back({.due = now + 3 + static_cast<int64_t>(draw % 8),
                      .talker = *entry.To.Id,
                      .userId = entry.From.Id,
                      .text = std::string(pick(talk::Answers(talk::KindOf(entry.Msg.Content)), draw >> 8))});
}

}  // namespace tormelix::server
