"""The limbs and fittings that several designs share."""

from kit.palette import INK, WHITE, alpha, darken
from kit.shapes import ngon
from recipes.units.figure import BEHIND, REAR, Figure, Motion, Rig
from recipes.units.materials import ALLOY, BONE, CRYSTAL, FLESH, GOLD, IRON, IVORY, MAW, RUBBER, SKIN

NECK = (2, 68)
SHOULDER = (-8, 61)
HAND = (12, 46)


class Soldier(Figure):
    """Legs, trunk, head and arms, about 100 high. The head's origin is the neck, and `hand()` gives the grip."""

    def __init__(self, attack, glow, size, armour, suit, trim, bulk=1, robe=None, flies=False):
        super().__init__(Rig.SOLDIER, attack, glow, size, waist=(0, 38), flies=flies)
        self._armour, self._suit, self._trim, self._bulk = armour, suit, trim, bulk
        self.face = (6, 73, 33)
        if robe:
            self._robe(robe)
        else:
            self._legs()
        self.body.at(0, 38, bulk ** 0.4).limb(suit, "0,2 1,24", 15 * bulk, 17 * bulk)
        self.body.blob(armour, f"{-12 * bulk},27 2,31 {13 * bulk},25 {13 * bulk},15 4,8! {-10 * bulk},12")
        self.body.box(trim, -9 * bulk, 0, 19 * bulk, 5).lamp(6 * bulk, 20, 2.2).at(0, 0)
        self.head = self.part(Motion.HEAD, *NECK).at(*NECK)
        self.arm = None

    def back(self, motion=Motion.PULSE, x=-8, y=62, **options):
        """A part worn behind the trunk."""
        return self.part(motion, x, y, depth=REAR, **options)

    def cape(self, color, hem):
        cape = self.back(Motion.SWAY).blob(color, "0,68! -16,62 -30,38 -44,16! -30,19 -24,9! -14,16 -4,12! 2,40")
        cape.stripe(darken(color), "-12,56 -19,36 -24,14", 1.4).stripe(hem, "-41,18 -30,21 -24,12 -14,18 -5,15", 1.6)

    def hand(self, motion):
        """The near arm, with its origin at the grip, for the weapon; `close_hand` then draws the arm over that."""
        self.arm = self.part(motion, *SHOULDER)
        return self.arm.at(*HAND)

    def close_hand(self, pauldron=1):
        bulk = self._bulk
        self.arm.at(0, 0).limb(self._suit, "-8,60 -6,47", 8 * bulk).limb(self._armour, "-5,47 7,46", 8 * bulk, 9 * bulk)
        self.arm.orb(self._suit, *HAND, 4.4 * bulk).at(SHOULDER[0] - 2, SHOULDER[1], bulk * pauldron)
        self.arm.blob(self._armour, "-10,-5! -8,5 1,8 8,3 9,-4! 0,-3")
        return self.arm.stripe(self._trim, "-8,-3 0,-1 7,-2", 1.8)

    def _legs(self):
        bulk = self._bulk
        thigh = self.foot(Motion.LEG, -4, 38, depth=BEHIND).limb(self._suit, "-4,37 -4,21", 11 * bulk, 8 * bulk)
        thigh.limb(self._armour, "-4,35 -4,28", 11 * bulk, 9 * bulk)
        shin = self.part(Motion.SHIN, -4, 21, on=thigh, depth=BEHIND)
        shin.limb(self._armour, "-5,18 -9,7", 8 * bulk, 10 * bulk).orb(self._trim, -2, 21, 4.4 * bulk)
        shin.at(-9, 0, bulk).plate(self._armour, "-6,0 -6,6 3,7 10,3 11,0")
        self.pair(thigh, 15 * bulk, 1)

    def _robe(self, color):
        robe = self.part(Motion.SWAY, 0, 42, depth=BEHIND)
        robe.blob(color, "-8,44! -14,26 -26,5! -12,6 -2,1! 8,5 18,3! 13,24 9,44!")
        robe.plate(self._armour, "1,42 9,42 13,14 7,6 2,14").neon("6,34 7,15", 1)
        robe.stripe(self._trim, "-23,7 -12,8 -2,4", 1.6)


def visored(head, color):
    """A round helmet with a wide visor."""
    head.blob(color, "-13,6 -11,21 2,27 14,20 16,6 10,-2 -6,-2").blob(RUBBER, "-1,17! 16,18! 17,7 12,4 1,7")
    head.energy("2,15! 16,16! 15,8 5,9").orb(IRON, -6, 9, 4.5)
    return head.box(ALLOY, 5, -2, 11, 6).seam("9,-1 9,3").seam("12,-1 12,3")


def masked(head, color):
    """A pointed helm with a slit for the eyes."""
    head.blob(color, "-11,6 -9,20 2,25 13,18 15,7 10,-4! -3,-1").plate(INK, "0,15 15,13 14,8 11,7 10,0 8,7 2,9")
    return head.energy("2,13.5! 14,12! 13,9.5! 5,10!")


def face(head, hair, iris, skin=SKIN):
    """A bare face under a fringe."""
    head.orb(hair, -1, 13, 14).blob(skin, "-6,12 2,21 13,17 14,7 8,-1 -1,1")
    for x, width in ((4, 2.5), (11.5, 1.7)):
        head.spot(WHITE, x, 9, width, 3).spot(iris, x + 0.4, 8.8, width * 0.75, 2.8).spot(INK, x + 0.5, 9, 0.8, 1.5)
        head.spot(WHITE, x + 1, 10.2, 0.7).stripe(INK, f"{x - width},11 {x},12.2 {x + width},11.4", 1)
    head.stripe("#b0485c", "6,3.4 8,2.2 9.8,3.4", 0.8).spot(alpha(FLESH, 0.4), 1, 4.6, 2.4, 1.3)
    return head.blob(hair, "-9,20 2,27 13,23 16,13! 10,17 7,14! 3,17 -2,12 -3,1! -9,8")


def gatling(gun, color, length):
    """Barrels from the origin to `length`."""
    for y in (-5, 1.5, -1.8):
        gun.box(IRON, 8, y, length - 8, 3.6)
    return gun.box(color, -10, -7, 24, 14).box(ALLOY, length - 8, -6.5, 4, 13).neon("-3,2 8,2")


def strider(figure, x, hip, color, joint, width, spread):
    """A pair of machine legs whose knees bend backward."""
    thigh = figure.foot(Motion.LEG, x, hip).at(x, 0, hip / 50)
    shin = figure.part(Motion.SHIN, *thigh.place(-11, 27), on=thigh).at(x, 0, hip / 50)
    thigh.limb(color, "0,48 -10,29", width * 1.35, width * 0.9).orb(joint, 0, 49, width * 0.45).lamp(0, 49, 1.8)
    shin.limb(IRON, "-11,27 -2,6", width * 0.5).limb(color, "-8,21 -3,9", width * 0.8, width)
    shin.orb(joint, -11, 27, width * 0.42).plate(joint, "-15,0 -10,7 5,8 15,3 17,0").seam("6,6 8,0")
    figure.pair(thigh, spread, 2)


def legs(figure, color, tip, hips, width, arch=10):
    """Jointed legs in pairs; each hip is (x, y, how far ahead its foot stands)."""
    for index, (x, y, reach) in enumerate(hips):
        knee_x, knee_y = x + reach * 0.7, y + arch
        leg = figure.foot(Motion.CLAW, x, y, phase=index * 0.5)
        leg.limb(tip, f"{x},{y} {knee_x},{knee_y}", width * 0.8, width * 0.6)
        leg.horn(color, f"{knee_x},{knee_y} {x + reach * 1.02},{knee_y * 0.55} {x + reach},0", width)
        figure.pair(leg, 9, 3)


def stumps(figure, color, hips, height, width):
    """The pillar legs of a heavy beast."""
    for index, x in enumerate(hips):
        leg = figure.foot(Motion.CLAW, x, height, phase=index * 0.5).at(x, 0)
        leg.limb(color, f"-3,{height * 0.5} 0,{width * 0.4}", width * 0.75, width * 0.85)
        leg.limb(color, f"1,{height} -3,{height * 0.55}", width * 1.25, width * 0.85)
        for toe in (-0.25, 0.05, 0.35):
            leg.horn(BONE, f"{toe * width},4 {toe * width + 3},3 {toe * width + 6},0", 4.5)
        figure.pair(leg, 13, 3)


def wheel(figure, x, radius, hub):
    tyre = figure.foot(Motion.WHEEL, x, radius, depth=BEHIND).at(x, radius, radius / 15)
    tyre.orb(RUBBER, 0, 0, 15).orb(hub, 0, 0, 9)
    for (ax, ay), (bx, by) in zip(ngon(0, 0, 4, 5), ngon(0, 0, 14, 5)):
        tyre.stripe(INK, f"{ax},{ay} {bx},{by}", 1.4)
    return tyre.lamp(0, 0, 2.6)


def jet(figure, x, y, size=1, color=None, turn=0):
    """An exhaust flame that streams back from the point."""
    flame = figure.part(Motion.JET, x, y, depth=BEHIND, phase=y / 17).at(x, y, size, turn)
    flame.energy("2,4! -7,4.5 -26,0! -7,-4.5 2,-4!", color)


def engine(figure, drawing, color, x, y, length, height, flame=None):
    drawing.box(IRON, x - 3, y - height * 0.4, 8, height * 0.8).box(color, x + 2, y - height / 2, length, height)
    drawing.seam(f"{x + 8},{y - height / 2} {x + 8},{y + height / 2}")
    jet(figure, x - 3, y, height / 11, flame)


def missile(drawing, x, y, length, tip):
    drawing.plate(IRON, f"{x - 2},{y + 4} {x + 6},{y} {x - 2},{y - 4}").limb(ALLOY, f"{x},{y} {x + length},{y}", 4.5)
    return drawing.horn(tip, f"{x + length},{y} {x + length + 7},{y}", 4.8)


def portholes(drawing, x, y, count, step=5):
    for index in range(count):
        drawing.neon(f"{x + index * step},{y} {x + index * step + 1.6},{y}", 1.2)
    return drawing


def gem(drawing, x, y, size, color=CRYSTAL):
    drawing.plate(color, f"{x},{y + size} {x + size * 0.5},{y} {x},{y - size} {x - size * 0.5},{y}")
    return drawing.energy(f"{x},{y + size * 0.7}! {x + size * 0.3},{y}! {x},{y - size * 0.7}! {x - size * 0.1},{y}!",
                          color)


def spines(drawing, roots, length, width, color=BONE):
    """Spikes that sweep up and back from each (x, y)."""
    for x, y in roots:
        drawing.horn(color, f"{x},{y} {x - length * 0.15},{y + length * 0.55} {x - length * 0.55},{y + length}", width)
    return drawing


def snout(figure, x, y, scale, color, crest):
    """A beast's head with a jaw that opens; gives the head, with its origin at the neck."""
    jaw_at = (x + 2 * scale, y - 3 * scale)
    head = figure.part(Motion.HEAD, x, y).at(x, y, scale)
    jaw = figure.part(Motion.JAW, *jaw_at, on=head, depth=BEHIND).at(x, y, scale)
    jaw.blob(MAW, "0,2! 20,0! 19,-8! 2,-8!")
    for tooth in (11, 16, 21):
        jaw.horn(BONE, f"{tooth},-9 {tooth + 1},-3.5", 3)
    jaw.blob(color, "-2,-3! 10,-8 24,-8! 15,-13 2,-11")
    for tooth in (13, 18, 23):
        head.horn(BONE, f"{tooth},0 {tooth + 0.5},-6.5", 3.2)
    head.blob(color, "-6,0 -3,10 10,11 22,5 27,-2! 14,-2 2,-6").blob(crest, "-13,15! 3,15 16,10 23,4! 9,8 -4,6")
    head.energy("7,6! 12,5.5 17,2! 10,2")
    figure.fires(head, 25, -4)
    return head


def feathers(wing, x, y, length, turns, color=IVORY):
    for index, turn in enumerate(turns):
        wing.at(x, y, length / 50 * (1 - index * 0.1), turn).blob(color, "0,0! 24,6 50,0! 26,-5").neon("24,0 42,0", 0.9)
    return wing


def nimbus(figure, x, y, radius):
    """A slowly turning ring of rays."""
    ring = figure.part(Motion.SPIN, x, y, depth=REAR).halo(x, y, radius, radius, 1.2)
    for turn in range(0, 360, 60):
        ring.at(x, y, radius / 20, turn).plate(GOLD, "16,0 20,3 29,0 20,-3")
