#include <iostream>
#include <string>
#include <vector>

#include "component/object/type_handles.h"
#include "host/cli/commands/command.h"
#include "host/cli/conventions/files.h"
#include "host/cli/conventions/progress.h"
#include "host/cli/conventions/tsv.h"

namespace kz::host {
namespace {

// Properties of the document types.
constexpr uint32_t kContent = 274;
constexpr uint32_t kParagraphs = 279;
constexpr uint32_t kParagraphStart = 282;
constexpr uint32_t kParagraphEnd = 283;
constexpr uint32_t kLayout = 284;
constexpr uint32_t kNumbering = 288;
constexpr uint32_t kFragmentStart = 291;
constexpr uint32_t kFragmentEnd = 292;
constexpr uint32_t kFragmentText = 294;
constexpr uint32_t kAlignment = 333;
constexpr uint32_t kLevel = 359;

struct ParagraphsOptions {
  std::string input;
};

// A Document that holds the file. The library takes a path that is no file for the text of the document, and raises
// an error for a file that it cannot open.
Value OpenDocument(Library& library, const std::string& path) {
  RequireInputFile(path);
  return AboutFile(path, [&] {
    Value document = library.Create(registration::kDocument);
    library.Set(document, kContent, Value::FromUtf8(path));
    return document;
  });
}

std::vector<std::string> ParagraphLines(const ParagraphsOptions& options) {
  Session session;
  Library& library = session.library;
  Progress progress("Reading " + options.input);
  const Value document = OpenDocument(library, options.input);
  // Each paragraph is let go of once its line is made.
  const Ref<ICollectionVM> paragraphs = library.Member(document, kParagraphs);
  const int32_t count = paragraphs ? paragraphs->Count() : 0;
  // One fragment, moved over each paragraph in turn. Its end is the last character, so the mark stays out.
  const Value text = library.Create(registration::kDocFragment, {document, 1, 0});
  std::vector<std::string> lines;
  lines.reserve(count);
  for (int32_t index = 0; index < count; ++index) {
    const Value paragraph(paragraphs->ItemAt(index));
    const int32_t start = library.Get(paragraph, kParagraphStart).AsInt();
    const int32_t end = library.Get(paragraph, kParagraphEnd).AsInt();
    library.Set(text, kFragmentEnd, end - 1);
    library.Set(text, kFragmentStart, start);
    lines.push_back(TsvLine({std::to_string(start), std::to_string(end),
                             std::to_string(library.Get(library.Get(paragraph, kLayout), kAlignment).AsInt()),
                             std::to_string(library.Get(library.Get(paragraph, kNumbering), kLevel).AsInt()),
                             library.Get(text, kFragmentText).AsUtf8()}));
    progress.Report(index + 1, count);
  }
  return lines;
}

void RunParagraphs(const ParagraphsOptions& options) {
  for (const std::string& line : ParagraphLines(options)) std::cout << line;
}

}  // namespace

void AddParagraphsCommand(CLI::App& documents) {
  const auto paragraphs =
      AddCommand(documents, "paragraphs", "Print start, end, alignment, list level and text of each paragraph",
                 "doc paragraphs report.docx", RunParagraphs);
  paragraphs.parser.add_option("IN", paragraphs.options.input, "A DOCX or RTF file")->required();
}

}  // namespace kz::host
