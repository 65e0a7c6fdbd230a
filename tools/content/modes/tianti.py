"""The ladder's table: a look for each bracket of ranks, and the rewards of the rank held at 21:00."""

from .. import table_file

# A bracket's computer troop is the battle 2000000 + its last rank; these battles are written by hand.
COMPUTER_BATTLE_BASE = 2000000
# The last rank of each reward bracket. The crew holds ranks 1 to 3,000, computer troops those beyond.
REWARD_BRACKETS = [10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 5000, 10000, 20000, 50000, 100000]
PLANET_PICTURES = 7  # publish/ui/tianti/planet_N.png, from the best brackets down.
BACKGROUNDS = [1022, 1007, 1006, 1004, 1002]

# Resource type to amount, for the rank held at 21:00: medals, gas and crystal.
MEDAL, GAS, CRYSTAL = "5", "1", "2"
SWEEP_CARD, BATTERY = "1005", "1020"


def reward(index):
    """The best bracket first; each pays about two thirds of the one before."""
    share = (2 / 3) ** index
    row = {"Resource": {MEDAL: max(10, int(round(1000 * share, -1))), GAS: max(2000, int(round(200000 * share, -3)))}}
    if index < 6:
        row["Resource"][CRYSTAL] = round(200 * share)
    row["Item"] = {SWEEP_CARD: max(1, round(20 * share))} if index < 9 else {BATTERY: 1}
    return row


def generate():
    battles = table_file.read("battle")["Battle"]
    brackets = sorted(int(key) - COMPUTER_BATTLE_BASE for key in battles
                      if key.isdigit() and COMPUTER_BATTLE_BASE < int(key) <= 2100000)
    resource = {}
    for index, key in enumerate(brackets):
        picture = min(index * PLANET_PICTURES // len(brackets), PLANET_PICTURES - 1) + 1
        background = BACKGROUNDS[index % len(BACKGROUNDS)]
        resource[str(key)] = {"IconPath": f"publish/ui/tianti/planet_{picture}.png", "FightBgMap": {"1": background}}
    rewards = {str(key): reward(index) for index, key in enumerate(REWARD_BRACKETS)}
    table_file.update("tianti", {"Resource": resource, "RangeReward": rewards,
                                 "ResetCost": {"ResetCountdown": {"Cost": 20}}})
