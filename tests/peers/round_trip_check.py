"""Checks with Python's own zip and XML readers, and python3-docx, what `doc save` writes: round_trip_check.py KZHOST

The input is large enough that its main part is deflated on several threads. Every entry must inflate to what its
checksum says, every XML part must be well-formed, python-docx must read the same paragraphs and run formats, and no
element, attribute or text of the main part may be lost.
"""

import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zipfile
from collections import Counter
from pathlib import Path

import docx

CONTENT_TYPES = """<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Override PartName="/word/document.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>"""
RELATIONSHIPS = """<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Target="word/document.xml"
 Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"/></Relationships>"""
NAMESPACES = ('xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
              'xmlns:x="urn:an-extension" xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006" '
              'mc:Ignorable="x"')
PARAGRAPHS = 4_000


def paragraph(number):
    """Known and unknown content, in the WordprocessingML namespace and outside it, and text with white space."""
    bold = '<w:b/>' if number % 3 == 0 else '<w:i w:val="on"/>'
    return (f'<w:p x:mark="{number}"><w:pPr><w:spacing w:after="{number % 240}"/><w:jc w:val="both"/></w:pPr>'
            f'<w:r><w:rPr>{bold}<w:sz w:val="{20 + number % 10}"/><x:shadow x:depth="{number}"/></w:rPr>'
            f'<w:t xml:space="preserve">Paragraph {number} &amp; its text </w:t><w:tab/></w:r>'
            f'<w:bookmarkStart w:id="{number}" w:name="b{number}"/><w:r><w:t>{number * 7919}</w:t></w:r>'
            f'<w:bookmarkEnd w:id="{number}"/></w:p>')


def write_input(path):
    body = "".join(map(paragraph, range(PARAGRAPHS)))
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as package:
        package.writestr("[Content_Types].xml", CONTENT_TYPES)
        package.writestr("_rels/.rels", RELATIONSHIPS)
        package.writestr("word/document.xml", f"<w:document {NAMESPACES}><w:body>{body}<w:sectPr/></w:body></w:document>")


def facts(root):
    """Each element under its parent's name, each attribute value and each text, counted."""
    found = Counter()
    for parent in root.iter():
        for child in parent:
            found[parent.tag, child.tag] += 1
            found.update((child.tag, key, value) for key, value in child.attrib.items())
            found[child.tag, "text", child.text or ""] += 1
    return found


def formats(document):
    return [[(r.text, r.bold, r.italic, r.font.size) for r in p.runs] for p in document.paragraphs]


def main(kzhost):
    with tempfile.TemporaryDirectory() as folder:
        source, saved = Path(folder) / "in.docx", Path(folder) / "out.docx"
        write_input(source)
        subprocess.run([kzhost, "doc", "save", source, "-o", saved], check=True, stdout=subprocess.DEVNULL)
        failures = []
        with zipfile.ZipFile(saved) as package:
            if (broken := package.testzip()) is not None:
                print(f"{broken} does not inflate to its checksum\n0 passed, 1 failed")
                return 1
            for name in package.namelist():
                try:
                    ET.fromstring(package.read(name))
                except ET.ParseError as error:
                    failures.append(f"{name} is not well-formed: {error}")
            before = facts(ET.fromstring(zipfile.ZipFile(source).read("word/document.xml")))
            after = facts(ET.fromstring(package.read("word/document.xml")))
            failures += [f"lost {fact} x{count}" for fact, count in list((before - after).items())[:10]]
        if formats(docx.Document(source)) != formats(docx.Document(saved)):
            failures.append("python-docx reads other paragraphs or formats")
    print(*failures, f"{0 if failures else 1} passed, {1 if failures else 0} failed", sep="\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
