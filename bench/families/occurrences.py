"""The memory that a listing takes for each occurrence of a daily series, beside python-dateutil's expansion of the same
rule into a list. The goal is at most 150 bytes an occurrence, whatever the peer takes."""

from datetime import date

from measure import BIN, SYSTEM_PYTHON, Figure, costs_of

FIRST, LAST = 1900, 9999
GOAL_BYTES = 150

PEER = ("import sys; from datetime import datetime; from dateutil.rrule import DAILY, rrule; "
        "first, last = map(int, sys.argv[1:]); "
        "print(len(list(rrule(DAILY, dtstart=datetime(first, 1, 1, 9), until=datetime(last, 12, 31, 23, 59)))))")


def figures(_folder):
    occurrences = (date(LAST, 12, 31) - date(FIRST, 1, 1)).days + 1

    def run(last):
        return [[BIN / "occurrences_bench", FIRST, last], [SYSTEM_PYTHON, "-c", PEER, FIRST, last]]

    # The same programs over a single year tell what they take besides the listing.
    ours_whole, peer_whole, ours_alone, peer_alone = costs_of(*run(LAST), *run(FIRST), rounds=3)

    def per_occurrence(whole, alone):
        return (whole.mebibytes - alone.mebibytes) * 2**20 / occurrences

    ours, peer = per_occurrence(ours_whole, ours_alone), per_occurrence(peer_whole, peer_alone)
    yield Figure(f"Memory of an occurrence, a daily series over {FIRST}–{LAST} ({occurrences:,})", "B", ours,
                 "python-dateutil", peer, limit=GOAL_BYTES / peer)
