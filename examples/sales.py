#!/usr/bin/env python3
"""Writes a small sales database for `kzhost pivot`: dates as ISO 8601 text, no index, a customer table."""
import sqlite3
import sys
from pathlib import Path

CUSTOMERS = [(1, "Dupont"), (2, "O'Neil"), (3, "Martin"), (4, "Nobody yet")]
CITIES = ["Paris", "Lyon", "Nantes"]
PRODUCTS = ["Tea", "Coffee", "Cocoa"]


def sales():
    """Two years of sales, the same on every run."""
    seed = 7
    for number in range(240):
        seed = (seed * 1103515245 + 12345) % 2**31
        year = 2024 + number // 120
        month = 1 + (seed >> 8) % 12
        day = 1 + (seed >> 12) % 28
        city = CITIES[(seed >> 4) % 3] if seed % 23 else None
        amount = 5 + (seed >> 16) % 95
        yield (f"{year}-{month:02d}-{day:02d}", city, PRODUCTS[(seed >> 6) % 3], amount, CUSTOMERS[seed % 3][0])


def main():
    path = Path(sys.argv[1] if len(sys.argv) > 1 else "sales.db")
    path.unlink(missing_ok=True)
    with sqlite3.connect(path) as db:
        db.executescript(
            "CREATE TABLE CUSTOMER (ID INTEGER PRIMARY KEY, NAME TEXT);"
            "CREATE TABLE SALES (D DATE, CITY TEXT, PRODUCT TEXT, AMOUNT INTEGER,"
            " CUSTOMER INTEGER REFERENCES CUSTOMER(ID));"
        )
        db.executemany("INSERT INTO CUSTOMER VALUES (?, ?)", CUSTOMERS)
        db.executemany("INSERT INTO SALES VALUES (?, ?, ?, ?, ?)", sales())
    db.close()


if __name__ == "__main__":
    main()
