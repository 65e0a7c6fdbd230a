/*
 * Runs the debugger's prompt inside the evaluator's trace hook. `settrace` installs `dispatch` as
 * that hook; `dispatch` tests a traced event against the step target and the breakpoints, and on a
 * match calls `prepare` and then `Loop`. `Loop` blocks within the hook, so the formula stands
 * still until `runCommand` answers true. `step`, `next` and `return` set the step target before
 * they resume, and later events are tested against it. The commands share the current frame and
 * the listing position, both of which `prepare` sets at a stop. `debug` enters the same prompt
 * without waiting for an event.
 */
#include "core/debugger.h"

#include <fmt/format.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <regex>

#include "base/text.h"
#include "core/line_cache.h"
#include "core/log.h"
#include "core/runtime.h"

namespace tormelix::LDB {
namespace {

// The streams are borrowed, not owned. While `output` is empty, `write` sends its text to the log.
struct State {
  clsLdb instance;
  std::istream* input = &std::cin;
  std::ostream* prompt = &std::cout;
  std::function<void(std::string_view)> output;
  std::vector<std::string> searchPath;
};

State& state() { return ModuleState<State>(); }

// The shared evaluator, whose hook is replaced here and whose frames the commands read and change.
Evaluator& evaluator() { return ModuleState<Evaluator>(); }

constexpr std::string_view kHelp[] = {
    "backtrace(bt)         -- show backtrace",
    "frame(f)              -- switch to certain frame",
    "list(l) <file> <line> -- list the source file",
    "display(p)            -- show content of expr",
    "Log(p)              -- show value of expr",
    "set var = exp         -- change var's value",
    "do statement          -- execute statement",
    "info locals           -- show local variables",
    "show path             -- show search path",
    "show stack            -- show full call tracebacks",
    "setb(b) <file> <line> -- sets a breakpoint",
    "delb <num>            -- removes a breakpoint",
    "clearb                -- removes all breakpoints",
    "continue(cont)           -- run until next breakpoint, will not clear debug hook",
    "step(s)               -- run until next line, stepping into function calls",
    "next(s)               -- run until next line, stepping over function calls",
    "return(r)             -- run until return to the caller",
    "breaks                -- lists breakpoints",
    "path [<path>]         -- sets the base path of the remote application, or shows the current one",
    "quit                  -- quit debugger, and clear debug hook",
    "help(h)               -- help",
};

// Applied once, before the command is matched. `p` is not here because `runCommand` takes it as a
// command of its own.
const std::map<std::string, std::string, std::less<>> kAbbreviations = {
    {"bt", "backtrace"}, {"f", "frame"}, {"l", "list"}, {"x", "display"}, {"b", "setb"},
    {"n", "next"},       {"s", "step"},  {"q", "quit"}, {"h", "help"},
};

// Digits only, so a sign or a blank fails, as does empty text. It does not bound the size: a
// number too large for `std::stoi` throws, and `Loop` prints the message.
bool isNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Splits at white space with no quoting, so a file name that contains a blank comes out as two
// words.
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string word; in >> word;) found.push_back(word);
  return found;
}

}  // namespace

void clsLdb::write(std::string_view text) const {
  if (state().output) {
    state().output(text);
  } else {
    GPRuntimeError(text);
  }
}

int clsLdb::stackDepth() const { return static_cast<int>(evaluator().Frames().size()); }

// Turns a frame number into an index that counts from the outermost formula: -1 gives 0 and -3
// gives 2. Zero, positive numbers and numbers deeper than the stack give null. The pointer leads
// into the evaluator's own frames, so it must not be kept after the formula resumes.
const FormulaFrame* clsLdb::frameAt(int number) const {
  const std::span<const FormulaFrame> frames = evaluator().Frames();
  const int index = -number - 1;
  return index >= 0 && index < static_cast<int>(frames.size()) ? &frames[index] : nullptr;
}

// Tries the folders in order, and the first that has the file wins. An absolute name is returned
// as it is, without a look at the disk.
std::optional<std::string> clsLdb::findFile(const std::string& name) const {
  for (const std::string& folder : state().searchPath) {
    if (name.starts_with('/')) return name;
    const std::filesystem::path joined = (std::filesystem::path(folder) / name).lexically_normal();
    if (std::filesystem::exists(joined)) return joined.string();
  }
  return std::nullopt;
}

// Works as a stack: a call with a mask pushes the hook it replaces, and a call without one pops
// it. With nothing kept, the pop installs an empty hook. The mask itself is not stacked; the last
// one given stays.
void clsLdb::settrace(std::string_view mask) {
  if (mask.empty()) {
    Evaluator::TraceHook previous;
    if (!savedhook_.empty()) previous = std::move(savedhook_.back()), savedhook_.pop_back();
    evaluator().SetTraceHook(std::move(previous));
    return;
  }
  mask_ = std::string(mask);
  savedhook_.push_back(evaluator().SetTraceHook(
      [this](Evaluator::TraceEvent event, const FormulaFrame& frame) { dispatch(event, frame); }));
}

// Checks that the line can be read before it adds the point. A name that no search folder has is
// tried as it stands.
std::optional<std::string> clsLdb::set_break(const std::string& file, int line) {
  if (!LINECACHE::getline(findFile(file).value_or(file), line)) {
    return fmt::format("Line {}:{} does not exist", file, line);
  }
  // Stored as typed, not as the path found, because `dispatch` compares it with the file name in
  // the formula's place. Setting the same point twice makes two entries, each with its own number.
  bplist_.emplace_back(file, line);
  return std::nullopt;
}

// Must run while the frames still stand, since it reads the place from the evaluator. If the frame
// does not exist, the listing position stays as it was.
void clsLdb::prepare(int frame, std::optional<std::string> error) {
  botframe_ = frame;
  curframe_ = frame;
  error_ = std::move(error);
  LINECACHE::clear();
  if (const FormulaFrame* current = frameAt(frame)) {
    curfilename_ = current->formula->Place().file;
    curlineno_ = current->formula->Place().line - 5;
  }
}

bool clsLdb::stepTargetMatches(int frame) const {
  return stopframe_ && (*stopframe_ == frame || *stopframe_ == kAnyFrame);
}

// Runs inside the evaluation, once for each event that the hook receives. The cheap tests come
// first, since most events need only those when the mask leaves them out or the frame is too deep.
void clsLdb::dispatch(Evaluator::TraceEvent event, const FormulaFrame& frame) {
  using enum Evaluator::TraceEvent;
  const char letter = event == Line ? 'l' : event == Call ? 'c' : 'r';
  if (mask_.find(letter) == std::string::npos) return;
  // The event's frame is the innermost, so its number is the negated depth: with three formulas
  // running it is -3.
  const int number = -stackDepth();
  // Once it has stopped, it never stops deeper than where it stopped last.
  if (curframe_ && number < *curframe_) return;
  const FormulaPlace& place = frame.formula->Place();
  // The step target counts for calls, returns and lines alike; breakpoints are looked up for line
  // events alone.
  bool stop = stepTargetMatches(number);
  if (event == Line && !stop) {
    stop = std::ranges::any_of(
        bplist_, [&](const auto& point) { return point.second == place.line && point.first == place.file; });
  }
  if (!stop) return;
  if (event == Call) write("--call--");
  if (event == Return) write("--return--");
  prepare(number, std::nullopt);
  // The cache was just cleared by `prepare`, so this comes after it. When the text cannot be had,
  // the place alone is shown.
  const std::optional<std::string> text = LINECACHE::getline(findFile(place.file).value_or(""), place.line);
  write(text ? fmt::format(" {:3}  {}", place.line, *text) : fmt::format(" {}", place.ToString()));
  // A stop at a line uses up the step target. It must be cleared before `Loop`, where a command
  // may set the next one.
  if (event == Line) stopframe_.reset();
  Loop();
}

void clsLdb::Loop() {
  while (true) {
    *state().prompt << '>' << std::flush;
    std::string line;
    // The end of the input counts as `quit`; otherwise the loop would spin on a stream that has no
    // more to give.
    if (!std::getline(*state().input, line)) line = "quit";
    // An empty line repeats the last command, so that one `next` can be followed by bare returns.
    // Before the first command there is nothing to repeat, and the empty line does nothing.
    if (line.empty()) line = lastCommand_;
    lastCommand_ = line;
    bool resumes = false;
    try {
      resumes = runCommand(line);
    } catch (const std::exception& error) {
      // The loop goes on, so that a mistyped command costs nothing.
      write(error.what());
    }
    if (resumes) return;
  }
}

// The command is the leading run of small letters and the rest is its argument, so `l10` reads as
// `list` with `10`. A line that starts with anything else is ignored without a message.
bool clsLdb::runCommand(const std::string& line) {
  size_t end = 0;
  while (end < line.size() && line[end] >= 'a' && line[end] <= 'z') ++end;
  if (end == 0) return false;
  std::string command = line.substr(0, end);
  const std::string argument(Strip(std::string_view(line).substr(end)));
  if (const auto full = kAbbreviations.find(command); full != kAbbreviations.end()) command = full->second;

  if (command == "backtrace") return backtrace();
  if (command == "frame") return frame(argument);
  if (command == "list") return list(argument);
  if (command == "display") return display(argument, false);
  if (command == "p") return display(argument, true);
  if (command == "set") return set(argument);
  if (command == "do") return doStatement(argument);
  if (command == "info") return info(argument);
  if (command == "show") return show(argument);
  if (command == "setb") return setb(argument);
  if (command == "delb") return delb(argument);
  if (command == "clearb") return bplist_.clear(), false;
  if (command == "breaks") return breaks();
  if (command == "next") return next();
  if (command == "step") return stopframe_ = kAnyFrame, true;
  // Numbers rise toward the caller: from frame -3 the target is -2. From the outermost, -1, it is
  // 0, which no running formula has, so the step target causes no further stop.
  if (command == "return") return stopframe_ = curframe_.value_or(-1) + 1, true;
  if (command == "cont") return true;
  if (command == "quit") return Quit(), true;
  if (command == "path") return path(argument);
  if (command == "help") return help();
  write("no such command.");
  return false;
}

// Walks outward from the frame of the stop, which gets index 0. These indices are what `frame`
// takes, and the current frame is marked.
bool clsLdb::backtrace() {
  write(error_.value_or("nil"));
  std::string text = "traceback:";
  for (int number = botframe_, index = 0; number <= -1; ++number, ++index) {
    const FormulaFrame* frame = frameAt(number);
    if (!frame) continue;
    const FormulaPlace& place = frame->formula->Place();
    text += fmt::format("\n\t{}{:2} {}:{} in {}", number == curframe_ ? '<' : ' ', index, place.file, place.line,
                        place.name);
  }
  write(text);
  return false;
}

bool clsLdb::frame(const std::string& argument) {
  if (!isNumber(argument)) return false;
  // Counted from the frame of the stop, not from the current one: with the stop at -3, `frame 1`
  // selects -2 however often it is given. Too large an index ends at the outermost frame.
  curframe_ = std::min(botframe_ + std::stoi(argument), -1);
  LINECACHE::clear();
  if (const FormulaFrame* current = frameAt(*curframe_)) {
    curfilename_ = current->formula->Place().file;
    curlineno_ = current->formula->Place().line - 5;
  }
  return false;
}

// Takes a line, a file, a file and a line, `-`, or nothing, which goes on from the last listing. A
// lone word made of digits is a line, not a file name.
bool clsLdb::list(const std::string& argument) {
  const std::vector<std::string> given = words(argument);
  std::string file = curfilename_;
  int from = curlineno_;
  if (given.size() == 1 && isNumber(given[0])) {
    from = std::stoi(given[0]);
  } else if (given.size() == 1 && given[0] == "-") {
    // The position is already ten past the last listing's start, so twenty back is the page
    // before: after 11 to 20 it is 21, and this gives 1.
    from = curlineno_ - 20;
  } else if (given.size() == 1) {
    file = given[0];
  } else if (given.size() >= 2) {
    file = given[0];
    if (isNumber(given[1])) from = std::stoi(given[1]);
  }
  const std::optional<std::string> found = findFile(file);
  if (!found) return false;
  if (from == 0) from = 1;
  if (from < 1) return false;
  for (int line = from; line < from + 10; ++line) {
    const std::optional<std::string> text = LINECACHE::getline(*found, line);
    if (!text) break;
    write(fmt::format("{:3}  {}", line, *text));
  }
  // Advances a full page even when the file ended sooner. The name is kept as given, and is looked
  // up again next time.
  curfilename_ = file;
  curlineno_ = from + 10;
  return false;
}

// Verbs are allowed only if both the command and the current frame's formula allow them. Without a
// current frame the source is compiled with no locals. Only a failure to compile is caught here;
// what the run throws passes on to the caller.
std::optional<Datum> clsLdb::evaluate(const std::string& source, bool allowVerbs) {
  const FormulaFrame* current = curframe_ ? frameAt(*curframe_) : nullptr;
  const FormulaSignature signature{
      .locals = current ? current->formula->LocalNames() : std::span<const std::string_view>(),
      .allowsVerbs = allowVerbs && current && current->formula->AllowsVerbs()};
  std::optional<Formula> formula;
  try {
    formula.emplace(source, signature, FormulaPlace{.file = "debugger"});
  } catch (const Error&) {
    write("invalid statement.");
    return std::nullopt;
  }
  std::vector<Datum> locals;
  // A copy in the order of `LocalNames`, which is how the signature numbered them.
  if (current) locals.assign(current->locals.begin(), current->locals.end());
  // The host goes along only when verbs are allowed; a plain expression gets null.
  return evaluator().Run(*formula, locals, current && signature.allowsVerbs ? current->host : nullptr);
}

bool clsLdb::display(const std::string& argument, bool oneLine) {
  if (Strip(argument).empty()) return write("nil"), false;
  // The braces make one record of a list of expressions: `p 1, 2` evaluates `{1, 2}` and prints
  // its two values on one line. That is also why the result is taken for a record without a test.
  const std::optional<Datum> values = evaluate("{" + argument + "}", false);
  if (!values) return false;
  std::vector<std::string> texts;
  for (const Datum& value : (*values->IfRecord())->Positional()) texts.push_back(value.ToString());
  if (oneLine) {
    write(fmt::format("{}", fmt::join(texts, ",")));
  } else {
    for (const std::string& text : texts) write(text);
  }
  return false;
}

// The new value is worked out over the current frame's locals, even when the variable is then
// found in an outer frame. If no frame has the name, nothing changes.
bool clsLdb::set(const std::string& argument) {
  static const std::regex kAssignment(R"(\s*([A-Za-z_][A-Za-z0-9_]*)\s*=\s*(.+))");
  std::smatch parts;
  if (!std::regex_match(argument, parts, kAssignment)) return write("invalid statement."), false;
  const std::optional<Datum> value = evaluate(parts[2].str(), false);
  if (!value) return false;
  const std::string name = parts[1].str();
  // Into the current frame's local of that name, else the next frame outward's.
  for (int number = curframe_.value_or(-1); number <= -1; ++number) {
    const FormulaFrame* frame = frameAt(number);
    if (!frame) continue;
    const auto names = frame->formula->LocalNames();
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] != name) continue;
      // Writes through to the running formula's own local, not to a copy, so the formula sees the
      // value when it resumes.
      frame->locals[i] = *value;
      return false;
    }
  }
  return false;
}

// Run for its effects: the value is dropped, and `evaluate` itself reports a statement that does
// not compile.
bool clsLdb::doStatement(const std::string& argument) {
  evaluate(argument, true);
  return false;
}

bool clsLdb::info(const std::string& argument) {
  if (argument != "locals") return false;
  const FormulaFrame* current = curframe_ ? frameAt(*curframe_) : nullptr;
  if (!current) return false;
  const auto names = current->formula->LocalNames();
  for (size_t i = 0; i < names.size(); ++i) write(fmt::format("{} = {}", names[i], current->locals[i].ToString()));
  return false;
}

bool clsLdb::show(const std::string& argument) {
  if (argument == "path") {
    FormulaRecord folders;
    for (const std::string& folder : state().searchPath) folders.Append(folder);
    write(Datum(std::move(folders)).ToString());
  } else if (argument == "stack") {
    int number = 1;
    const std::span<const FormulaFrame> frames = evaluator().Frames();
    // Innermost first, and the native functions below go on with the same numbering. The whole
    // stack is shown, whichever frame is current.
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) {
      const FormulaPlace& place = frame->formula->Place();
      *state().prompt << fmt::format("{:2}  {}:{} in {}\n", number++, place.file, place.line, place.name);
    }
    // The error is built only for the native frames it records, and is not thrown.
    for (const std::string& function : Error("stack").NativeFrames()) {
      *state().prompt << fmt::format("{:2}  [C] : in {}\n", number++, function);
    }
  }
  return false;
}

// Stricter than `set_break`: the file must be found in the search path. Anything but a file and a
// line is ignored without a message.
bool clsLdb::setb(const std::string& argument) {
  const std::vector<std::string> given = words(argument);
  if (given.size() != 2 || !isNumber(given[1])) return false;
  if (!findFile(given[0])) return write(fmt::format("{} not exist.", given[0])), false;
  if (const std::optional<std::string> refusal = set_break(given[0], std::stoi(given[1])))
    return write(*refusal), false;
  write(fmt::format("{}:{}", given[0], given[1]));
  return false;
}

bool clsLdb::delb(const std::string& argument) {
  if (!isNumber(argument)) return false;
  write(argument);
  // The others keep their numbers: the list keeps a gap.
  if (const size_t number = std::stoul(argument); number >= 1 && number <= bplist_.size()) bplist_[number - 1] = {};
  return false;
}

bool clsLdb::breaks() {
  write("break points:");
  for (size_t i = 0; i < bplist_.size(); ++i) {
    // An empty name marks a deleted entry. After `delb 1` on three points, the other two are still
    // listed as 2 and 3.
    if (!bplist_[i].first.empty()) write(fmt::format("{} {}:{}", i + 1, bplist_[i].first, bplist_[i].second));
  }
  return false;
}

bool clsLdb::next() {
  const FormulaFrame* current = curframe_ ? frameAt(*curframe_) : nullptr;
  write(fmt::format("set {}:{}", curfilename_, current ? current->formula->Place().line : 0));
  // The target is the current frame, which `frame` may have moved outward, so `next` then runs on
  // to an event in that outer formula.
  stopframe_ = curframe_;
  return true;
}

bool clsLdb::path(const std::string& argument) {
  std::vector<std::string>& folders = state().searchPath;
  if (argument.empty()) {
    folders.clear();
  } else {
    // A new folder goes in front, so it is tried before those added earlier. The cache is then
    // cleared, since a name may now lead to another file.
    folders.insert(folders.begin(), argument);
  }
  LINECACHE::clear();
  return false;
}

bool clsLdb::help() {
  for (const std::string_view line : kHelp) write(line);
  return false;
}

// Besides the hook, drops what could cause or limit a later stop: the breakpoints, the step target
// and the current frame. The search path is kept.
void clsLdb::Quit() {
  // Back to the hook that was in force before the first `settrace`.
  if (!savedhook_.empty()) evaluator().SetTraceHook(std::move(savedhook_.front()));
  savedhook_.clear();
  LINECACHE::clear();
  bplist_.clear();
  stopframe_.reset();
  curframe_.reset();
}

void Init() {
  GetInstance().settrace("lcr");
  GetInstance().settrace({});
}

clsLdb& GetInstance() { return state().instance; }

// Both streams must outlive their use here, since only their addresses are kept. Leaving `output`
// out sends the text back to the log.
void SetStreams(std::istream& input, std::ostream& prompt, std::function<void(std::string_view)> output) {
  state().input = &input;
  state().prompt = &prompt;
  state().output = std::move(output);
}

std::string debug(int frame, std::optional<std::string> error, bool active) {
  clsLdb& ldb = GetInstance();
  ldb.prepare(frame, std::move(error));
  if (active) {
    ldb.Loop();
    return {};
  }
  ldb.settrace({});
  std::string text = "traceback:";
  // Innermost first, each formula followed by its locals, taken while the frames still stand.
  const std::span<const FormulaFrame> frames = evaluator().Frames();
  for (auto current = frames.rbegin(); current != frames.rend(); ++current) {
    const FormulaTrace trace = current->Trace();
    text += fmt::format("\n\t{}:{} in {}", trace.file, trace.line, trace.name);
    for (const FormulaTrace::Local& local : trace.locals) text += fmt::format("\n\t\t{}:{}", local.name, local.value);
  }
  ldb.Quit();
  return text;
}

std::vector<std::string>& SearchPath() { return state().searchPath; }

}  // namespace tormelix::LDB
