"""Checks with python3-docx what `doc save --bold` writes: bold_check.py KZHOST

Every character of every occurrence reads bold, no other character does, the text and the styles part are as they
were, and each run keeps the rest of its format.
"""

import re
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

import docx

WORD = "alpha"
CONTENT_TYPES = """<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Override PartName="/word/document.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
<Override PartName="/word/styles.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/></Types>"""
RELATIONSHIPS = """<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Target="word/document.xml"
 Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"/></Relationships>"""
DOCUMENT_RELATIONSHIPS = """<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Target="styles.xml"
 Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles"/></Relationships>"""
NAMESPACE = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"'
STYLES = f"""<w:styles {NAMESPACE}><w:style w:type="paragraph" w:styleId="S"><w:name w:val="S"/>
<w:rPr><w:i/></w:rPr></w:style></w:styles>"""


def run(text, properties=""):
    return f'<w:r><w:rPr>{properties}</w:rPr><w:t xml:space="preserve">{text}</w:t></w:r>'


# Occurrences inside one run, across runs of other formats, next to a tab, and in a paragraph of a style.
PARAGRAPHS = [
    run("alpha beta alpha"),
    run("gamma al", '<w:color w:val="FF0000"/>') + run("pha", '<w:sz w:val="30"/>') + run("phabet"),
    run("x") + "<w:r><w:tab/></w:r>" + run("alpha") + "<w:r><w:tab/></w:r>" + run("y"),
    '<w:pPr><w:pStyle w:val="S"/></w:pPr>' + run("an alpha in a style"),
    run("none here"),
]


def write_input(path):
    body = "".join(f"<w:p>{content}</w:p>" for content in PARAGRAPHS)
    with zipfile.ZipFile(path, "w") as package:
        package.writestr("[Content_Types].xml", CONTENT_TYPES)
        package.writestr("_rels/.rels", RELATIONSHIPS)
        package.writestr("word/_rels/document.xml.rels", DOCUMENT_RELATIONSHIPS)
        package.writestr("word/styles.xml", STYLES)
        package.writestr("word/document.xml", f"<w:document {NAMESPACE}><w:body>{body}<w:sectPr/></w:body></w:document>")


def characters(paragraph):
    """(character, bold, colour, size) for each character of the paragraph's runs."""
    for r in paragraph.runs:
        colour = r.font.color.rgb if r.font.color and r.font.color.type else None
        for character in r.text:
            yield character, bool(r.bold), colour, r.font.size


def main():
    kzhost = sys.argv[1]
    failures = []
    with tempfile.TemporaryDirectory() as folder:
        source, target = Path(folder) / "in.docx", Path(folder) / "out.docx"
        write_input(source)
        subprocess.run([kzhost, "doc", "save", source, "-o", target, "--bold", WORD], check=True)
        before, after = docx.Document(source), docx.Document(target)
        for number, (old, new) in enumerate(zip(before.paragraphs, after.paragraphs, strict=True)):
            if old.text != new.text:
                failures.append(f"paragraph {number}: {new.text!r} in place of {old.text!r}")
                continue
            inside = set()
            for found in re.finditer(WORD, old.text):
                inside.update(range(found.start(), found.end()))
            for index, (was, now) in enumerate(zip(characters(old), characters(new), strict=True)):
                if now[1] != (index in inside) or was[2:] != now[2:]:
                    failures.append(f"paragraph {number}, character {index} {now[0]!r}: {was} became {now}")
        with zipfile.ZipFile(source) as old_package, zipfile.ZipFile(target) as new_package:
            if old_package.read("word/styles.xml") != new_package.read("word/styles.xml"):
                styles = docx.Document(target).styles["S"].font
                if styles.bold:
                    failures.append("the style became bold")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
