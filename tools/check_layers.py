"""Fails when a source file includes a layer that it may not use. The build runs it."""
import re
import sys
from pathlib import Path

SRC = Path(__file__).resolve().parents[1] / "src"
STACK = ["base", "content", "engine", "core", "ui", "net", "player", "account", "battle", "screens/common",
         "screens/battle"]
INCLUDE = re.compile(r'^#include "([^"]+/[^"]+)"', re.M)


def layer_of(path):
    return "/".join(path.parts[:2]) if path.parts[0] == "screens" else path.parts[0]


def may_use(source, used):
    user = layer_of(source)
    if used == user or source == Path("app/main.cpp"):
        return True
    if user == "app":
        return used in STACK or used.startswith("screens/")
    if user == "server":
        return used in ("base", "content")
    if user == "backend":
        return used in STACK[:STACK.index("battle")]
    return used in (STACK[:STACK.index(user)] if user in STACK else STACK)


def main():
    faults = []
    for file in sorted([*SRC.rglob("*.h"), *SRC.rglob("*.cpp")]):
        source = file.relative_to(SRC)
        for header in INCLUDE.findall(file.read_text()):
            if not may_use(source, layer_of(Path(header))):
                faults.append(f"src/{source}: {layer_of(source)} may not include {header}")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
