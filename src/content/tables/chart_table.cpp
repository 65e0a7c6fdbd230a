/*
 * Loads the campaign's chart and answers questions of order and membership from the ids alone.
 * Steps to the next or previous row follow the ascending keys across parents, while the children
 * of a parent are a range of keys. Validate ties the ids to the stored parents, and the lookups
 * from planet to nebula to chapter build on that.
 */
#include "content/tables/chart_table.h"

#include "base/codec.h"

namespace tormelix {
namespace {

// An id is that of its parent followed by two digits.
constexpr int kIdsPerParent = 100;

template <class Row>
std::optional<int> nextKey(const Sheet<int, Row>& sheet, int key) {
  auto row = sheet.find(key);
  // The key itself must have a row; an unknown one is not rounded up to its successor. The first
  // test also keeps the end from being advanced.
  if (row == sheet.end() || ++row == sheet.end()) return std::nullopt;
  return row->first;
}

template <class Row>
std::vector<int> keysUnder(const Sheet<int, Row>& sheet, int parent) {
  std::vector<int> keys;
  // Nebula 101 covers the planet ids from 10100 up to, but not including, 10200. The 64-bit
  // product cannot overflow for a large parent.
  const auto end = sheet.lower_bound((int64_t{parent} + 1) * kIdsPerParent);
  for (auto row = sheet.lower_bound(int64_t{parent} * kIdsPerParent); row != end; ++row) keys.push_back(row->first);
  return keys;
}

}  // namespace

ChartTable ChartTable::Load(const TableFile& file) { return DecodeAs<ChartTable>(file.root, file.name); }

void ChartTable::Validate() const {
  for (const auto& [id, nebula] : Nebular) {
    // Nebula 1803 must name chapter 18, and that chapter must exist.
    if (nebula.ChapterId != id / kIdsPerParent || !Chapter.contains(nebula.ChapterId)) {
      Fail(fmt::format("nebula {} cannot lie in chapter {}", id, nebula.ChapterId));
    }
  }
  for (const auto& [id, planet] : Planet) {
    if (planet.Nebular != id / kIdsPerParent || !Nebular.contains(planet.Nebular)) {
      Fail(fmt::format("planet {} cannot lie in nebula {}", id, planet.Nebular));
    }
    for (const int target : planet.LineTo) {
      // A target without a row gives no nebula, which equals no id, so this one test rejects both
      // unknown planets and those of other nebulae.
      if (GetNebularIdByProgress(target) != planet.Nebular) {
        Fail(fmt::format("planetId={} lineto {} error!", id, target));
      }
    }
  }
}

std::optional<int> ChartTable::GetNextProgress(int progress) const { return nextKey(Planet, progress); }

bool ChartTable::IsLastPassOfChapter(int progress) const {
  if (!Planet.contains(progress)) return false;
  const std::optional<int> next = GetNextProgress(progress);
  // If planet 20101 follows 10412, chapter 2 is above 1 and 10412 is the last pass. The chart's
  // final planet has no next and counts too.
  return !next || GetChapterIdByProgress(*next) > GetChapterIdByProgress(progress);
}

std::optional<int> ChartTable::GetNebularIdByProgress(int progress) const {
  const PlanetRow* planet = Planet.Find(progress);
  return planet ? std::optional(planet->Nebular) : std::nullopt;
}

std::optional<int> ChartTable::GetChapterIdByProgress(int progress) const {
  const PlanetRow* planet = Planet.Find(progress);
  // GetChapterIdByNebularId throws for a nebula without a row, a case that Validate rules out for
  // planets.
  return planet ? std::optional(GetChapterIdByNebularId(planet->Nebular)) : std::nullopt;
}

std::string_view ChartTable::GetNebularNameById(int nebularId) const {
  const NebularRow* nebula = Nebular.Find(nebularId);
  return nebula ? nebula->Name : std::string_view();
}

std::optional<int> ChartTable::GetPrevNebularId(int nebularId) const {
  const auto row = Nebular.find(nebularId);
  // The first nebula is tested for because std::prev must not step before the beginning.
  if (row == Nebular.end() || row == Nebular.begin()) return std::nullopt;
  return std::prev(row)->first;
}

std::optional<int> ChartTable::GetNextNebularId(int nebularId) const { return nextKey(Nebular, nebularId); }

bool ChartTable::IsLastNebularOfChapter(int nebularId) const {
  const std::optional<int> next = GetNextNebularId(nebularId);
  // An unknown nebula has no next one, so the answer is true and the throwing lookup is not
  // reached.
  return !next || GetChapterIdByNebularId(*next) > GetChapterIdByNebularId(nebularId);
}

std::vector<int> ChartTable::NebulaeOf(int chapterId) const { return keysUnder(Nebular, chapterId); }

std::vector<int> ChartTable::PlanetsOf(int nebularId) const { return keysUnder(Planet, nebularId); }

std::set<std::pair<int, int>> ChartTable::LinksOf(int nebularId) const {
  std::set<std::pair<int, int>> links;
  for (const int id : PlanetsOf(nebularId)) {
    // Ordering each pair lets the set merge a line listed from both ends: 10101 to 10102 and back
    // is one link.
    for (const int target : Planet.At(id).LineTo) links.emplace(std::min(id, target), std::max(id, target));
  }
  return links;
}

}  // namespace tormelix
