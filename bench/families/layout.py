"""Laying out and painting a long document to PDF, beside LibreOffice's conversion of it; and editing it while it is laid
out."""

import json
import subprocess

from families.docx import write_package
from measure import BIN, KZHOST, Figure, costs_of, memory_figure, time_figure

PARAGRAPHS = 5_000
WORDS = ("the quick brown fox jumps over a lazy dog while seven wizards quietly judge boxing matches and "
         "packs of liquor jugs").split()


def paragraph(number):
    # About forty words: three lines of a letter page, some of them bold, every other paragraph justified.
    words = " ".join(WORDS[(number + i) % len(WORDS)] for i in range(38 + number % 7))
    alignment = '<w:pPr><w:jc w:val="both"/></w:pPr>' if number % 2 else ""
    return (f'<w:p>{alignment}<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">{number}. </w:t></w:r>'
            f'<w:r><w:t xml:space="preserve">{words}.</w:t></w:r></w:p>')


# An A4 page with margins of 2.5 cm.
A4_SECTION = ('<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1417" w:right="1417" w:bottom="1417" '
              'w:left="1417" w:header="708" w:footer="708" w:gutter="0"/></w:sectPr>')


def write_document(path):
    write_package(path, "".join(map(paragraph, range(PARAGRAPHS))), A4_SECTION)


def figures(folder):
    source = folder / "long.docx"
    write_document(source)
    ours, peer = costs_of([KZHOST, "doc", "render", source, "-o", folder / "ours.pdf"],
                          ["soffice", "--headless", "--convert-to", "pdf", "--outdir", folder, source])
    name = f"Lay out and paint {PARAGRAPHS:,} paragraphs to PDF"
    yield time_figure(name, ours, "LibreOffice", peer, limit=1 / 3)
    yield memory_figure(name, ours, "LibreOffice", peer, limit=1)

    # Each edit stops the pass under way, so quick edits cost a few passes, and none waits for a whole one. The worst
    # of three runs is set beside the quickest pass.
    runs = [json.loads(subprocess.run([BIN / "layout_edits_bench", source], check=True, stdout=subprocess.PIPE).stdout)
            for _ in range(3)]
    edits = runs[0]["edits"]
    yield Figure(f"Passes of layout for {edits:,} quick edits", "", max(run["passes"] for run in runs),
                 f"{edits:,} edits", edits, limit=0.1)
    yield Figure("The longest of those edits", "s", max(run["longest_edit"] for run in runs), "a whole pass",
                 min(run["whole_pass"] for run in runs), limit=1)
