"""A pivot table over a large table of an SQLite file, beside the sqlite3 shell's own GROUP BY."""

import subprocess

from measure import KZHOST, Cost, Figure, costs_of, time_figure

# Five years of days, forty cities, and amounts from 0 to 999, the same on every run. Dates are ISO 8601 text, and
# nothing is indexed.
MAKE_SALES = """
CREATE TABLE SALES (D DATE, CITY TEXT, PRODUCT TEXT, AMOUNT INTEGER);
WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < {rows})
INSERT INTO SALES SELECT date('2020-01-01', '+' || (i * 7919 % 1826) || ' days'), 'City ' || (i * 104729 % 40),
                         'P' || (i % 10), i * 15485863 % 1000 FROM n;
"""

# The four figures of each cell of month by city, of each month, of each city, and of all.
GROUP_BY = """
SELECT substr(D, 1, 7), CITY, SUM(AMOUNT), COUNT(*), MIN(AMOUNT), MAX(AMOUNT) FROM SALES GROUP BY 1, 2;
SELECT substr(D, 1, 7), SUM(AMOUNT), COUNT(*), MIN(AMOUNT), MAX(AMOUNT) FROM SALES GROUP BY 1;
SELECT CITY, SUM(AMOUNT), COUNT(*), MIN(AMOUNT), MAX(AMOUNT) FROM SALES GROUP BY 1;
SELECT SUM(AMOUNT), COUNT(*), MIN(AMOUNT), MAX(AMOUNT) FROM SALES;
"""

# A cell for each amount and day that has sales: some 900,000 cells, each of one or two sales.
MANY_CELLS = "SELECT AMOUNT, D, COUNT(*) FROM SALES GROUP BY AMOUNT, D;\n"
MANY_CELLS_TOTAL = "SELECT COUNT(*) FROM SALES;\n"

MEMORY_GOAL = 400  # MiB


def sales(folder, rows):
    path = folder / f"sales-{rows}.db"
    subprocess.run(["sqlite3", path], input=MAKE_SALES.format(rows=rows), text=True, check=True)
    return path


def pivot(path):
    return [KZHOST, "pivot", path, "--source", "SALES", "--row", "D:month", "--column", "CITY", "--measure",
            "sum:AMOUNT", "--measure", "count", "--measure", "min:AMOUNT", "--measure", "max:AMOUNT", "--totals"]


def many_cells(path, totals):
    return [KZHOST, "pivot", path, "--source", "SALES", "--row", "AMOUNT", "--row", "D:day", "--measure", "count",
            "--cells", *(["--totals"] if totals else [])]


def figures(folder):
    small = sales(folder, 1_000_000)
    script = folder / "group_by.sql"
    script.write_text(GROUP_BY)
    ours, peer = costs_of(pivot(small), ["sh", "-c", f'sqlite3 "{small}" < "{script}"'])
    name = "Month by city, both totals, four measures, 1,000,000 rows"
    yield time_figure(name, ours, "sqlite3 GROUP BY", peer, limit=1.0)
    yield Figure(name, "MiB", ours.mebibytes, "the goal", MEMORY_GOAL, limit=1.0)

    for totals in (False, True):
        script = folder / f"many_cells_{totals}.sql"
        script.write_text(MANY_CELLS + (MANY_CELLS_TOTAL if totals else ""))
        # A round of either swings by a third with the machine's load; the least of more rounds is what each costs.
        ours, peer = costs_of(many_cells(small, totals), ["sh", "-c", f'sqlite3 "{small}" < "{script}"'], rounds=7)
        name = "Amount by day, a count in each of 900,000 cells" + (", with the total" if totals else "")
        yield time_figure(name, ours, "sqlite3 GROUP BY", peer, limit=1.0)
        yield Figure(name, "MiB", ours.mebibytes, "the goal", MEMORY_GOAL, limit=1.0)

    # Both sizes take turns, so that they meet the same load of the machine.
    large = sales(folder, 10_000_000)
    ten_times, once = costs_of(pivot(large), pivot(small), rounds=2)
    yield time_figure("The same over 10,000,000 rows", ten_times, "1,000,000 rows", once, limit=12)
