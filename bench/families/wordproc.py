"""Replacing every occurrence of a word in a long document, beside opening and saving it alone."""

from families.docx import write_package
from measure import KZHOST, costs_of, memory_figure, time_figure

PARAGRAPHS = 20_000
MATCHES = 10_000


def paragraph(number):
    # Every other paragraph holds the word once, split between two runs of different formats.
    word = '<w:r><w:t>need</w:t></w:r><w:r><w:rPr><w:b/></w:rPr><w:t>le</w:t></w:r>' if number % 2 == 0 else ""
    return (f'<w:p><w:pPr><w:jc w:val="both"/></w:pPr><w:r><w:t xml:space="preserve">Paragraph {number}: a </w:t></w:r>'
            f'{word}<w:r><w:rPr><w:i/></w:rPr><w:t xml:space="preserve"> among other words.</w:t></w:r></w:p>')


def write_document(path):
    write_package(path, "".join(map(paragraph, range(PARAGRAPHS))))


def figures(folder):
    source, target = folder / "long.docx", folder / "saved.docx"
    write_document(source)
    save = [KZHOST, "doc", "save", source, "-o", target]
    ours, peer = costs_of([*save, "--replace", "needle", "pin"], save)
    name = f"Replace {MATCHES:,} words in {PARAGRAPHS:,} paragraphs and save"
    yield time_figure(name, ours, "open and save", peer, limit=2)
    yield memory_figure(name, ours, "open and save", peer, limit=1.5)
