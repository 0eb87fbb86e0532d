"""Reading and formatting a long document through the document types, beside the plain text and a plain save."""

from families.wordproc import MATCHES, PARAGRAPHS, write_document
from measure import KZHOST, costs_of, memory_figure, time_figure


def figures(folder):
    source, target = folder / "long.docx", folder / "saved.docx"
    write_document(source)

    ours, peer = costs_of([KZHOST, "doc", "paragraphs", source], [KZHOST, "doc", "text", source])
    name = f"List {PARAGRAPHS:,} paragraphs through the document types"
    yield time_figure(name, ours, "doc text", peer, limit=2)
    yield memory_figure(name, ours, "doc text", peer, limit=1.5)

    save = [KZHOST, "doc", "save", source, "-o", target]
    ours, peer = costs_of([*save, "--bold", "needle"], save)
    name = f"Make {MATCHES:,} words bold in {PARAGRAPHS:,} paragraphs and save"
    yield time_figure(name, ours, "open and save", peer, limit=3)
    yield memory_figure(name, ours, "open and save", peer, limit=1.5)
