"""Recalculating a Gantt chart four times as large."""

import json
from datetime import datetime, timedelta

from measure import KZHOST, costs_of, time_figure

KINDS = ["FS", "FS", "SS", "FF"]


def plan(tasks):
    """Tasks a quarter of an hour apart, each led to by the one before it and by one further back."""
    start = datetime(2024, 3, 4, 8)
    return {
        "hours": [["08:00", "12:00"], ["13:00", "17:00"]],
        "unavailable": [["2024-04-01", "2024-04-01"]],
        "tasks": [{"id": f"t{n}", "title": f"Task {n}", "hours": 1 + n % 13,
                   "start": f"{start + timedelta(minutes=15 * (n % 4000)):%Y-%m-%dT%H:%M:%S}"} for n in range(tasks)],
        "links": [{"from": f"t{n - back}", "to": f"t{n}", "kind": KINDS[(n + back) % len(KINDS)]}
                  for n in range(2, tasks) for back in (1, 2 + n * 7919 % min(n - 1, 500))],
    }


def figures(folder):
    small, large = folder / "small.json", folder / "large.json"
    small.write_text(json.dumps(plan(5_000)))
    large.write_text(json.dumps(plan(20_000)))
    run = [[KZHOST, "gantt", path] for path in (large, small)]
    ours, peer = costs_of(*run, rounds=3)
    yield time_figure("Recalculate 20,000 tasks with two links each", ours, "5,000 tasks", peer, limit=6)
