"""Starts the real window under the X server that it is given, then clicks and types into it with xdotool."""

import os
import queue
import re
import subprocess
import sys
import tempfile
import threading
import time

PATIENCE = 60


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=PATIENCE, capture_output=True,
                          text=True).stdout.strip()


class Game:
    def __init__(self, program, home):
        command = [program, "--home", home, "--size", "640x360", "--layout", "tests/scenarios/every_widget.json"]
        environment = os.environ | {"SDL_VIDEODRIVER": "x11", "SDL_AUDIODRIVER": "dummy", "XMODIFIERS": "@im=none"}
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, text=True, env=environment)
        self.lines = queue.Queue()
        threading.Thread(target=lambda: [self.lines.put(line) for line in self.process.stdout], daemon=True).start()

    def wait_for(self, pattern, seconds=PATIENCE):
        """The first match in what the game prints from now on, or None."""
        deadline = time.monotonic() + seconds
        try:
            while not (match := re.search(pattern, self.lines.get(timeout=max(0, deadline - time.monotonic())))):
                pass
        except queue.Empty:
            return None
        return match


def check(game):
    field = game.wait_for(r":panel\.name \[(\d+),(\d+) (\d+)x(\d+)\]")
    assert field, "the layout never showed"
    x, y, width, height = map(int, field.groups())
    window = xdotool("search", "--sync", "--name", "^Tormelix$")
    # Twice as wide and much taller: a design unit is now one pixel, below a black bar of 140.
    xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, 1280, 1000, "windowfocus", "--sync", window)

    # Keys count only once the game has handled the click, and nothing tells when that is.
    for _ in range(PATIENCE):
        xdotool("mousemove", "--window", window, x + width // 2, 140 + 720 - (y + height // 2), "click", 1, "type", "x")
        if game.wait_for(r':panel\.name .* "x', 1):
            break
    xdotool("key", *["BackSpace"] * 8)
    xdotool("type", "Vega 7")
    assert game.wait_for(r':panel\.name .* "Vega 7"'), "the field never showed what was typed"

    game.process.terminate()
    assert game.process.wait(PATIENCE) == 0, "the game did not quit cleanly"


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as folder:
        started = Game(sys.argv[1], folder)
        try:
            check(started)
        finally:
            started.process.kill()
