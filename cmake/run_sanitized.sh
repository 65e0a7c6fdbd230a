#!/usr/bin/env bash
# Runs one test of the sanitizer build. At exit the leak checker stops the process from a tracer of its own, and that
# tracer now and then crashes on its own after the program has passed. Such a run says nothing about the program, so it
# is run once more; any other failure stands. In a few processes the tracer crashes every time, on the thread-local
# storage that the system's libraries leave (which one depends on the process's layout, not on our code): then the last
# run checks all but leaks, and says so.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT
crashedTracer() { ((status != 0)) && grep -q "LeakSanitizer has encountered a fatal error" "$log"; }

"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if crashedTracer; then
  echo "The leak checker failed, not the test: running it again." >&2
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
fi
if crashedTracer; then
  echo "The leak checker failed again: running the test once more with every check but the leak checker." >&2
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@"
  status=$?
fi
exit "$status"
