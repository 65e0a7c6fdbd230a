"""Makes the campaign: its nebulae and planets, their maps, and a battle for each planet and track.

The planets are those of the Ace rewards, and difficulty.py says how hard they are. The chapters, the story's
lines, the teams in `teams.HAND_MADE` and every battle outside the campaign are written by hand and stay as they are.
"""

from .. import table_file
from ..roster import cast, drops
from . import maps, names, planets, teams

TRACKS = ["Normal", "Ace"]  # A battle's id is its planet's, followed by the place of its track here.
NEBULA_TRACKS = {"Normal": {"Energy": 6, "Reward": 5}, "Ace": {"Energy": 12, "Reward": 10}}
LANDSCAPES = {"ruin": 1001, "desert": 1002, "ice": 1003, "lava": 1004, "dark": 1005, "crystal": 1006, "forest": 1007,
              "ocean": 1008, "storm": 1009, "colony": 1023}
STRONGHOLDS = {cast.RURADU: 1021, cast.VIRA: 1022, cast.RORAVED: 1023}

# The Normal rewards of nebula 1101 are not numbered by planet, and there are only four.
NORMAL_REWARD_EXCEPTIONS = {110100 + n: f"normal_11_1.{70500 + n}" for n in range(1, 5)} | {
    planet: f"ace_11_1.{planet}" for planet in (110105, 110106)}


def nebula_sheet():
    return {
        nebula: {
            "ChapterId": nebula // 100,
            "Name": name,
            "JsonPath": f"publish/ui_paotu_{stem}.json",
            "UIName": f"map.btn_{stem}",
            **NEBULA_TRACKS,
            "NPCEXPCo": 8 + 4 * place,
            "TeamEXPCo": 1,
        }
        for place, (nebula, (name, stem)) in enumerate(names.NEBULAE.items())
    }


def battle_id(planet, track):
    return planet.id * 10 + TRACKS.index(track)


def planet_row(planet, name, hint):
    tracks = {track: {"BattleId": battle_id(planet, track),
                      "Reward": f"{drops.reward_family(track, planet.nebula)}.{planet.id}"} for track in TRACKS}
    tracks["Normal"] |= {"Reward": NORMAL_REWARD_EXCEPTIONS.get(planet.id, tracks["Normal"]["Reward"]), "Hint": hint}
    return {
        "Nebular": planet.nebula,
        "Name": name,
        "UIName": f"galaxy_panel.btn_fight_{planet.number}",
        **({"ArmatureName": "paotu_guard"} if planet.ends_nebula else {"LineTo": [planet.id + 1]}),
        **tracks,
    }


def battle_row(planet_name, stages):
    """A battle is fought in the planet's landscape; the last of several stages, at its holder's stronghold."""
    backgrounds = [LANDSCAPES[names.world_of(planet_name)]] * len(stages)
    if len(stages) > 1:
        backgrounds[-1] = STRONGHOLDS[teams.race_of(list(stages.values())[-1])]
    return {"FightBg": backgrounds, "FightCount": len(stages), "NPCTeam": list(stages)}


def stage_teams(planet):
    """Track to {team name: team}, in stage order. The last stage's team, which the planet shows, has the plain name."""
    normal_name, ace_name = (f"pt_{battle_id(planet, track)}" for track in TRACKS)
    normal = [teams.read(normal_name)] if normal_name in teams.HAND_MADE else teams.normal_teams(planet)
    ace = [teams.read(ace_name)] if ace_name in teams.HAND_MADE else [teams.ace_team(planet, team) for team in normal]

    def named(name, stages):
        return {name if stage == len(stages) else f"{name}_{stage}": team for stage, team in enumerate(stages, 1)}

    return {"Normal": named(normal_name, normal), "Ace": named(ace_name, ace)}


def portrait_sheet():
    return {role.id: {"IconPath": f"publish/icons/photo/{role.id}.png"} for role in cast.ROLES}


def generate():
    battles = table_file.read("battle")["Battle"]
    gazetteer = names.Gazetteer()
    planet_sheet = {}
    all_teams = {}
    made_battles = []
    chapters = table_file.read("fight_nebular")["Chapter"]
    for chapter in chapters:
        for planet in planets.planets_of(int(chapter)):
            stages = stage_teams(planet)
            planet_sheet[planet.id] = planet_row(planet, *gazetteer.describe(planet, list(stages["Normal"].values())))
            for track, fought in stages.items():
                all_teams |= fought
                battles[str(battle_id(planet, track))] = battle_row(planet_sheet[planet.id]["Name"], fought)
                made_battles.append(battle_id(planet, track))

    for name, team in all_teams.items():
        if name not in teams.HAND_MADE:
            teams.write(name, team)
    # A battle that has lost a stage leaves that stage's team behind.
    for path in teams.FOLDER.glob("pt_*_*.json"):
        if path.stem not in all_teams:
            path.unlink()
    table_file.update("battle", {"Battle": battles}, rows_of={"Battle": made_battles})
    table_file.update("fight_nebular", {"Nebular": nebula_sheet(), "Planet": planet_sheet})
    table_file.update("nebular_conversation", {"IconPath": portrait_sheet()})
    maps.write(chapters, nebula_sheet(), planet_sheet)
