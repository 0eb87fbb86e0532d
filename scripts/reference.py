#!/usr/bin/env python3
"""Writes docs/reference.md from the descriptor tables of src/bindings: each function with its overloads, each
constant, and each type with its members, by number, with the operation behind each and what its header says of it.

Run it after changing a table: scripts/reference.py > docs/reference.md
"""

import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BINDINGS = ROOT / "src" / "bindings"

FUNCTION_ROW = re.compile(r"\{(\d+), 0x[0-9A-Fa-f]+, 0x[0-9A-Fa-f]+, \{(.*?)\}\},?\n", re.DOTALL)
# A row of the working-hours template: the same four overloads after its leading parameters.
HOURS_ROW = re.compile(r"WorkingHoursRow<&([\w:]+)((?:, code::\w+)*)>\((\d+), 0x[0-9A-Fa-f]+\)")
HOURS_TAILS = [["kText83"] * 2, ["kText83"] * 3, ["kText83"] * 4, ["kText83"] * 4 + ["kInteger"]]
# A row of the shape template: a command text from its letter and none up to the most integers.
SHAPE_ROW = re.compile(r"ShapeRow<(\d+), 0x[0-9A-Fa-f]+, u'\w', (\d+)>\(\)")
OVERLOAD = re.compile(r"Overload<([^>]*)>\(\)(?:\s*\.Calls<&?([\w:]+))?")
PROPERTY = re.compile(r"Property<(\w+)>\((\d+), 0x\w+, 0x\w+(?:, (\w+))?\)\s*\.Calls<([^>]*)>")
MEMBER = re.compile(r"Member\((\d+), 0x\w+, (\w+), 0x\w+, \w+\)\s*\.Calls<&?([\w:]+)")
TABLE = re.compile(r"constexpr (ProprieteTypeVM|MembreTypeVM|SurchargeConstructeurVM) (\w+)\[\] = \{(.*?)\n\};",
                   re.DOTALL)
TYPE = re.compile(r"\{\.id = (\d+),\s*\.registration = registration::(\w+),(.*?)\}", re.DOTALL)
CONSTANT = re.compile(r"Constant\((\d+), \d+, 0x\w+, (-?\d+)\)")
REGISTRATION = re.compile(r'inline constexpr char (\w+)\[\] = "([^"]+)";')
PREFIX = re.compile(r"^(psz|pcl|pi|vb|vn|n|b|d|s|v|p)(?=[A-Z])")
WORD = re.compile(r"[A-Z][a-z]*\d*|[a-z]+\d*|\d+")
HEADING = re.compile(r"^[A-Z][A-Za-z]*[.:](\s|$)")
GLOSSARY_ROW = re.compile(r"^\| ([A-Za-zé ]+) \| (.+) \|$")


def kind(code):
    """A type code as the tables name it, without its k."""
    return code[1:] if code.startswith("k") else code


def words():
    """The French words of docs/glossary.md, in lower case."""
    table = {}
    text = (ROOT / "docs" / "glossary.md").read_text(encoding="utf-8")
    for line in text.split("## Words", 1)[1].splitlines():
        if match := GLOSSARY_ROW.match(line):
            table[match[1].lower()] = match[2]
    return table


def headers():
    """Each header's lines, for finding what it says of an operation."""
    return {path: path.read_text(encoding="utf-8").splitlines() for path in sorted((ROOT / "src").rglob("*.h"))}


# The words of a name that many neighbours share: its family first, and the kind of object it acts on last.
FAMILY_WORDS = {"Agenda", "Planning", "Timeline", "Gantt", "Ical"}
TARGET_WORDS = {"Document", "Champ", "Paragraphe", "Fichier", "Objet"}


def key_word(name):
    """What the declarations that share a comment with the operation also hold in their names."""
    bare = re.sub(r"^(Get|Set)(?=[A-Z])", "", PREFIX.sub("", name)).replace("ICal", "Ical")
    found = WORD.findall(bare)
    if found and found[0] in FAMILY_WORDS:
        found = found[1:]
    kept = [word for word in found if word not in TARGET_WORDS][:2]
    return "".join(kept) or name


def comment_of(qualified, header_lines):
    """The comment above the declaration of the operation, or above the few declarations of its kind that it leads."""
    owner, _, name = qualified.rpartition("::")
    declaration = re.compile(rf"[\s*&:]{re.escape(name)}\(")
    owner_declaration = re.compile(rf"^(class|struct) {re.escape(owner)}\b") if owner else None
    key = key_word(name)
    for lines in header_lines.values():
        if owner_declaration and not any(owner_declaration.match(line) for line in lines):
            continue
        for index, line in enumerate(lines):
            if not declaration.search(line) or line.lstrip().startswith("//"):
                continue
            above = index - 1
            # Steps over whole declarations above, as long as they hold the same key word.
            while above >= 0 and lines[above].strip() and not lines[above].lstrip().startswith("//"):
                first = above
                while first > 0 and lines[first - 1].strip() and not lines[first - 1].rstrip().endswith((";", "{", "}")) \
                        and not lines[first - 1].lstrip().startswith("//"):
                    first -= 1
                if key not in " ".join(lines[first:above + 1]):
                    return ""
                above = first - 1
            comment = []
            while above >= 0 and lines[above].lstrip().startswith("//"):
                comment.insert(0, lines[above].strip()[2:].strip())
                above -= 1
            # A heading of a section of the header ("Agenda.", "Gantt: ...") says nothing of one operation.
            said = HEADING.sub("", " ".join(comment))
            return said[:1].upper() + said[1:]
    return ""


def gloss(name, vocabulary):
    """The name word by word in English, where it is French."""
    bare = PREFIX.sub("", name.split("::")[-1]).replace("RendezVous", "Rendezvous").replace("MiseEnPage", "Miseenpage").replace("ICal", "Ical")
    bare = re.sub(r"^Get(?=[A-Z])", "", bare)
    parts = WORD.findall(bare)
    if not parts or not any(part.lower() in vocabulary for part in parts):
        return ""
    return " ".join(vocabulary.get(part.lower(), part) for part in parts)


def describe(name, vocabulary, header_lines):
    said = comment_of(name, header_lines)
    word_by_word = gloss(name, vocabulary)
    return " ".join(part for part in (f"*{word_by_word}*." if word_by_word else "", said) if part)


def family_of(path):
    return path.stem.replace("_functions", "").replace("_types", "").replace("_type", "").replace("_", " ")


def functions(vocabulary, header_lines):
    rows = []
    for path in sorted(BINDINGS.rglob("*_functions.cpp")):
        text = path.read_text(encoding="utf-8")
        for match in FUNCTION_ROW.finditer(text):
            overloads = []
            for overload in OVERLOAD.finditer(match[2]):
                codes = [code.strip() for code in overload[1].split(",") if code.strip()]
                operation = overload[2].split("::")[-1]
                overloads.append((kind(codes[0]), [kind(code) for code in codes[1:]], operation))
            rows.append((int(match[1]), family_of(path), overloads))
        for match in HOURS_ROW.finditer(text):
            leading = [code.split("::")[-1] for code in match[2].split(",") if code.strip()]
            operation = match[1].split("::")[-1]
            overloads = [(kind("kNoResult"), [kind(code) for code in ["kControl", *leading, *tail]], operation)
                         for tail in HOURS_TAILS]
            rows.append((int(match[3]), family_of(path), overloads))
        for match in SHAPE_ROW.finditer(text):
            overloads = [(kind("kString79"), [kind("kInteger")] * count, "ShapeCommand")
                         for count in range(int(match[2]) + 1)]
            rows.append((int(match[1]), family_of(path), overloads))
    lines = ["## Functions", "",
             "Each function has one or more overloads; the VM picks the one that the arguments fit. The operation is "
             "the code behind the overload; its comment, where it has one, is what its header says.", ""]
    for number, family, overloads in sorted(rows):
        lines += [f"### Function {number} ({family})", "", "| Result | Parameters | Operation | What it does |",
                  "|---|---|---|---|"]
        for result, parameters, operation in overloads:
            lines.append(f"| {result} | {', '.join(parameters) or '—'} | `{operation}` | "
                         f"{describe(operation, vocabulary, header_lines)} |")
        lines.append("")
    return lines, len(rows), sum(len(row[2]) for row in rows)


def constants():
    text = (BINDINGS / "exports" / "constants.cpp").read_text(encoding="utf-8")
    found = sorted((int(number), int(value)) for number, value in CONSTANT.findall(text))
    lines = ["## Constants", "", "A constant has a number and a value, and nothing else.", "",
             "| Number | Value | Number | Value | Number | Value | Number | Value |", "|--:|--:|--:|--:|--:|--:|--:|--:|"]
    for start in range(0, len(found), 4):
        cells = [f"{number} | {value}" for number, value in found[start:start + 4]]
        lines.append("| " + " | ".join(cells + ["|"] * (4 - len(cells))) + " |")
    return lines + [""], len(found)


def accessors(calls):
    """The getter and the setter, with their classes."""
    return [name.strip().lstrip("&") for name in calls.split(",") if name.strip()]


def types(vocabulary, header_lines):
    registrations = dict(REGISTRATION.findall(
        (ROOT / "src" / "component" / "object" / "type_handles.h").read_text(encoding="utf-8")))
    found = []
    for path in sorted(BINDINGS.rglob("*_type*.cpp")):
        text = path.read_text(encoding="utf-8")
        tables = {name: (table, body) for table, name, body in TABLE.findall(text)}
        for match in TYPE.finditer(text):
            fields = dict(re.findall(r"\.(\w+) = ([^,\n]+)", match[3]))
            members = []
            _, properties = tables.get(fields.get("properties", ""), ("", ""))
            for code, number, access, calls in PROPERTY.findall(properties):
                names = accessors(calls)
                read_only = access == "kReadOnly" or len(names) == 1
                members.append((int(number), kind(code), "read" if read_only else "read, write", names))
            _, collections = tables.get(fields.get("members", ""), ("", ""))
            for number, code, accessor in MEMBER.findall(collections):
                members.append((int(number), f"collection of {kind(code)}", "read", [accessor]))
            found.append((int(match[1]), registrations.get(match[2], match[2]), family_of(path), members))
    lines = ["## Types", "",
             "A type is registered under its text, and each member has a number. A member that names one accessor is "
             "read only; a setter named `Ignore` takes the value and keeps nothing.", ""]
    for number, registration, family, members in sorted(found):
        lines += [f"### Type {number}: `{registration}` ({family})", "",
                  "| Member | Kind | Access | Accessors | What it holds |", "|--:|---|---|---|---|"]
        for member, code, access, names in sorted(members):
            shown = ", ".join(f"`{name.split('::')[-1]}`" for name in names)
            lines.append(f"| {member} | {code} | {access} | {shown} | "
                         f"{describe(names[0], vocabulary, header_lines)} |")
        lines.append("")
    return lines, len(found), sum(len(t[3]) for t in found)


def main():
    vocabulary = words()
    header_lines = headers()
    function_lines, function_count, overload_count = functions(vocabulary, header_lines)
    constant_lines, constant_count = constants()
    type_lines, type_count, member_count = types(vocabulary, header_lines)
    print("# Reference\n")
    print(f"Written by `scripts/reference.py` from the descriptor tables of `src/bindings`: {function_count} functions "
          f"with {overload_count} overloads, {constant_count} constants, and {type_count} types with {member_count} "
          "members. `kzhost describe` prints the same tables as the loaded library holds them.\n")
    print("Kinds are the type codes of `component/descriptor/type_codes.h` and `bindings/glue/families.h`: `Text83` is "
          "a text passed as characters, `String82` a string, `Control` a control of the host, `DocumentReference` a "
          "reference to a Document, `RendezVousObject` an appointment, and so on. An `Optional` parameter may be left "
          "out by the caller. Words in *italics* are the operation's name read word by word through the "
          "[glossary](glossary.md). Functions 72 to 84 have numbers only: each builds a command text for the host's "
          "painter, as `component/types/painter_commands.h` says.\n")
    print("\n".join(function_lines + constant_lines + type_lines).rstrip())


if __name__ == "__main__":
    sys.exit(main())
