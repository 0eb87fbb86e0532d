"""Reading and writing a long calendar, beside libical."""

from datetime import datetime, timedelta

from measure import BIN, KZHOST, costs_of, memory_figure, time_figure

EVENTS = 50_000
RULES = ["FREQ=WEEKLY;BYDAY=MO,WE;COUNT=10", "FREQ=MONTHLY;BYDAY=2TU", "FREQ=YEARLY"]


def event(number):
    start = datetime(2024, 1, 1, 8) + timedelta(minutes=45 * number)
    rule = f"RRULE:{RULES[number % len(RULES)]}\r\n" if number % 10 == 0 else ""
    return (f"BEGIN:VEVENT\r\nUID:{number}@example.org\r\nDTSTART:{start:%Y%m%dT%H%M%S}\r\n"
            f"DTEND:{start + timedelta(minutes=30):%Y%m%dT%H%M%S}\r\n{rule}SUMMARY:Réunion {number}\r\nLOCATION:Room {number % 7}\r\n"
            f"DESCRIPTION:Notes\\, and more\\nto read\r\nATTENDEE;CN=Ann {number % 97}:mailto:ann@example.org\r\n"
            "END:VEVENT\r\n")


def figures(folder):
    source, target = folder / "long.ics", folder / "written.ics"
    source.write_bytes(f"BEGIN:VCALENDAR\r\nVERSION:2.0\r\n{''.join(map(event, range(EVENTS)))}END:VCALENDAR\r\n".encode())
    ours, peer = costs_of([KZHOST, "agenda", "export", source, "-o", target], [BIN / "libical_export_bench", source, target], rounds=7)
    name = f"Import and export {EVENTS:,} events ({source.stat().st_size / 1e6:.0f} MB)"
    yield time_figure(name, ours, "libical", peer, limit=0.8)
    yield memory_figure(name, ours, "libical", peer, limit=1.5)
