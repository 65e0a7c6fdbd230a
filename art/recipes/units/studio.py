"""Makes a design into the armature and the portraits that the role table names."""

from kit.armature import Armature
from kit.palette import lighten
from recipes.units import lights
from recipes.units.acting import Actor
from recipes.units.figure import Rig
from recipes.units.portrait import portrait
from recipes.units.timing import EVERYDAY, TIMED_BY_HAND, Timing, skill_timing

DENSITY = 1.5  # Pixels of picture to a unit of the screen, so that a model shown large stays sharp.
FAR_SIDE_TINT = "#9e9eb8"
HERO = 1


def publish(out, *designs):
    """A design is a function that gives a Figure, and is named as the roles' ArmatureKey."""
    roles = _roles(out)
    skills = out.table("skill")["Skill"]
    for design in designs:
        name, figure = design.__name__, design()
        wearers = [role for role in roles if role["ArmatureKey"] == name]
        zoom = figure.size * DENSITY
        pictures = {part.drawing: part.drawing.picture(part.pivot, zoom)
                    for part in figure.parts if part.drawing.extent and not part.original}
        armature = _assemble(name, figure, pictures, zoom)
        _animate(Actor(figure, armature, zoom), name, figure, wearers, skills)
        out.armature(f"armature/{name}/{name}.ExportJson", armature)

        # A summon that has an armature of its own still shows the portrait of its summoner.
        for path in _own_portraits(roles, name):
            out.picture(path, portrait(figure, pictures, wearers[0]["CharRace"], wearers[0]["CharType"] == HERO))


def _roles(out):
    rows = out.table("role")["Role"]

    def resolved(row):
        return resolved(rows[str(row["Like"])]) | row if "Like" in row else row
    return [resolved(row) for row in rows.values()]


def _own_portraits(roles, name):
    sitters = {role[column]: role["ArmatureKey"] for role in reversed(roles) for column in ("IconPath", "ThumbnailPath")}
    return [path for path, sitter in sitters.items() if sitter == name]


def _assemble(name, figure, pictures, zoom):
    left, bottom, right, top = figure.bounds()
    lift = -bottom if figure.flies else 0
    span = zoom / lights.SPAN

    def offset(point, origin=(0, 0)):
        return round((point[0] - origin[0]) * zoom, 2), round((point[1] - origin[1]) * zoom, 2)

    def flare(bone, parent, at, width, z):
        armature.bone(bone, lights.path(bone), parent=parent, at=at, scale=round(width * span, 3), z=z, opacity=0,
                      additive=True, color=lighten(figure.glow, 0.3))

    armature = Armature(name)
    armature.bone("root", at=(0, round(lift * figure.size, 2)), scale=round(1 / DENSITY, 4))
    if not figure.flies:
        width = 75 if figure.rig is Rig.SOLDIER else (right - left) * 0.95
        armature.bone("shadow", lights.path("shadow"), parent="root", at=offset((0, 2)), scale=round(width * span, 3),
                      z=-4)
    for part in figure.parts:
        images = [pictures[part.drawing]] if part.drawing in pictures else []
        parent = part.parent.name if part.parent else "root"
        at = offset(part.pivot, (part.parent or part).pivot)
        armature.bone(part.name, *images, parent=parent, at=at, z=part.depth,
                      **({"color": FAR_SIDE_TINT} if part.original else {}))

    # The battle fires from "attack" whether it is drawn or not, so that bone never moves; the flash follows the weapon.
    weapon, muzzle = figure.muzzle
    middle = (bottom + top) / 2
    armature.bone("attack", parent="root", at=offset(muzzle))
    armature.bone("hp", parent="root", at=offset((0, top + 3)))
    flare("flash", weapon.name, offset(muzzle, weapon.pivot), 58, 1)
    flare("slash", "frame", offset((right * 0.6, middle)), 105, 1)
    flare("aura", "frame", offset((0, middle)), max(right - left, top - bottom) * 1.2, -3)
    flare("ring", "root", offset((0, middle if figure.flies else 2)), (right - left) * 1.1, -3)
    return armature


def _animate(actor, name, figure, wearers, skills):
    by_hand = TIMED_BY_HAND.get(name, {})
    timings = EVERYDAY | ({"run": Timing(24)} if figure.rig is Rig.WALKER else {}) | by_hand
    for animation in EVERYDAY:
        getattr(actor, animation)(timings[animation])

    # Where several skills share an animation, the first role's decides.
    casts = {number: skill for role in reversed(wearers) for skill, number in role["SkillArmature"].items()}
    for number, skill in sorted(casts.items()):
        animation = f"skill_{number}"
        actor.skill(animation, by_hand.get(animation) or skill_timing(int(skill), skills[skill]), skills[skill])
