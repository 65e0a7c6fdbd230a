"""The poses that units pass through: for each kind of part, how far it is from rest. Turns are clockwise."""

from recipes.units.figure import Attack, Motion, Rig


def pose(**motions):
    """Each motion is given a turn, or (x, y, turn), or (x, y, turn, scaleX, scaleY)."""
    def complete(value):
        value = value if isinstance(value, tuple) else (0, 0, value)
        return value + (1, 1)[len(value) - 3:]
    return {Motion[name.upper()]: complete(value) for name, value in motions.items()}


STILL = (0, 0, 0, 1, 1)
REST = pose()

WIND_UP = {
    Attack.SHOOT: pose(body=(1, -1, 3), gun=(2, 0, -3), head=3, arm=-8),
    Attack.SWING: pose(body=(-4, -1, -10), arm=-85, head=-5, jaw=20, leg=6, claw=6),
    Attack.LUNGE: pose(body=(-7, 1, -9, 0.94, 1.06), head=-16, jaw=26, arm=-40, gun=-8, claw=6),
    Attack.CONJURE: pose(body=(-3, 2, -6), arm=-50, head=-7, gun=-5, jaw=14),
}
RELEASE = {
    Attack.SHOOT: pose(body=(-4, 0, -4), gun=(-7, 1, -5), head=-3, arm=6),
    Attack.SWING: pose(frame=(12, 0, 0), body=(5, -3, 14), arm=48, head=4, leg=14, shin=10, claw=-10),
    Attack.LUNGE: pose(frame=(8, 0, 0), body=(7, -1, 6, 1.08, 0.95), head=(3, 0, 9), jaw=-6, arm=30, gun=(-5, 0, 4),
                       claw=-10),
    Attack.CONJURE: pose(body=(5, 0, 7), arm=(3, 0, 18), head=4, gun=(-5, 0, 0), jaw=22),
}

GATHER = pose(body=(-3, -5, 7, 1.04, 0.94), head=10, arm=24, gun=10, leg=-16, shin=28, claw=-8)
EXULT = pose(frame=(0, 9, 0), body=(0, 2, -9, 0.98, 1.05), head=-14, jaw=30, arm=-80, gun=-32, leg=8, shin=22, claw=12)
DASH = pose(frame=(0, 5, 9), body=(5, 0, 12, 1.06, 0.96), head=-10, arm=38, jaw=22, leg=34, shin=40, claw=24)
RETREAT = pose(frame=(0, 9, -10), body=-7, arm=-20, gun=-12, leg=-24, shin=30, claw=-18)
FLINCH = pose(frame=(-6, 0, 0), body=(-3, -1, -13, 0.94, 1.04), head=-16, jaw=24, arm=-26, gun=-14, leg=-8, claw=-10)

_WRECKED = pose(frame=(-4, -3, -5, 1, 0.9), body=(0, -6, 9), head=(4, -2, 9), gun=(0, -1, 12), arm=50)
FALLEN = {
    Rig.SOLDIER: pose(frame=(30, 16, -84), body=-4, head=-16, arm=75, gun=62, leg=-14, shin=30),
    Rig.WALKER: pose(frame=(0, -9, 0), body=(6, -7, 24), head=24, gun=20, arm=14, leg=-62, shin=112, claw=-30),
    Rig.VEHICLE: _WRECKED,
    Rig.CRAWLER: pose(frame=(0, -2, 0, 1.08, 0.72), body=(0, -9, 5), head=24, jaw=30, arm=48, gun=25, claw=-38),
    Rig.FLYER: pose(frame=(0, -10, 24, 1, 0.75), head=26, jaw=30, arm=40, claw=-30),
    Rig.SHIP: pose(frame=(8, -8, 19), gun=20, head=10),
}

# How much of a pose's turn and stretch the frame, the body and the head take: a ship leans less than a soldier.
SUPPLENESS = {Rig.SOLDIER: 1, Rig.WALKER: 0.7, Rig.VEHICLE: 0.35, Rig.CRAWLER: 0.8, Rig.FLYER: 0.9, Rig.SHIP: 0.4}
