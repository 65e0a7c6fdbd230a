// The state of one conversion from Value to typed data: where it is, and what to do about a value that does not fit.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/value.h"

namespace tormelix {

class Decoder {
 public:
  enum class Mode {
    Strict,   // For our own files: the first misfit or unknown field throws.
    Lenient,  // For a peer's data: a misfit is noted and skipped, and the rest is applied.
  };

  // Descends into the entry `key` for as long as it lives.
  class Scope {
   public:
    Scope(Decoder& decoder, const Value& key) : decoder_(decoder) { decoder_.path_.push_back(&key); }
    Scope(const Scope&) = delete;
    ~Scope() { decoder_.path_.pop_back(); }

   private:
    Decoder& decoder_;
  };

  // One member of a record, with its type erased so that the loop over a record is compiled only once.
  struct Field {
    void* member;
    bool (*decode)(const Value&, void* member, Decoder&);
  };

  explicit Decoder(std::string file, Mode mode = Mode::Strict) : file_(std::move(file)), mode_(mode) {}

  // A peer may know fields that this program does not.
  void IgnoreUnknownFields() { ignoresUnknownFields_ = true; }

  const std::string& File() const { return file_; }

  // The keys that lead here: "Skill.13011.Region".
  std::string Path() const;

  // Both report "file:line: path: why", by throwing or by noting it as the mode says, and answer false.
  bool Reject(const Value& value, std::string_view why);
  bool Expected(const Value& value, std::string_view kind);

  const std::vector<std::string>& Problems() const { return problems_; }

  bool DecodeFields(const Value& value, std::span<const std::string_view> names, std::span<const Field> fields);

 private:
  std::string file_;
  Mode mode_;
  bool ignoresUnknownFields_ = false;
  std::vector<const Value*> path_;
  std::vector<std::string> problems_;
};

}  // namespace tormelix
