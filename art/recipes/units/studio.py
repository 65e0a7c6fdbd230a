"""Makes a design into the armature, the sounds and the portraits of the roles that wear it."""

from kit.armature import Armature
from kit.palette import lighten
from recipes.units import lights, voices
from recipes.units.acting import Actor
from recipes.units.figure import BACKDROP, FLOOR, Rig
from recipes.units.portrait import card, portrait
from recipes.units.timing import EVERYDAY, TIMED_BY_HAND, WALKER_RUN, skill_timing

DENSITY = 1.5  # Pixels of picture to a unit of the screen, so that a model shown large stays sharp.
FAR_SIDE_TINT = "#9e9eb8"
HERO = 1


def publish(out, *designs, second_look_of=None):
    """A design is a function that gives a Figure. It is named as the roles' ArmatureKey, unless a buff puts it on."""
    roles = _roles(out)
    collectable = {type_id: row for type_id, row in out.table("role")["Role"].items() if "Like" not in row}
    skills = out.table("skill")["Skill"]
    for design in designs:
        name, figure = design.__name__, design()
        wearers = [role for role in roles if role["ArmatureKey"] == (second_look_of or name)]
        if not wearers:
            raise ValueError(f"no role has the ArmatureKey {name}")
        race, is_hero = wearers[0]["CharRace"], wearers[0]["CharType"] == HERO
        # Where several skills share an animation, the first role's decides.
        casts = {f"skill_{number}": (int(skill), skills[skill])
                 for role in reversed(wearers) for skill, number in role["SkillArmature"].items()}

        model = Model(name, figure, is_hero)
        model.animate(casts)
        out.armature("armature", model.armature)
        for path in _own_portraits(roles, name):
            out.picture(path, portrait(figure, model.pictures, race, is_hero))
        for type_id, row in collectable.items():
            if row["ArmatureKey"] == name:
                picture = card(figure, model.pictures, race, is_hero, *row["InitCapacity"][:2])
                out.picture(f"publish/icons/image/{type_id}.png", picture)
        if name not in voices.VOICED_BY_HAND:
            for animation, (_, skill) in casts.items():
                out.sound(f"sound/armature/{name}/{name}_{animation}_sound_1.mp3", voices.of(figure, race, skill))


def _roles(out):
    rows = out.table("role")["Role"]

    def resolved(row):
        return resolved(rows[str(row["Like"])]) | row if "Like" in row else row
    return [resolved(row) for row in rows.values()]


def _own_portraits(roles, name):
    """A portrait shows the first role that names it: a summon borrows its summoner's."""
    sitters = {role[column]: role for role in reversed(roles) for column in ("IconPath", "ThumbnailPath")}
    return [path for path, sitter in sitters.items() if sitter["ArmatureKey"] == name]


class Model:
    """The armature of a figure. Below its root bone, distances are pixels of its pictures."""

    def __init__(self, name, figure, is_hero):
        self._figure, self._zoom = figure, figure.size * DENSITY
        self.pictures = {part.drawing: part.drawing.picture(part.pivot, self._zoom)
                         for part in figure.parts if part.drawing.extent and not part.original}
        self.armature = Armature(name)

        _, bottom, _, top = figure.bounds()
        # A flyer's origin is its lowest point, so that it comes to rest on the ground when it falls.
        lift = -bottom * figure.size if figure.flies else 0
        self.armature.bone("root", at=(0, round(lift, 2)), scale=round(1 / DENSITY, 4))
        for part in figure.parts:
            self._add_part(part)
        self._add_lights(is_hero)
        # The battle fires from "attack", so it stays put whatever the pose: redrawing a clip changes no battle.
        self.armature.bone("attack", parent="root", at=self._pixels(figure.muzzle[1]))
        self.armature.bone("hp", parent="root", at=self._pixels((0, top + 3)))

    def animate(self, casts):
        """`casts` is {animation: (skill id, skill row)}."""
        actor = Actor(self._figure, self.armature, self._zoom)
        gait = {"run": WALKER_RUN} if self._figure.rig is Rig.WALKER else {}
        timings = EVERYDAY | gait | TIMED_BY_HAND.get(self.armature.name, {})
        for animation in EVERYDAY:
            getattr(actor, animation)(timings[animation])
        for animation, (skill_id, skill) in sorted(casts.items()):
            actor.skill(animation, timings.get(animation) or skill_timing(skill_id, skill), skill)

    def _add_part(self, part):
        images = [self.pictures[part.drawing]] if part.drawing in self.pictures else []
        tint = {"color": FAR_SIDE_TINT} if part.original else {}
        self.armature.bone(part.name, *images, parent=part.parent.name if part.parent else "root", z=part.depth,
                           at=self._pixels(part.pivot, (part.parent or part).pivot), **tint)

    def _add_lights(self, is_hero):
        figure = self._figure
        left, bottom, right, top = figure.bounds()
        middle = (bottom + top) / 2
        footing = 80 if figure.rig is Rig.SOLDIER else (right - left) * 0.9
        weapon, muzzle = figure.muzzle

        def light(bone, parent, at, width, z, picture=None, **look):
            look = {"opacity": 0, "additive": True, "color": lighten(figure.glow, 0.3)} | look
            self.armature.bone(bone, lights.path(picture or bone), parent=parent, at=at, z=z,
                               scale=round(width * self._zoom / lights.SPAN, 3), **look)

        if not figure.flies:
            light("shadow", "root", self._pixels((0, 2)), footing, FLOOR, opacity=1, additive=False, color="#ffffff")
        else:
            # Where a battle hangs the mark of the unit's side; it has no picture of its own.
            self.armature.bone("side", parent="root", at=self._pixels((0, bottom)), z=FLOOR,
                               scale=round((right - left) * 0.8 * self._zoom / lights.SPAN, 3))
        # A glory lets the player find the heroes in a crowd.
        glory = 0.45 if is_hero else 0
        if figure.flies:
            light("glory", "frame", self._pixels((0, middle)), top - bottom, FLOOR, "aura", opacity=glory)
        else:
            light("glory", "root", self._pixels((0, 2)), footing, FLOOR, "ring", opacity=glory)
        light("ring", "root", self._pixels((0, middle if figure.flies else 2)), footing * 1.2, BACKDROP)
        light("aura", "frame", self._pixels((0, middle)), max(right - left, top - bottom) * 1.2, BACKDROP)
        light("slash", "frame", self._pixels((right * 0.6, middle)), 105, 1)
        light("flash", weapon.name, self._pixels(muzzle, weapon.pivot), 58, 1)

    def _pixels(self, point, origin=(0, 0)):
        return round((point[0] - origin[0]) * self._zoom, 2), round((point[1] - origin[1]) * self._zoom, 2)
