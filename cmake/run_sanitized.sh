#!/usr/bin/env bash
# Runs one test of the sanitizer build. At exit the leak checker stops the process from a tracer of its own, and that
# tracer now and then crashes on its own after the program has passed. Such a run says nothing about the program, so it
# is run once more; any other failure stands.
set -uo pipefail

log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if ((status != 0)) && grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
  echo "The leak checker failed, not the test: running it again." >&2
  "$@"
  status=$?
fi
exit "$status"
