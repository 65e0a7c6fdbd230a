// The top-level error handler: what happens to an error that reaches a protected call.
#pragma once

#include <exception>
#include <functional>
#include <string>

namespace tormelix {

struct ErrorReport {
  std::string message;
  std::string simpleTraceback;  // The call stack alone: equal for errors raised at one place through the same calls.
  std::string traceback;        // With the formula frames and their locals.
};

// Sinks of the handler, provided by higher layers through Service<>().
struct ErrorReporter {
  virtual ~ErrorReporter() = default;
  virtual void Report(const ErrorReport& report) = 0;
};

struct TraceBackWindow {
  virtual ~TraceBackWindow() = default;
  // Shows the text under the revision line, and pauses the director once it has opened.
  virtual void Open(const std::string& text) = 0;
};

// The backtrace text of an error.
std::string GSafeExcept(const std::exception& error);

// Only logs the error with its backtrace, and answers the latter.
std::string ExceptHook(const std::exception& error);

// Logs the error, reports it unless this is a development run, and then shows it and pauses if the settings say so.
void GTraceback(const std::exception& error);

// Runs `body`; an error goes to GTraceback and no further. Answers whether it ran to its end.
template <class Body>
bool ProtectedCall(Body&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    GTraceback(error);
    return false;
  }
}

}  // namespace tormelix
