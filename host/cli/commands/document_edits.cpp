#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "host/cli/commands/command.h"
#include "host/cli/conventions/files.h"
#include "host/cli/conventions/progress.h"
#include "host/cli/conventions/tsv.h"
#include "host/controls/document_control.h"

namespace kz::host {
namespace {

// The library's functions.
constexpr uint32_t kText = 53;
constexpr uint32_t kFind = 54;
constexpr uint32_t kReplaceAll = 57;
constexpr uint32_t kSave = 60;
constexpr uint32_t kOpenGroup = 61;
constexpr uint32_t kCloseGroup = 62;
constexpr uint32_t kOpen = 64;
constexpr uint32_t kUndo = 65;
constexpr uint32_t kUndoCount = 66;
// The options of a search.
constexpr int32_t kWholeWord = 2;
constexpr int32_t kIgnoreCase = 4;
// Properties of a DocFragment: its first and last positions, from 1, and its text.
constexpr uint32_t kFragmentStart = 291;
constexpr uint32_t kFragmentEnd = 292;
constexpr uint32_t kFragmentStyle = 293;
constexpr uint32_t kFragmentText = 294;
// A property of a DocStyle.
constexpr uint32_t kBold = 308;

// A control that shows the document of a DOCX or RTF file. Anything else fails, and never becomes a document that holds
// its path as text.
Ref<DocumentControl> OpenDocument(Session& session, const std::string& path) {
  RequireInputFile(path);
  auto control = MakeRef<DocumentControl>(session.library);
  AboutFile(path, [&] {
    const Library::Outcome opened = session.library.TryCall(kOpen, {control, Value::FromUtf8(path)});
    if (opened.result.AsBool()) return;
    throw opened.error.IsRaised() ? Failure(opened.error) : Failure("not a DOCX or RTF document");
  });
  return control;
}

// The last position of the text, which is the mark of its last paragraph: the editor answers null outside the text.
int LastPosition(IEditeurDocument& editor) {
  const auto inside = [&](int position) { return editor.vpclGetInterfaceEdition(position) != nullptr; };
  int outside = 1;
  while (inside(outside) && outside < (1 << 30)) outside *= 2;
  int last = 0;
  while (outside - last > 1) {
    const int middle = last + (outside - last) / 2;
    (inside(middle) ? last : outside) = middle;
  }
  return last;
}

struct TextOptions {
  std::string input;
};

// The text, one paragraph a line.
std::string TextLines(const TextOptions& options) {
  Session session;
  const Progress progress("Reading " + options.input);
  const Ref<DocumentControl> control = OpenDocument(session, options.input);
  const std::string text = session.library.Call(kText, {control}).AsUtf8();
  std::string lines;
  for (size_t at = 0, end; at <= text.size(); at = end + 2) {
    end = std::min(text.find("\r\n", at), text.size());
    lines.append(text, at, end - at).push_back('\n');
  }
  return lines;
}

void RunText(const TextOptions& options) { std::cout << TextLines(options); }

struct FindOptions {
  std::string input;
  std::string text;
  bool whole_word = false;
  bool ignore_case = false;
};

std::string FoundRows(const FindOptions& options) {
  Session session;
  Library& library = session.library;
  const Progress progress("Searching " + options.input);
  const Ref<DocumentControl> control = OpenDocument(session, options.input);
  const int32_t search = (options.whole_word ? kWholeWord : 0) | (options.ignore_case ? kIgnoreCase : 0);
  std::string rows;
  for (const Value& found : library.Call(kFind, {control, Value::FromUtf8(options.text), search}).Items()) {
    rows +=
        TsvLine({std::to_string(library.Get(found, kFragmentStart).AsInt()),
                 std::to_string(library.Get(found, kFragmentEnd).AsInt()), library.Get(found, kFragmentText).AsUtf8()});
  }
  return rows;
}

void RunFind(const FindOptions& options) { std::cout << FoundRows(options); }

struct SaveOptions {
  std::string input;
  std::string output;
  std::vector<std::pair<std::string, std::string>> replacements;
  std::vector<std::string> bold;
  std::vector<std::string> appended;
  bool undo = false;
};

void ReplaceEach(Session& session, DocumentControl& control, const SaveOptions& options) {
  for (const auto& [old_text, new_text] : options.replacements) {
    session.library.Call(kReplaceAll, {&control, Value::FromUtf8(old_text), Value::FromUtf8(new_text)});
  }
}

// The first and last positions of each occurrence, and one DocFragment to move over them.
std::pair<Value, std::vector<std::pair<int, int>>> FindOccurrences(Library& library, DocumentControl& control,
                                                                   const std::string& text) {
  const Value occurrences = library.Call(kFind, {&control, Value::FromUtf8(text), 0});
  if (occurrences.IsNull()) return {};
  const std::vector<Value> found = occurrences.Items();
  std::vector<std::pair<int, int>> spans;
  spans.reserve(found.size());
  for (const Value& fragment : found) {
    spans.emplace_back(library.Get(fragment, kFragmentStart).AsInt(), library.Get(fragment, kFragmentEnd).AsInt());
  }
  return {found.empty() ? Value() : found.front(), std::move(spans)};
}

// Through the style of a DocFragment over each occurrence in turn. Making text bold moves no position, so the
// occurrences stay where the search found them; and one fragment moved from each to the next keeps one range live
// where the search's answer keeps one for every occurrence until the last is bold. As a replacement of every
// occurrence, making every occurrence bold is one step to undo.
void MakeEachBold(Session& session, DocumentControl& control, const SaveOptions& options) {
  Library& library = session.library;
  for (const std::string& text : options.bold) {
    const auto [fragment, spans] = FindOccurrences(library, control, text);
    if (spans.empty()) continue;
    const Value style = library.Get(fragment, kFragmentStyle);
    library.Call(kOpenGroup, {&control});
    for (const auto& [start, end] : spans) {
      library.Set(fragment, kFragmentStart, start);
      library.Set(fragment, kFragmentEnd, end);
      library.Set(style, kBold, 1);
    }
    library.Call(kCloseGroup, {&control});
  }
}

// Each document begins a paragraph of its own after what is there.
void AppendEach(Session& session, DocumentControl& control, const SaveOptions& options) {
  const Ref<IEditeurDocument> editor = control.ShownDocument()->vpclGetEditeur();
  for (const std::string& path : options.appended) {
    const Ref<DocumentControl> other = OpenDocument(session, path);
    int end = LastPosition(*editor);
    if (end > 0) editor->vInsereParagraphe(end++);
    editor->vInsereDocument(other->ShownDocument()->vpclGetModeleBrut(), end);
  }
}

void UndoEverything(Session& session, DocumentControl& control, const SaveOptions& options) {
  if (!options.undo) return;
  while (session.library.Call(kUndoCount, {&control}).AsInt() > 0) session.library.Call(kUndo, {&control});
}

// What `doc save` does to the document, in the order of the command line's promise.
using Edit = void (*)(Session&, DocumentControl&, const SaveOptions&);
constexpr Edit kEdits[] = {&ReplaceEach, &MakeEachBold, &AppendEach, &UndoEverything};

void RunSave(const SaveOptions& options) {
  Session session;
  const Progress progress("Editing " + options.input);
  const Ref<DocumentControl> control = OpenDocument(session, options.input);
  for (const Edit edit : kEdits) edit(session, *control, options);
  AboutFile(options.output, [&] {
    const Library::Outcome saved = session.library.TryCall(kSave, {control, Value::FromUtf8(options.output)});
    if (saved.result.AsBool()) return;
    throw saved.error.IsRaised() ? Failure(saved.error) : Failure("the document could not be saved");
  });
}

}  // namespace

void AddDocumentEditCommands(CLI::App& doc) {
  const auto text = AddCommand(doc, "text", "Print the text, one paragraph a line", "doc text letter.docx", RunText);
  text.parser.add_option("IN", text.options.input, "A DOCX or RTF file")->required();

  const auto find = AddCommand(doc, "find", "Print start, end and text of each occurrence, from position 1",
                               "doc find letter.docx 'Dear' --whole-word", RunFind);
  find.parser.add_option("IN", find.options.input, "A DOCX or RTF file")->required();
  find.parser.add_option("TEXT", find.options.text, "The text to look for")->required();
  find.parser.add_flag("--whole-word", find.options.whole_word, "Only whole words");
  find.parser.add_flag("--ignore-case", find.options.ignore_case, "Ignore case and accents");

  const auto save = AddCommand(
      doc, "save", "Replace, make bold, append, and optionally undo it all, then save as DOCX; OUT may be IN",
      "doc save letter.rtf -o sent.docx --replace '[name]' 'Ada' --bold 'Ada'", RunSave);
  // Texts such as "[name]" are taken as they stand, and never as lists.
  auto& [parser, options] = save;
  parser.add_option("IN", options.input, "A DOCX or RTF file")->required();
  parser.add_option("-o,--output", options.output, "The DOCX file to write")->type_name("OUT")->required();
  parser.add_option("--replace", options.replacements, "Replace every occurrence of OLD by NEW")
      ->type_name("OLD NEW")
      ->allow_extra_args(false);
  parser.add_option("--bold", options.bold, "Make every occurrence of TEXT bold")
      ->type_name("TEXT")
      ->allow_extra_args(false);
  parser.add_option("--append", options.appended, "Insert that document at the end")
      ->type_name("OTHER")
      ->allow_extra_args(false);
  parser.add_flag("--undo", options.undo, "Undo every edit, step by step, before saving");
}

}  // namespace kz::host
