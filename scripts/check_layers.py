#!/usr/bin/env python3
"""Fails when an include points the wrong way: up the layers, or round a cycle of folders."""

import graphlib
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)

BASE = {"foundation", "component"}
BELOW = {
    "foundation": set(),
    "component": {"foundation"},
    "scheduling": BASE,
    "pivot": BASE,
    "docx": BASE,
    "wordproc": BASE | {"docx"},
    "bindings": BASE | {"scheduling", "pivot", "docx", "wordproc"},
    "host": BASE,
}


def includes():
    """Yields (file, included file), both as an include would name them."""
    for top, base in ((ROOT / "src", ROOT / "src"), (ROOT / "host", ROOT)):
        for path in sorted(top.rglob("*")):
            if path.suffix in (".h", ".cpp"):
                for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
                    yield path.relative_to(base), Path(included)


def is_host_facing(path):
    return path.parts[0] in BASE or path.parts[1:2] == ("api",)


def is_allowed(source, included):
    layer, other = source.parts[0], included.parts[0]
    if layer == "host":
        return other == "host" or is_host_facing(included)
    if is_host_facing(source) and not is_host_facing(included):
        return False
    return other == layer or other in BELOW[layer]


def main():
    faults = []
    folders = defaultdict(dict)
    for source, included in includes():
        if not is_allowed(source, included):
            faults.append(f"{source} may not include {included}")
        elif source.parent != included.parent:
            folders[source.parent].setdefault(included.parent, f"{source} includes {included}")
    try:
        graphlib.TopologicalSorter(folders).prepare()
    except graphlib.CycleError as error:
        cycle = error.args[1][::-1]
        faults.append("these folders include each other:")
        faults += [f"  {folders[a][b]}" for a, b in zip(cycle, cycle[1:])]
    return "\n".join(faults) or 0


if __name__ == "__main__":
    sys.exit(main())
