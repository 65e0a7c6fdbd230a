"""How long units' animations last, and on which frames their events fall. Frame numbers count from 1."""

from dataclasses import dataclass, field

MANUAL, NORMAL_ATTACK = 100, 201
ENEMIES = 1


@dataclass(frozen=True)
class Timing:
    duration: int
    events: dict = field(default_factory=dict)
    scale: float = 0.5


EVERYDAY = {"idle": Timing(37), "run": Timing(16), "smitten": Timing(12), "death": Timing(35), "revive": Timing(35),
            "win": Timing(31)}
WALKER_RUN = Timing(24)

# Every "hit" is one firing, so these skills strike as often as their descriptions say. The captain's gatling
# deals a fifth of his attack with each.
VOLLEYS = {11011: 5, 21042: 4, 21072: 6, 21082: 6, 21092: 2}

TIMED_BY_HAND = {
    "baofengjijia": {
        "run": Timing(32, scale=0.417),
        "smitten": Timing(24),
        "skill_1": Timing(30, {"pre": [4], "hit": [15], "post": [28]}),
        "skill_2": Timing(118, {"pre": [25], "hit": [45, 54, 64, 69, 76, 81], "post": [87], "sound_1": [2],
                                "sound_2": [43]}),
    },
    "caijuezhe": {"run": Timing(24, scale=0.4)},
}

TRAVEL = 6  # Frames in one pass of a forward or backward clip.
VOLLEY_GAP = 6


def skill_timing(skill_id, skill):
    """Wind-up, the way there, the main clip with its hits, the way back and recovery, one after another."""
    wind_up, aim, recovery = {NORMAL_ATTACK: (3, 5, 4), MANUAL: (20, 6, 10)}.get(skill["SkillType"], (10, 5, 7))
    events, frame = {}, wind_up
    if "ForwardCurve" in skill:
        events |= {"forwardA": [frame], "forwardB": [frame + TRAVEL]}
        frame += TRAVEL + 1
    events["pre"] = [frame]
    # A charge strikes with the body, and repeats its main clip all the way: a hit in it would fire on every pass.
    if "CastCurve" not in skill:
        events["hit"] = [frame + aim + VOLLEY_GAP * shot for shot in range(VOLLEYS.get(skill_id, 1))]
        frame = events["hit"][-1]
    events["sound_1"] = events.get("hit", [frame + 1])
    frame += 6
    events["post"] = [frame]
    if "BackwardCurve" in skill:
        events |= {"backwardA": [frame + 2], "backwardB": [frame + 2 + TRAVEL]}
        frame += 2 + TRAVEL
    return Timing(frame + recovery, events)
