"""Turns timings and poses into the keys of a unit's animations."""

import math

from recipes.units import poses
from recipes.units.figure import Attack, Motion, Rig
from recipes.units.poses import RELEASE, REST, WIND_UP
from recipes.units.timing import ENEMIES, MANUAL, NORMAL_ATTACK

POSE_CHANNELS = ("x", "y", "rotation", "scaleX", "scaleY")

# Cycles, by motion: the frames that one takes, and for each channel its (middle, swing, lag).
RESTLESS = {
    Motion.WING: (12, {"rotation": (0, 9, 0), "scaleY": (0.8, 0.22, 0.2)}),
    Motion.SWAY: (30, {"rotation": (0, 6, 0)}),
    Motion.JET: (5, {"scaleX": (1, 0.16, 0), "scaleY": (1, 0.08, 0.3)}),
    Motion.HOVER: (36, {"y": (0, 3, 0.25)}),
    Motion.PULSE: (20, {"scaleX": (1, 0.05, 0), "scaleY": (1, 0.06, 0.15)}),
}
BREATHING = {
    Motion.BODY: {"y": (-0.8, 1, 0), "scaleY": (1, 0.012, 0)},
    Motion.HEAD: {"rotation": (0, 2.5, 0.15)},
    Motion.JAW: {"rotation": (5, 5, 0.3)},
    Motion.GUN: {"rotation": (0, 1.8, 0.2)},
    Motion.ARM: {"rotation": (0, 4, 0.2)},
}
FLOATING = BREATHING | {Motion.BODY: {"y": (0, 3, 0), "rotation": (0, 1.2, 0.25)},
                        Motion.LEG: {"rotation": (14, 5, 0.2)}, Motion.SHIN: {"rotation": (28, 6, 0.3)},
                        Motion.CLAW: {"rotation": (0, 7, 0.2)}, Motion.FRAME: {"y": (0, 1.5, 0)}}
STRIDING = {
    Motion.LEG: {"rotation": (-6, 32, 0)},
    Motion.SHIN: {"rotation": (26, 26, 0.22)},
    Motion.CLAW: {"rotation": (0, 15, 0), "y": (2, 2, 0.25)},
    Motion.HEAD: {"rotation": (-3, 3, 0.1)},
    Motion.GUN: {"rotation": (-3, 4, 0.1)},
    Motion.ARM: {"rotation": (4, 14, 0.5)},
}
RUNNING_BODY = {
    Rig.SOLDIER: {"rotation": (9, 2, 0), "y": (0, 1.5, 0.2)},
    Rig.WALKER: {"rotation": (4, 2.5, 0), "y": (0, 2, 0.2)},
    Rig.VEHICLE: {"rotation": (-1.5, 1, 0), "y": (0, 1, 0.2)},
    Rig.CRAWLER: {"rotation": (1, 2.5, 0), "scaleX": (1, 0.05, 0.2), "scaleY": (1, 0.04, 0.7)},
}


class Actor:
    """Adds animations to the armature of a figure. Distances are the design's, and `zoom` makes pixels of them."""

    def __init__(self, figure, armature, zoom):
        self._figure, self._armature, self._zoom = figure, armature, zoom
        self._clip = None

    def idle(self, timing):
        self._begin("idle", timing, loop=True)
        self._cycle(FLOATING if self._figure.flies else BREATHING)

    def run(self, timing):
        self._begin("run", timing, loop=True)
        if self._figure.flies:
            self._cycle(FLOATING | {Motion.BODY: {"y": (0, 1, 0), "rotation": (5, 1, 0)}})
        else:
            self._cycle(STRIDING | {Motion.BODY: RUNNING_BODY[self._figure.rig]})
        for wheel in self._parts(Motion.WHEEL):
            self._clip.key(wheel.name, rotation=[0, 360])

    def smitten(self, timing):
        self._begin("smitten", timing)
        self._pass_through({0: REST, 2: poses.FLINCH, 4: poses.FLINCH, timing.duration - 1: REST})

    def death(self, timing):
        self._begin("death", timing, restless=False)
        fallen = poses.FALLEN[self._figure.rig]
        self._pass_through({0: REST, 3: poses.FLINCH, 9: poses.FLINCH}, {18: fallen})
        self._flare("aura", 4, 12, 1.1)
        self._flare("ring", 17, 12, 1.2)
        self._clip.key("glory", opacity=0)
        for part in self._parts(Motion.JET):
            self._clip.key(part.name, opacity={0: 1, 10: 0})
        for part in self._parts(Motion.WING, Motion.SWAY):
            self._clip.key(part.name, "inOut", rotation={0: 0, 5: 12, 20: -22})

    def revive(self, timing):
        self._begin("revive", timing)
        self._pass_through({16: poses.GATHER, 23: poses.EXULT, timing.duration - 1: REST},
                           {0: poses.FALLEN[self._figure.rig], 4: poses.FALLEN[self._figure.rig]})
        self._flare("aura", 20, 14, 1.4, rise=18)
        self._flare("ring", 21, 12, 1.5)

    def win(self, timing):
        self._begin("win", timing, loop=True)
        self._pass_through({0: REST, 6: poses.GATHER, 13: poses.EXULT, 20: poses.EXULT, timing.duration: REST})

    def skill(self, name, timing, skill):
        self._begin(name, timing)
        marks = {event: frames[0] - 1 for event, frames in timing.events.items()}
        hits = [frame - 1 for frame in timing.events.get("hit", [])]
        hostile = skill["Camp"] == ENEMIES
        ready = WIND_UP[self._figure.attack] if hostile else poses.GATHER
        release = RELEASE[self._figure.attack] if hostile else poses.EXULT

        script = {0: REST, timing.duration - 1: REST}
        if skill["SkillType"] != NORMAL_ATTACK:
            script |= self._gather_power(marks.get("forwardA", marks["pre"]), skill["SkillType"] == MANUAL)
        for clip, travelling in (("forward", poses.DASH), ("backward", poses.RETREAT)):
            if f"{clip}A" in marks:
                script |= {marks[f"{clip}A"]: travelling, marks[f"{clip}B"]: travelling}
        if hits:
            script |= {hit - 2: ready for hit in hits} | {hit: release for hit in hits} | {hits[-1] + 3: release}
            self._show_hits(hits, hostile, skill["SkillType"] != NORMAL_ATTACK)
        else:
            script |= {marks["pre"]: poses.DASH, marks["post"]: poses.DASH}
            self._clip.key("slash", opacity={marks["pre"] - 1: 0, marks["pre"]: 1, marks["post"]: 1,
                                             marks["post"] + 2: 0})
        self._pass_through(script)

    def _gather_power(self, until, splendid):
        self._flare("aura", until, 9, 1.6 if splendid else 1.1, rise=until)
        if not splendid:
            return {until * 0.6: poses.GATHER}
        self._flare("ring", until * 0.55, 12, 1.8)
        return {until * 0.3: poses.GATHER, until * 0.6: poses.EXULT, until * 0.85: poses.EXULT}

    def _show_hits(self, hits, hostile, mighty):
        for hit in hits:
            if not hostile:
                self._flare("ring", hit, 9, 1.4)
            elif self._figure.attack is Attack.SWING:
                self._flare("slash", hit, 3.5, 1.3 if mighty else 1)
            else:
                self._flare("flash", hit, 3.5, 1.6 if mighty else 1)

    def _begin(self, name, timing, loop=False, restless=True):
        self._clip = self._armature.animation(name, timing.duration, loop, timing.scale, timing.events)
        if not restless:
            return
        for motion, (period, channels) in RESTLESS.items():
            self._cycle({motion: channels}, max(1, round(timing.duration / period)))
        # Whatever spins looks the same after a sixth of a turn.
        for part in self._parts(Motion.SPIN):
            self._clip.key(part.name, rotation=[0, 60 * max(1, round(timing.duration / 24))])

    def _cycle(self, waves, repeats=1):
        samples = 8 if repeats < 3 else 4
        for part in self._parts(*waves):
            for channel, (middle, swing, lag) in waves[part.motion].items():
                values = [middle + swing * math.sin(math.tau * (step / samples - lag - part.phase))
                          for step in range(samples * repeats + 1)]
                self._clip.key(part.name, **{channel: [self._in_pixels(channel, value) for value in values]})

    def _pass_through(self, script, exact=None):
        """Keys {frame: pose}. The poses of `exact` are made for this rig, so they are not toned down for it."""
        suppleness = poses.SUPPLENESS[self._figure.rig]
        for part in self._figure.parts:
            share = suppleness if part.motion in (Motion.FRAME, Motion.BODY, Motion.HEAD) else 1
            for index, (channel, still) in enumerate(zip(POSE_CHANNELS, poses.STILL)):
                def offsets(frames):
                    return {frame: pose.get(part.motion, poses.STILL)[index] - still for frame, pose in frames.items()}

                keys = {frame: offset * share for frame, offset in offsets(script).items()} | offsets(exact or {})
                if any(keys.values()):
                    self._clip.key(part.name, "inOut", **{
                        channel: {frame: self._in_pixels(channel, still + offset) for frame, offset in keys.items()}})

    def _flare(self, bone, peak, fade, size, rise=1):
        """Lights one of the effect bones for a moment; it grows as it fades."""
        start, end = max(0, peak - rise), min(peak + fade, self._clip.duration - 1)
        self._clip.key(bone, opacity={start: 0, peak: 1, end: 0},
                       scale={start: size * 0.4, peak: size * 0.85, end: size * 1.15})

    def _in_pixels(self, channel, value):
        return value * self._zoom if channel in ("x", "y") else value

    def _parts(self, *motions):
        return [part for part in self._figure.parts if part.motion in motions]
