// The log. Formats are fmt's. Never pass a password, session key or token.
#pragma once

#include <fmt/format.h>

#include <source_location>
#include <string_view>

namespace tormelix {

// The bare line.
void Print(std::string_view line);
// The processor clock, a tab and the text.
void GPrint(std::string_view text);
// "frame:%s time:%.3f", a tab and the text; with `toFile` also appended to lccgprintf.txt, even in a release build.
void PrintWithFrame(std::string_view text, bool toFile = false);
void GPWarn(std::string_view text);
// Errors reach the host's error observer even when printing is off; tests and the driver fail on them.
void GPerror(std::string_view text);
void GPRuntimeError(std::string_view text);
// GPrint, after the caller's place.
void GDebug(std::string_view text, std::source_location place = std::source_location::current());

// A release build prints nothing once it has booted.
void SilencePrinting();

template <class... Args>
void Printf(fmt::format_string<Args...> format, Args&&... args) {
  Print(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void GPrintf(fmt::format_string<Args...> format, Args&&... args) {
  PrintWithFrame(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LCCGPrintf(fmt::format_string<Args...> format, Args&&... args) {
  PrintWithFrame(fmt::format(format, std::forward<Args>(args)...), true);
}

template <class... Args>
void GPWarnf(fmt::format_string<Args...> format, Args&&... args) {
  GPWarn(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void GPerrorf(fmt::format_string<Args...> format, Args&&... args) {
  GPerror(fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void GPRuntimeErrorf(fmt::format_string<Args...> format, Args&&... args) {
  GPRuntimeError(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tormelix
