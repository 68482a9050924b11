#!/usr/bin/env python3
"""Writes content/jobs.json, the cargo jobs of all nine countries.

The game reads only the JSON; this script is how it was authored, and running it again gives the same
file byte for byte. Edit the tables below and run `python3 tools/make_jobs.py`.

Rules of the catalogue:
- every country sends jobs to every other country, so routes of every length occur;
- every one of the 128 cargos is carried somewhere, each from countries where it makes sense;
- job 0 of each country (the one open from the start) is a short, plain delivery to the nearest
  neighbour;
- rewards grow with the route length and with the kind of cargo (hazardous, oversize and high-value
  loads pay more).
"""

import json
import pathlib
import random

# Record order, with the job count of each country.
COUNTRIES = [
    ("Pakistan", 41), ("India", 66), ("China", 38), ("Russia", 36), ("Turkey", 39),
    ("Iran", 25), ("SaudiArabia", 26), ("Europe", 65), ("Egypt", 26),
]
SHOWN = {
    "Pakistan": "PAKISTAN", "India": "INDIA", "China": "CHINA", "Russia": "RUSSIA", "Turkey": "TURKEY",
    "Iran": "IRAN", "SaudiArabia": "SAUDI ARABIA", "Europe": "EUROPE", "Egypt": "EGYPT",
}
CODES = {
    "PK": "Pakistan", "IN": "India", "CN": "China", "RU": "Russia", "TR": "Turkey",
    "IR": "Iran", "SA": "SaudiArabia", "EU": "Europe", "EG": "Egypt",
}

# Road distances, per direction, exactly as the game's distance table shows them.
ORDER = ["Pakistan", "India", "China", "Russia", "Turkey", "Iran", "SaudiArabia", "Europe", "Egypt"]
DISTANCE_ROWS = {
    "Pakistan": [None, "789.4", "5093.1", "5660.6", "5109.5", "2666.4", "3984.4", "6201", "5048.7"],
    "India": ["789.4", None, "5324.6", "6485.6", "5638", "3194.9", "4513.7", "6729.5", "5577"],
    "China": ["5093.1", "5324.6", None, "8200.1", "9175.8", "6732.7", "8425.4", "10021.6", "9115"],
    "Russia": ["5660.6", "6485.6", "8200", None, "2738.6", "4061", "5627", "3414.6", "5192.5"],
    "Turkey": ["5109.5", "5638", "9175.8", "2738.6", None, "2442.8", "3078.6", "1093.7", "2245"],
    "Iran": ["2666.4", "3194.8", "6732.7", "4061", "2442.8", None, "1773", "3335.7", "2392.5"],
    "SaudiArabia": ["3984.4", "4513.8", "8425.4", "5627", "3078.6", "1773", None, "4169.4", "1985.6"],
    "Europe": ["6201", "6729.5", "10021.6", "3414.6", "1093.7", "3533.6", "4169.4", None, "3335.8"],
    "Egypt": ["5048.7", "5577", "9115", "5192.5", "2245", "2392.5", "1985.6", "3335.8", None],
}

# How much a kind of cargo pays on top of the route.
KIND_FACTOR = {
    "bulk": 0.9, "general": 1.0, "food": 1.1, "livestock": 1.15,
    "valuable": 1.3, "oversize": 1.4, "hazardous": 1.5,
}

# Cargo member name (value order), the name on the job button, its kind, the countries it leaves from.
CARGOS = [
    ("AyrshireCow", "AYRSHIRE COWS", "livestock", "EU RU"),
    ("BactrianCamel", "BACTRIAN CAMELS", "livestock", "CN IR PK"),
    ("DromedaryCamel", "DROMEDARY CAMELS", "livestock", "SA EG PK"),
    ("F2DromedaryCamel", "F2 DROMEDARY CAMELS", "livestock", "SA EG IR"),
    ("HolsteinCow", "HOLSTEIN COWS", "livestock", "EU IN TR"),
    ("Horse", "HORSES", "livestock", "SA EU RU TR"),
    ("Sheep", "SHEEP", "livestock", "PK IR TR EG"),
    ("VorderwaldCow", "VORDERWALD COWS", "livestock", "EU"),
    ("Acetylene", "ACETYLENE", "hazardous", "IN TR EU"),
    ("Arsenic", "ARSENIC", "hazardous", "CN IN"),
    ("Chlorine", "CHLORINE", "hazardous", "PK RU"),
    ("Cyanide", "CYANIDE", "hazardous", "CN EU"),
    ("MercuricAcid", "MERCURIC ACID", "hazardous", "CN EU"),
    ("MotorOil", "MOTOR OIL", "general", "PK SA TR"),
    ("Neon", "NEON", "hazardous", "CN EU"),
    ("Nitrogen", "NITROGEN", "hazardous", "RU CN"),
    ("Sodium", "SODIUM", "hazardous", "IN IR"),
    ("SulfuricAcid", "SULFURIC ACID", "hazardous", "PK IR TR"),
    ("WhitePhosphorus", "WHITE PHOSPHORUS", "hazardous", "CN EU"),
    ("CarTransporter1", "FAMILY CARS", "valuable", "IN TR CN"),
    ("CarTransporter2", "LUXURY CARS", "valuable", "EU SA"),
    ("Cement", "CEMENT", "bulk", "PK EG CN TR IR"),
    ("PlasticGranules", "PLASTIC GRANULES", "bulk", "SA CN IN IR"),
    ("Barley", "BARLEY", "bulk", "RU EU TR"),
    ("GraniteCubes", "GRANITE CUBES", "bulk", "TR EG IR"),
    ("Rye", "RYE", "bulk", "RU EU"),
    ("Stone", "STONE", "bulk", "EG PK IR"),
    ("StoneDust", "STONE DUST", "bulk", "EG PK"),
    ("AirMails", "AIR MAIL", "general", "EU IN"),
    ("Almond", "ALMONDS", "food", "IR TR PK"),
    ("Beef", "BEEF", "food", "EU RU PK"),
    ("Beverages", "BEVERAGES", "general", "TR EU SA EG"),
    ("BotledWater", "BOTTLED WATER", "general", "TR SA EG"),
    ("Carrots", "CARROTS", "food", "RU TR EG"),
    ("ChewingGums", "CHEWING GUM", "general", "CN IN"),
    ("ChickenMeat", "CHICKEN MEAT", "food", "IN PK EU"),
    ("ChimneySystems", "CHIMNEY SYSTEMS", "general", "EU CN"),
    ("Chocolate", "CHOCOLATE", "food", "EU TR"),
    ("Clothes", "CLOTHES", "general", "PK IN CN TR EG"),
    ("CoconutOil", "COCONUT OIL", "food", "IN"),
    ("ComputerProcessors", "COMPUTER PROCESSORS", "valuable", "CN EU"),
    ("CopperRoofGutters", "COPPER ROOF GUTTERS", "general", "EU CN"),
    ("Dryermachine", "DRYER MACHINES", "general", "TR CN EU"),
    ("DryMilk", "DRY MILK", "food", "EU IN SA"),
    ("Electronics", "ELECTRONICS", "valuable", "CN IN TR"),
    ("Fertilizer", "FERTILIZER", "general", "RU PK EG"),
    ("Flour", "FLOUR", "food", "PK TR EG"),
    ("Flowers", "FLOWERS", "food", "EU IN IR"),
    ("FreshFish", "FRESH FISH", "food", "RU TR EG PK"),
    ("Furniture", "FURNITURE", "general", "TR CN EU"),
    ("Grapes", "GRAPES", "food", "TR IR EU"),
    ("Honey", "HONEY", "food", "TR RU PK"),
    ("IceCream", "ICE CREAM", "food", "EU RU TR"),
    ("Juices", "JUICES", "food", "EG SA IN"),
    ("Ketchup", "KETCHUP", "food", "EU IN"),
    ("MedicalEquipement", "MEDICAL EQUIPMENT", "valuable", "EU CN"),
    ("MedicalVaccines", "MEDICAL VACCINES", "valuable", "IN EU"),
    ("MotorCycleTyres", "MOTORCYCLE TYRES", "general", "IN CN PK"),
    ("OfficePapers", "OFFICE PAPERS", "general", "RU EU CN"),
    ("OliveOils", "OLIVE OIL", "food", "TR EU EG"),
    ("Onions", "ONIONS", "food", "PK IN EG"),
    ("PeanutButter", "PEANUT BUTTER", "food", "EU CN"),
    ("Potatoes", "POTATOES", "food", "PK RU EG"),
    ("Salt", "SALT", "bulk", "PK EG"),
    ("Spices", "SPICES", "food", "IN PK IR"),
    ("Sugar", "SUGAR", "food", "PK IN EG"),
    ("AppleContainer", "APPLES", "food", "TR CN IR"),
    ("BigTireHigh", "GIANT TIRES", "oversize", "CN EU"),
    ("BrakeFuildsContainer", "BRAKE FLUID", "hazardous", "SA EU"),
    ("CarbonatedBlackCarbonContainer", "CARBON BLACK", "hazardous", "SA IR RU"),
    ("DryWall", "DRYWALL", "general", "TR EU CN"),
    ("GlulamWood", "GLULAM TIMBER", "general", "EU RU"),
    ("HighVoltageCableReel", "HIGH VOLTAGE CABLE", "oversize", "CN TR EU"),
    ("LargePipes", "LARGE PIPES", "oversize", "SA RU CN"),
    ("Plywood", "PLYWOOD", "general", "RU CN EU"),
    ("ReinforcingBars", "REINFORCING BARS", "general", "TR PK CN"),
    ("SmallCableReels", "CABLE REELS", "general", "CN IN"),
    ("ConcreteBeams", "CONCRETE BEAMS", "oversize", "SA EG RU"),
    ("Gabion1", "GABION BASKETS", "general", "EG CN"),
    ("Gabion2", "GABION CAGES", "general", "CN IR"),
    ("Gabion3", "GABION STONES", "general", "EG SA"),
    ("Gabion4", "GABION WALLS", "general", "EU TR"),
    ("Gabion5", "GABION BLOCKS", "general", "CN PK"),
    ("Gabion6", "GABION MESH", "general", "EU EG"),
    ("GalvanizedPlumbingPipes", "PLUMBING PIPES", "general", "CN TR"),
    ("HeavyWoodBeams", "HEAVY WOOD BEAMS", "oversize", "RU EU"),
    ("IronPipes", "IRON PIPES", "general", "PK RU CN"),
    ("ParallelStrandLumberWoodBeams", "LUMBER BEAMS", "general", "RU EU"),
    ("TimberLogs", "TIMBER LOGS", "oversize", "RU EU"),
    ("Bricks", "BRICKS", "bulk", "PK IN EG"),
    ("ConcreteBricks", "CONCRETE BRICKS", "bulk", "TR EG SA"),
    ("CornFlowerSeeds", "CORNFLOWER SEEDS", "general", "EU IN"),
    ("Explosives", "EXPLOSIVES", "hazardous", "RU TR SA"),
    ("Rice", "RICE", "food", "PK IN CN EG"),
    ("StrawBale1", "STRAW BALES", "bulk", "EU PK"),
    ("StrawBale2", "HAY BALES", "bulk", "RU TR"),
    ("Wheat", "WHEAT", "bulk", "PK RU IN"),
    ("DieselGenerator", "DIESEL GENERATOR", "oversize", "IN SA CN"),
    ("Helicopter", "HELICOPTER", "oversize", "EU RU"),
    ("ReservoirTank", "RESERVOIR TANK", "oversize", "SA IR EG"),
    ("MedicalScanners", "MEDICAL SCANNERS", "valuable", "EU CN"),
    ("MilitaryTank", "MILITARY TANK", "oversize", "RU PK"),
    ("CableReel", "CABLE REEL", "oversize", "CN IN"),
    ("FactoryMachine", "FACTORY MACHINE", "oversize", "CN EU IN"),
    ("BigMotor", "BIG MOTOR", "oversize", "TR EU"),
    ("ForkLift", "FORKLIFTS", "oversize", "CN EU SA"),
    ("Generator", "GENERATOR", "oversize", "IN EU"),
    ("HugeTires", "HUGE TIRES", "oversize", "CN RU"),
    ("Lead", "LEAD", "general", "IN CN IR"),
    ("LowBedTrailers", "LOW BED TRAILERS", "oversize", "TR EU"),
    ("Tractor", "TRACTORS", "oversize", "PK IN TR"),
    ("Train", "TRAIN CARRIAGE", "oversize", "CN IN RU"),
    ("Coal", "COAL", "bulk", "RU IN PK CN"),
    ("Gravel", "GRAVEL", "bulk", "EG SA IR"),
    ("Scrap", "SCRAP METAL", "bulk", "RU IN TR"),
    ("Soil", "SOIL", "bulk", "EG SA EU"),
    ("CarbonatedWater", "SODA WATER", "general", "TR SA EU"),
    ("Cng", "CNG", "hazardous", "PK IR EG"),
    ("Milk", "MILK", "food", "IN PK EU RU"),
    ("Acid", "ACID", "hazardous", "SA IR CN"),
    ("HotChemicals", "HOT CHEMICALS", "hazardous", "SA EU IN"),
    ("Kerosene", "KEROSENE", "hazardous", "IR PK SA RU"),
    ("Lpg", "LPG", "hazardous", "SA IR RU EG"),
    ("PotassiumHydroxide", "POTASSIUM HYDROXIDE", "hazardous", "IN CN IR"),
    ("Diesel", "DIESEL", "hazardous", "RU SA IR"),
    ("Hydrogen", "HYDROGEN", "hazardous", "EU CN SA"),
    ("Petrol", "PETROL", "hazardous", "SA IR RU EG PK"),
    ("JungleWoodLogs", "JUNGLE WOOD LOGS", "oversize", "IN CN"),
]

SEED = 4127
SLOTS = [f"G{group}S{slot}" for group in (1, 2) for slot in range(1, 7)]


def distance_text(origin, destination):
    return DISTANCE_ROWS[origin][ORDER.index(destination)] + " KM"


def kilometres(origin, destination):
    return float(DISTANCE_ROWS[origin][ORDER.index(destination)])


def cargo_table():
    table = {}
    for name, shown, kind, codes in CARGOS:
        table[name] = {"shown": shown, "kind": kind, "from": [CODES[c] for c in codes.split()]}
    assert len(table) == 128, "every cargo member is listed once"
    return table


def spread_cargos(table):
    """Gives each cargo one country that must carry it, filling the countries evenly."""
    capacity = dict(COUNTRIES)
    must = {country: [] for country, _ in COUNTRIES}
    for name in sorted(table, key=lambda n: (len(table[n]["from"]), n)):
        origin = min(table[name]["from"], key=lambda c: (len(must[c]) / capacity[c], c))
        must[origin].append(name)
    return must


def country_cargos(country, count, table, must, rng):
    """The cargo of each job of a country: its own share first, then the rest of its local goods."""
    pool = [name for name in table if country in table[name]["from"]]
    chosen = list(must[country])
    assert len(chosen) <= count, f"{country} cannot carry all cargos given to it"
    used = {name: chosen.count(name) for name in pool}
    while len(chosen) < count:
        least = min(used.values())
        name = rng.choice(sorted(n for n in pool if used[n] == least))
        used[name] += 1
        chosen.append(name)
    rng.shuffle(chosen)
    return chosen


def country_destinations(country, count, rng):
    """Every other country the same number of times, the remainder to a few drawn at random."""
    others = [c for c in ORDER if c != country]
    destinations = others * (count // len(others)) + rng.sample(others, count % len(others))
    rng.shuffle(destinations)
    return destinations


def open_first_job(country, cargos, destinations, table):
    """Job 0 is open from the start: make it a short, plain delivery."""
    nearest = min((c for c in ORDER if c != country), key=lambda c: kilometres(country, c))
    destinations.insert(0, destinations.pop(destinations.index(nearest)))
    plain = next(i for i, name in enumerate(cargos) if table[name]["kind"] in ("general", "food"))
    cargos.insert(0, cargos.pop(plain))


def reward(origin, destination, kind, index):
    base = 150 + kilometres(origin, destination) * 0.28
    variation = 1 + ((index * 7) % 5 - 2) * 0.02
    return int(round(base * KIND_FACTOR[kind] * variation / 10.0)) * 10


def make_job(country, index, cargo, destination, delivery, table):
    return {
        "reward": reward(country, destination, table[cargo]["kind"], index),
        "from": country,
        "to": destination,
        "finalPoint": f"{destination}FinalPoint{delivery}",
        "cargo": cargo,
        "slot": SLOTS[index % len(SLOTS)],
        "title": f"{table[cargo]['shown']} TO {SHOWN[destination]}",
        "fromText": SHOWN[country],
        "toText": SHOWN[destination],
        "distanceText": distance_text(country, destination),
    }


def country_jobs(country, count, table, must, rng):
    cargos = country_cargos(country, count, table, must, rng)
    destinations = country_destinations(country, count, rng)
    open_first_job(country, cargos, destinations, table)
    deliveries = {}
    jobs = []
    for index, (cargo, destination) in enumerate(zip(cargos, destinations)):
        deliveries[destination] = deliveries.get(destination, 0) + 1
        delivery = 1 if deliveries[destination] % 2 == 1 else 2  # alternate the two delivery points
        jobs.append(make_job(country, index, cargo, destination, delivery, table))
    return jobs


def write(jobs, path):
    lines = ["{"]
    for c, (country, _) in enumerate(COUNTRIES):
        lines.append(f'  "{country}": [')
        for i, job in enumerate(jobs[country]):
            comma = "," if i + 1 < len(jobs[country]) else ""
            lines.append("    " + json.dumps(job, ensure_ascii=False) + comma)
        lines.append("  ]" + ("," if c + 1 < len(COUNTRIES) else ""))
    lines.append("}")
    path.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    rng = random.Random(SEED)
    table = cargo_table()
    must = spread_cargos(table)
    jobs = {country: country_jobs(country, count, table, must, rng) for country, count in COUNTRIES}
    used = {job["cargo"] for country in jobs.values() for job in country}
    assert used == set(table), f"cargos never carried: {sorted(set(table) - used)}"
    write(jobs, pathlib.Path(__file__).resolve().parent.parent / "content" / "jobs.json")


if __name__ == "__main__":
    main()
