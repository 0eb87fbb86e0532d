"""Checks with python3-docx what `doc save --append` writes of a document with tables: append_check.py KZHOST

Each table of the appended document comes in its place between the paragraphs, with the text of its cells, a table
in a cell included, and undoing everything gives back the bytes of a plain save.
"""

import subprocess
import sys
import tempfile
from pathlib import Path

import docx
from docx.oxml.ns import qn


def write_inputs(folder):
    host = docx.Document()
    host.add_paragraph("host")
    host.save(folder / "host.docx")

    other = docx.Document()
    first = other.add_table(rows=1, cols=1)
    first.cell(0, 0).text = "FIRST"
    other.add_paragraph("before")
    table = other.add_table(rows=2, cols=2)
    table.cell(0, 0).text = "CELLA"
    table.cell(1, 1).text = "CELLD"
    table.cell(0, 1).add_table(rows=1, cols=1).cell(0, 0).text = "INNER"
    other.add_paragraph("after")
    last = other.add_table(rows=1, cols=1)
    last.cell(0, 0).text = "LAST"
    other.save(folder / "other.docx")


def blocks(document):
    """The body's paragraphs and tables, in order: a paragraph's text, or the texts of a table's cells."""
    for child in document.element.body.iterchildren():
        if child.tag == qn("w:p"):
            yield "".join(text.text or "" for text in child.iter(qn("w:t")))
        elif child.tag == qn("w:tbl"):
            yield [[cell.text for cell in row.cells] for row in docx.table.Table(child, document).rows]


def main():
    kzhost = sys.argv[1]
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        write_inputs(folder)

        def save(output, *options):
            subprocess.run([kzhost, "doc", "save", folder / "host.docx", "-o", folder / output, *options], check=True)

        save("appended.docx", "--append", folder / "other.docx")
        save("plain.docx")
        save("undone.docx", "--append", folder / "other.docx", "--undo")

        appended = docx.Document(folder / "appended.docx")
        found = list(blocks(appended))
        # The appended document starts and ends with a table: the empty paragraph that it goes into stays on each side.
        expected = ["host", "", [["FIRST"]], "before", [["CELLA", "\n"], ["", "CELLD"]], "after", [["LAST"]], ""]
        failures = []
        if found != expected:
            failures.append(f"blocks {found!r} in place of {expected!r}")
        tables = appended.tables
        inner = tables[1].cell(0, 1).tables if len(tables) > 1 else []
        if len(inner) != 1 or inner[0].cell(0, 0).text != "INNER":
            failures.append("the table in a cell is not there")
        if (folder / "undone.docx").read_bytes() != (folder / "plain.docx").read_bytes():
            failures.append("undoing the insertion does not give back the plain save")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
