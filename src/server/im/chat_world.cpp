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

uint64_t mix(uint64_t bits) {
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

template <class T>
const T& pick(std::span<const T> values, uint64_t draw) {
  return values[draw % values.size()];
}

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

ChatWorld::ChatWorld(const Tables& tables, const Clock& clock, uint64_t seed, int64_t now)
    : tables_(tables), clock_(clock), seed_(seed), nextId_(now * 1000), advancedTo_(now) {
  for (const auto& [id, role] : tables.Get<RoleTable>().Role) {
    if (role.CharType == CharKind::Hero) heroes_.push_back(role.Name);
  }
  for (const auto& [id, planet] : tables.Get<ChartTable>().Planet) planets_.push_back(planet.Name);
  if (heroes_.empty()) heroes_.emplace_back("英雄");
  if (planets_.empty()) planets_.emplace_back("星球");
  crewWorldLines(now - static_cast<int64_t>(kHistory) * kSlotSeconds, now);
}

uint64_t ChatWorld::hash(uint64_t a, uint64_t b, uint64_t c) const { return mix(mix(mix(seed_ ^ a) + b) + c); }

std::string ChatWorld::fill(std::string_view line, uint64_t draw) const {
  std::string text(line);
  replace(text, "{英雄}", pick(std::span<const std::string>(heroes_), mix(draw + 1)));
  replace(text, "{星球}", pick(std::span<const std::string>(planets_), mix(draw + 2)));
  return text;
}

From ChatWorld::crewFrom(int64_t talkerId) const {
  for (const talk::Talker& talker : talk::Talkers()) {
    if (talker.Id == talkerId) {
      return {.Id = talker.Id,
              .Name = std::string(talker.Name),
              .Icon = talker.HeadId,
              .Level = talker.Level,
              .VipLevel = talker.VipLevel};
    }
  }
  return {};
}

bool ChatWorld::IsCrew(int64_t id) const {
  return std::ranges::any_of(talk::Talkers(), [id](const talk::Talker& talker) { return talker.Id == id; });
}

bool ChatWorld::IsNameTaken(std::string_view nickName, int64_t exceptUserId) const {
  const bool isCrews =
      std::ranges::any_of(talk::Talkers(), [&](const talk::Talker& talker) { return talker.Name == nickName; });
  return isCrews || (nameLookup_ && nameLookup_(nickName, exceptUserId));
}

std::optional<From> ChatWorld::FindPlayer(int64_t id) const {
  if (IsCrew(id)) return crewFrom(id);
  return lookup_ ? lookup_(id) : std::nullopt;
}

// Slot s speaks at s × 40 plus up to 19 s, so that two lines stand 21 to 59 s apart. The assistant speaks on every
// tenth minute. What is older than the history's length is never made, so a long pause costs nothing.
void ChatWorld::crewWorldLines(int64_t from, int64_t to) {
  from = std::max(from, to - static_cast<int64_t>(kHistory) * kSlotSeconds);
  std::vector<std::pair<int64_t, Entry>> lines;
  for (int64_t slot = from / kSlotSeconds; slot <= to / kSlotSeconds; ++slot) {
    const uint64_t draw = hash(static_cast<uint64_t>(slot));
    const int64_t time = slot * kSlotSeconds + static_cast<int64_t>(draw % 20);
    if (time <= from || time > to) continue;
    const talk::Talker& talker = pick(talk::Talkers(), draw >> 8);
    lines.emplace_back(time, Entry{.From = crewFrom(talker.Id),
                                   .Msg = {.Content = fill(pick(talk::WorldLines(), draw >> 20), draw), .Time = time}});
  }
  for (int64_t tip = from / kTipSeconds + 1; tip * kTipSeconds <= to; ++tip) {
    const int64_t time = tip * kTipSeconds;
    lines.emplace_back(time,
                       Entry{.From = {.Name = std::string(talk::kAssistantName), .HeadId = talk::kAssistantHeadId},
                             .Msg = {.Content = std::string(pick(talk::Tips(), static_cast<uint64_t>(tip))),
                                     .Time = time,
                                     .Color = talk::kAssistantColor}});
  }
  std::ranges::stable_sort(lines, {}, &std::pair<int64_t, Entry>::first);
  const size_t skip = lines.size() > kHistory ? lines.size() - kHistory : 0;
  for (size_t i = skip; i < lines.size(); ++i) Post(std::move(lines[i].second));
}

void ChatWorld::Advance(int64_t now) {
  if (now > advancedTo_) crewWorldLines(std::exchange(advancedTo_, now), now);
  std::vector<Answer> due;
  std::erase_if(answers_, [&](const Answer& answer) {
    if (answer.due > now) return false;
    due.push_back(answer);
    return true;
  });
  for (const Answer& answer : due) {
    const std::optional<From> player = FindPlayer(answer.userId);
    if (!player) continue;
    Post({.From = crewFrom(answer.talker),
          .To = {.Channel = mIM_CHANNEL_TYPE_USER,
                 .Id = answer.userId,
                 .Name = player->Name,
                 .VipLevel = player->VipLevel},
          .Msg = {.Content = answer.text, .Time = answer.due}});
  }
}

MsgMap ChatWorld::OpenStream(int64_t userId, int64_t now) {
  Advance(now);
  streams_.insert(userId);
  MsgMap replay;
  if (const auto own = private_.find(userId); own != private_.end()) {
    for (auto line = own->second.rbegin(); line != own->second.rend() && replay.size() < kPrivateInReplay; ++line) {
      if (line->second.Msg.Time.value_or(0) >= now - kDay) replay.insert(*line);
    }
  }
  for (auto line = world_.rbegin(); line != world_.rend() && replay.size() < kHistory; ++line) replay.insert(*line);
  return replay;
}

void ChatWorld::OnLogin(int64_t userId, int64_t now) {
  const int64_t day = clock_.DayBegin(now);
  if (!openedOnDay_.insert({userId, day}).second) return;
  const uint64_t draw = hash(static_cast<uint64_t>(userId), static_cast<uint64_t>(day), 7);
  answers_.push_back({.due = now + kOpenerDelay,
                      .talker = pick(talk::Talkers(), draw).Id,
                      .userId = userId,
                      .text = std::string(pick(talk::Openers(), draw >> 16))});
}

int64_t ChatWorld::Post(Entry entry) {
  const int64_t msgId = ++nextId_;
  if (entry.To.Channel == mIM_CHANNEL_TYPE_WORLD) {
    for (const int64_t listener : streams_) push(listener, msgId, entry);
    world_.emplace_back(msgId, std::move(entry));
    keepNewest(world_, kHistory);
    return msgId;
  }
  const int64_t to = entry.To.Id.value_or(0);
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

// One answer a line, a few seconds later, and only so many a day.
void ChatWorld::scheduleAnswer(const Entry& entry, int64_t now) {
  int& answered = answeredOnDay_[{entry.From.Id, clock_.DayBegin(now)}];
  if (answered >= kAnswersADay) return;
  ++answered;
  const uint64_t draw = hash(static_cast<uint64_t>(entry.From.Id), static_cast<uint64_t>(now), 3);
  answers_.push_back({.due = now + 3 + static_cast<int64_t>(draw % 8),
                      .talker = *entry.To.Id,
                      .userId = entry.From.Id,
                      .text = std::string(pick(talk::Answers(talk::KindOf(entry.Msg.Content)), draw >> 8))});
}

}  // namespace tormelix::server
