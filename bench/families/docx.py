"""Opening and saving a long document, beside python-docx."""

import zipfile

from measure import BIN, SYSTEM_PYTHON, costs_of, memory_figure, time_figure

PARAGRAPHS = 20_000
RUNS = 5

CONTENT_TYPES = """<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Override PartName="/word/document.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>"""
RELATIONSHIPS = """<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Target="word/document.xml"
 Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"/></Relationships>"""
PEER = "import docx, sys; docx.Document(sys.argv[1]).save(sys.argv[2])"


def paragraph(number):
    runs = "".join(
        f'<w:r><w:rPr><w:rFonts w:ascii="Arial"/><w:{"bi"[run % 2]}/><w:color w:val="{number * 839 % 2**24:06X}"/>'
        f'<w:sz w:val="{20 + 2 * run}"/></w:rPr>'
        f'<w:t xml:space="preserve">Run {run} of paragraph {number}, with some words. </w:t></w:r>'
        for run in range(RUNS))
    return f'<w:p><w:pPr><w:spacing w:after="120"/><w:jc w:val="both"/></w:pPr>{runs}</w:p>'


def write_package(path, body, section="<w:sectPr/>"):
    """A package of the main part alone, whose body holds `body` and then the last section's properties."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        package.writestr("[Content_Types].xml", CONTENT_TYPES)
        package.writestr("_rels/.rels", RELATIONSHIPS)
        package.writestr("word/document.xml",
                         '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
                         f"<w:body>{body}{section}</w:body></w:document>")


def write_long_document(path):
    write_package(path, "".join(map(paragraph, range(PARAGRAPHS))))


def figures(folder):
    source, target = folder / "long.docx", folder / "saved.docx"
    write_long_document(source)
    ours, peer = costs_of([BIN / "docx_round_trip_bench", source, target], [SYSTEM_PYTHON, "-c", PEER, source, target])
    name = f"Open and save {PARAGRAPHS:,} paragraphs of {RUNS} runs"
    yield time_figure(name, ours, "python-docx", peer, limit=0.8)
    yield memory_figure(name, ours, "python-docx", peer, limit=1)
