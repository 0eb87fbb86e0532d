"""What the benchmarks share: running a program, and one figure beside its peer's."""

import json
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path
from time import perf_counter

BIN = Path(__file__).resolve().parent.parent / "build" / "bin"
KZHOST = BIN / "kzhost"
# Debian's own Python, which sees the python3-* packages.
SYSTEM_PYTHON = "/usr/bin/python3"


@dataclass
class Cost:
    seconds: float
    mebibytes: float


@dataclass
class Figure:
    """One row of the table. It is met when ours / peer is at most the limit."""

    name: str
    unit: str
    ours: float
    peer_name: str
    peer: float
    limit: float


def cost_of(command):
    with tempfile.NamedTemporaryFile("r") as report:
        start = perf_counter()
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name, *map(str, command)],
                       check=True, stdout=subprocess.DEVNULL)
        return Cost(perf_counter() - start, int(report.read()) / 1024)


def costs_of(*commands, rounds=3):
    """The least time and peak memory of each whole process. The commands take turns, so they meet the same noise."""
    runs = [[cost_of(command) for command in commands] for _ in range(rounds)]
    return [Cost(min(c.seconds for c in costs), min(c.mebibytes for c in costs)) for costs in zip(*runs)]


def time_figure(name, ours, peer_name, peer, limit):
    return Figure(name, "s", ours.seconds, peer_name, peer.seconds, limit)


def memory_figure(name, ours, peer_name, peer, limit):
    return Figure(name, "MiB", ours.mebibytes, peer_name, peer.mebibytes, limit)


def micro_benchmarks(program, repetitions=1):
    """The results of a Google Benchmark program, by name. With repetitions, which run in a shuffled order so that ours
    and the peers meet the same noise, each benchmark keeps its fastest run."""
    command = [BIN / program, "--benchmark_format=json"]
    if repetitions > 1:
        command += [f"--benchmark_repetitions={repetitions}", "--benchmark_enable_random_interleaving=true"]
    output = subprocess.run(command, check=True, stdout=subprocess.PIPE).stdout
    fastest = {}
    for result in json.loads(output)["benchmarks"]:
        name = result.get("run_name", result["name"])
        if result.get("run_type", "iteration") == "iteration" and (
                name not in fastest or result["cpu_time"] < fastest[name]["cpu_time"]):
            fastest[name] = result
    return fastest
