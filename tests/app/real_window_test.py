"""Starts the real window under the X server that it is given, then registers an account with xdotool, and starts
it once more on a damaged store."""

import glob
import os
import queue
import re
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

# Far beyond what a busy machine takes: a wait that runs out is a fault, not a slow machine.
PATIENCE = 300
ATTEMPTS = 10


def xdotool(*arguments):
    return subprocess.run(["xdotool", *map(str, arguments)], check=True, timeout=PATIENCE, capture_output=True,
                          text=True).stdout.strip()


class Game:
    def __init__(self, program, home):
        command = [program, "--home", home, "--size", "640x360", "--set", "mIS_DEV=true"]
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


def middle_of(target, driver):
    """In design units from the bottom left. The driver knows where the login's controls lie."""
    script = "wait ui_login_new_account:\ntree\n"
    tree = subprocess.run([driver, "--size", "640x360", "-"], input=script, check=True, capture_output=True,
                          text=True).stdout
    x, y, width, height = map(int, re.search(re.escape(target) + r" \[(\d+),(\d+) (\d+)x(\d+)\]", tree).groups())
    return x + width // 2, y + height // 2


def check(game, home, driver):
    x, y = middle_of(":new_account.account", driver)
    assert game.wait_for("load enet"), "the splash never ended"
    window = xdotool("search", "--sync", "--name", "^Tormelix$")
    # Twice as wide and much taller: a design unit is now one pixel, below a black bar of 140.
    xdotool("windowmove", window, 0, 0, "windowsize", "--sync", window, 1280, 1000, "windowfocus", "--sync", window)

    # Keys count only once the game has handled the click, and nothing tells when that is: the name's start may be lost.
    for _ in range(ATTEMPTS):
        xdotool("mousemove", "--window", window, x, 140 + 720 - y, "click", 1, "sleep", 0.5)
        for text, end in (("commander_of_Vega_7", "Tab"), ("orion_2024", "Return"), ("orion_2024", "Return")):
            xdotool("key", *["BackSpace"] * len(text))
            xdotool("type", text)
            xdotool("key", end)
        if game.wait_for("GetHost openid", 5):
            break
    else:
        # A machine slower than the tries may be answering one of them still.
        assert game.wait_for("GetHost openid"), "the registration never went through"

    game.process.terminate()
    assert game.process.wait(PATIENCE) == 0, "the game did not quit cleanly"
    stored = "".join(line for file in glob.glob(home + "/server/*.db") for line in sqlite3.connect(file).iterdump())
    assert "Vega_7'" in stored, "the account does not have the name that was typed"


def check_damaged_store(program, home):
    """The game's own server tells of a save that it cannot read in the player's error log, which outlives the run."""
    os.makedirs(home + "/server")
    with open(home + "/server/server.db", "w") as damaged:
        damaged.write("not a store at all" * 100)
    open(home + "/server/server.db.started", "w").close()
    game = Game(program, home)
    try:
        assert game.wait_for("load enet"), "the splash never ended"
        game.process.terminate()
        assert game.process.wait(PATIENCE) == 0, "the game did not quit cleanly"
    finally:
        game.process.kill()
    with open(home + "/log/errors.txt") as log:
        logged = log.read()
    assert re.search(r"server: .*server\.db", logged), "the server's fault is not in the error log: " + logged


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as folder:
        started = Game(sys.argv[1], folder)
        try:
            check(started, folder, sys.argv[2])
        finally:
            started.process.kill()
    with tempfile.TemporaryDirectory() as folder:
        check_damaged_store(sys.argv[1], folder)
