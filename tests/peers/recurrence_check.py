"""Checks imported recurrence against python3-dateutil: recurrence_check.py KZHOST [RULES [SEED]]

Each generated rule must be listed on exactly dateutil's dates, or else come in as one event at its start. The same
must hold after an export, and for dateutil's reading of the exported rule.
"""

import random
import re
import subprocess
import sys
import tempfile
from collections import defaultdict
from datetime import datetime, timedelta
from itertools import islice
from pathlib import Path

from dateutil.rrule import rrulestr

FIRST_DAY, LAST_DAY = datetime(2023, 1, 1), datetime(2028, 12, 31)
DAYS = ["MO", "TU", "WE", "TH", "FR", "SA", "SU"]
STAMP = "%Y%m%dT%H%M%S"


def some(rng, values, most=3):
    return ",".join(map(str, rng.sample(list(values), rng.randint(1, most))))


def generate(rng):
    """A start, whether it is a whole day, a rule, and whether that rule is one that must be expanded."""
    frequency = rng.choice(["YEARLY", "MONTHLY", "MONTHLY", "WEEKLY", "DAILY", "HOURLY", "MINUTELY"])
    within_day = frequency in ("HOURLY", "MINUTELY")
    all_day = not within_day and rng.random() < 0.2
    start = FIRST_DAY + timedelta(days=rng.randrange(730), seconds=0 if all_day else rng.randrange(86400))
    chance = lambda p: rng.random() < p
    parts, supported = {"FREQ": frequency}, True

    if chance(0.25):
        parts["BYMONTH"] = some(rng, range(1, 13))
    if chance(0.2):
        parts["BYMONTHDAY"] = some(rng, range(1, 29 if "BYMONTH" in parts else 32))
    if chance(0.35):
        parts["BYDAY"] = some(rng, DAYS)
    elif frequency in ("MONTHLY", "YEARLY") and "BYMONTHDAY" not in parts and chance(0.4):
        ordinal = rng.choice([1, 2, 3, 4, 5, -1])
        parts["BYDAY"] = f"{ordinal}{rng.choice(DAYS)}"
        supported = ordinal > 0 and (frequency == "MONTHLY" or "BYMONTH" in parts)
    elif frequency == "YEARLY" and "BYMONTHDAY" in parts:
        supported = "BYMONTH" in parts
    if not all_day and chance(0.2):
        parts["BYHOUR"] = some(rng, range(24))
    if not all_day and chance(0.2):
        parts["BYMINUTE"] = some(rng, range(60))
    if chance(0.4):
        parts["INTERVAL"] = interval = rng.choice([1, 2, 3, 4, 5, 6, 7, 12, 24, 30, 60])
        cycle, field = {"MONTHLY": (12, "BYMONTH"), "HOURLY": (24, "BYHOUR"), "MINUTELY": (60, "BYMINUTE")}.get(
            frequency, (1, None))
        supported &= interval == 1 or (cycle % interval == 0 and field not in parts)
    if chance(0.05):
        parts.update([rng.choice([("BYSETPOS", 1), ("BYSECOND", 5), ("BYMONTHDAY", -1), ("BYYEARDAY", 100)])])
        supported = False

    if within_day or chance(0.4):
        parts["COUNT"] = rng.randint(1, 40)
    elif frequency == "DAILY" or chance(0.5):
        parts["UNTIL"] = (start + timedelta(days=rng.randrange(400))).strftime(STAMP)
    return start, all_day, ";".join(f"{key}={value}" for key, value in parts.items()), supported


def dates_of(rule, start):
    """A series with no date at all still shows its start."""
    series = rrulestr(rule, dtstart=start)
    if not list(islice(series, 1)):
        return [start]
    return series.between(FIRST_DAY, LAST_DAY + timedelta(hours=23, minutes=59, seconds=58), inc=True)


def listed(kzhost, path):
    output = subprocess.check_output(
        [kzhost, "agenda", "list", path, "--from", f"{FIRST_DAY:%F}", "--to", f"{LAST_DAY:%F}"], text=True)
    starts = defaultdict(list)
    for line in output.splitlines():
        start, _, uid, _ = line.split("\t")
        starts[int(uid)].append(datetime.fromisoformat(start))
    return starts


def main(kzhost, count=400, seed=1):
    rng = random.Random(int(seed))
    cases = [generate(rng) for _ in range(int(count))]
    with tempfile.TemporaryDirectory() as folder:
        source, export = Path(folder, "rules.ics"), Path(folder, "export.ics")
        source.write_text("BEGIN:VCALENDAR\n" + "".join(
            f"BEGIN:VEVENT\nDTSTART:{start.strftime('%Y%m%d' if all_day else STAMP)}\nRRULE:{rule}\nUID:{uid}\nEND:VEVENT\n"
            for uid, (start, all_day, rule, _) in enumerate(cases)))
        subprocess.check_call([kzhost, "agenda", "export", source, "-o", export])
        imported, reimported = listed(kzhost, source), listed(kzhost, export)
        written = {int(uid): rule for rule, uid in re.findall(r"RRULE:(.*)\nUID:(\d+)", export.read_text().replace("\n ", ""))}

    faults = 0
    for uid, (start, _, rule, supported) in enumerate(cases):
        expected = dates_of(rule, start) if supported else [start]
        results = [imported[uid], reimported[uid], dates_of(written[uid], start) if uid in written else [start]]
        if any(result != expected for result in results):
            faults += 1
            print(f"{start} {rule}: {len(expected)} dates expected, {[len(result) for result in results]} found")
    print(f"{len(cases)} rules, {len(written)} expanded to {sum(map(len, imported.values()))} dates, {faults} wrong")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
