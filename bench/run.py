#!/usr/bin/env python3
"""Prints one table of every speed and memory figure beside its peer's. Arguments name the families to run.

Each file of families/ has a function figures(folder), which makes its inputs in that folder and yields Figures.
"""

import importlib
import sys
import tempfile
from pathlib import Path


def amount(value, unit):
    """Three significant digits; a whole number in full."""
    number = f"{value:,.0f}" if value >= 1000 and value == int(value) else f"{value:.3g}"
    return f"{number} {unit}".strip()


def main():
    families = sys.argv[1:] or sorted(path.stem for path in (Path(__file__).parent / "families").glob("*.py"))
    print("| Figure | Ours | Peer | Its figure | Ratio | Goal |\n|---|--:|---|--:|--:|---|")
    for family in families:
        with tempfile.TemporaryDirectory() as folder:
            for f in importlib.import_module(f"families.{family}").figures(Path(folder)):
                ratio = f.ours / f.peer
                goal = f"at most {f.limit:.2g}" + ("" if ratio <= f.limit else ", **missed**")
                shown = f"{ratio:.2f}" if ratio >= 0.01 else f"{ratio:.1g}"
                print(f"| {f.name} | {amount(f.ours, f.unit)} | {f.peer_name} | {amount(f.peer, f.unit)} | {shown} "
                      f"| {goal} |", flush=True)


if __name__ == "__main__":
    main()
