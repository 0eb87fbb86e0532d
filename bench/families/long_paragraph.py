"""Formatting and replacing inside one long paragraph, whose cost must grow with what changes."""

from families.docx import write_package
from measure import KZHOST, costs_of, memory_figure, time_figure

WORDS = 160_000
FILLER = ["lorem", "dolor", "sit", "amet"]


def write_paragraph(path, words, run_each=False):
    """One run, or one run for each word. Every fifth word is the one that the edits look for."""
    texts = [("ipsum" if n % 5 == 4 else FILLER[n % 5]) + " " for n in range(words)]
    runs = texts if run_each else ["".join(texts)]
    write_package(path, "<w:p>" + "".join(f'<w:r><w:t xml:space="preserve">{text}</w:t></w:r>' for text in runs)
                  + "</w:p>")


def figures(folder):
    long, short, target = folder / "long.docx", folder / "short.docx", folder / "saved.docx"
    write_paragraph(long, WORDS)
    write_paragraph(short, WORDS // 4)

    def save(path, *edits):
        return [KZHOST, "doc", "save", path, "-o", target, *edits]

    # Four times the occurrences in a paragraph four times as long: a cost that grew as the square would be 16 times.
    edits = {"bold": ["--bold", "ipsum"], "replace": ["--replace", "ipsum", "IPSUM"],
             "shorter": ["--replace", "ipsum", "pin"]}
    names = {"bold": f"Make {WORDS // 5:,} words bold in one paragraph of {WORDS:,}",
             "replace": f"Replace {WORDS // 5:,} words in one paragraph of {WORDS:,}",
             "shorter": f"Replace {WORDS // 5:,} words by shorter ones in one paragraph of {WORDS:,}"}
    for kind, edit in edits.items():
        large, small = costs_of(save(long, *edit), save(short, *edit))
        peer = "a quarter of the words and the paragraph"
        yield time_figure(names[kind], large, peer, small, limit=5)
        yield memory_figure(names[kind], large, peer, small, limit=5)

    # The same along a paragraph of a run for each word, where each edit must find its run without counting the others.
    write_paragraph(long, WORDS, run_each=True)
    write_paragraph(short, WORDS // 4, run_each=True)
    large, small = costs_of(save(long, *edits["shorter"]), save(short, *edits["shorter"]))
    yield time_figure(f"{names['shorter']}, a run for each word", large, "a quarter of the words and the paragraph",
                      small, limit=5)

    write_paragraph(long, WORDS)
    bold, plain = costs_of(save(long, *edits["bold"]), save(long))
    yield memory_figure(names["bold"], bold, "open and save", plain, limit=2)
