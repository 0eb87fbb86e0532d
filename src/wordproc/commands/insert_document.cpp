#include "wordproc/commands/insert_document.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "docx/editing/paragraph_builder.h"
#include "docx/editing/paragraph_operations.h"
#include "docx/editing/part_operations.h"
#include "docx/editing/tree_edit.h"
#include "docx/numbering/numbering_part.h"
#include "docx/package/drawing_ids.h"
#include "docx/pictures/picture_operations.h"
#include "docx/tables/table.h"
#include "wordproc/commands/insertions.h"
#include "wordproc/history/history.h"
#include "wordproc/positions/adjustment.h"
#include "wordproc/text/counting.h"

namespace kz {
namespace {

constexpr std::string_view kNoteReferences[] = {"footnoteReference", "endnoteReference", "commentReference",
                                                "commentRangeStart", "commentRangeEnd"};

// Notes and comments are not copied. A reference would name another one, or none, for which readers refuse the file.
void DropNoteReferences(CElementDocx& element) {
  for (int index = static_cast<int>(element.Children().size()) - 1; index >= 0; --index) {
    CElementDocx& child = *element.Children()[index];
    if (std::ranges::count(kNoteReferences, child.LocalName()) > 0) {
      element.Enfants().Supprime(index);
    } else {
      DropNoteReferences(child);
    }
  }
}

void CopyDeclarations(IContexteDocument& document, const CDocumentDocx& source, CGroupeAnnulation& undo) {
  CPartieDocx& part = *document.piGetModele()->Content()->pclGetPartie();
  undo.Ajoute(pclAjouteDeclarationsEspaceNoms(part, source.MainPart()->Declarations()));
}

// Ids stay as they are, so one that the target already has stands for the target's list.
void CopyList(IContexteDocument& document, const CDocumentDocx& source, int32_t id, CGroupeAnnulation& undo) {
  const auto* lists = source.RegisteredPart<CPartieDocxNumbering>();
  const CElementDocxNum* list = lists ? lists->pclChercheNum(id) : nullptr;
  if (!list) return;

  auto* own_lists = document.Model().RegisteredPart<CPartieDocxNumbering>();
  if (!own_lists) return undo.Ajoute(COperationsParagraphes::pclCopieNumerotation(document.Model(), *lists));
  if (own_lists->pclChercheNum(id)) return;

  undo.Ajoute(COperationsParagraphes::pclAjouteCopieElement(own_lists->Enfants(), *list));
  const CElementDocx* definition = lists->pclChercheAbstractNum(list->AbstractNumId());
  if (definition && !own_lists->pclChercheAbstractNum(list->AbstractNumId())) {
    undo.Ajoute(COperationsParagraphes::pclAjouteCopieElement(own_lists->Enfants(), *definition));
  }
}

void CopyNumbering(IContexteDocument& document, const CDocumentDocx& source, IParagrapheDocx& paragraph,
                   CGroupeAnnulation& undo) {
  const INumerotationDocx* numbering = paragraph.vpiGetFormatParagraphe()->vpiGetNumerotation();
  if (numbering) CopyList(document, source, numbering->vnGetNumId(), undo);
}

bool IsNamed(const CElementDocx& element, std::string_view name) {
  return element.LocalName() == name && (!element.Name() || element.Name()->ns() == XmlNamespace::kWml);
}

std::optional<int32_t> IntegerOf(std::optional<std::string_view> text) {
  int32_t value = 0;
  if (!text || std::from_chars(text->data(), text->data() + text->size(), value).ec != std::errc()) return std::nullopt;
  return value;
}

// The lists that an element names anywhere in it, in the paragraphs of its tables as in those that the model keeps as
// they were read, such as a content control's or a text box's.
void CopyListsOf(IContexteDocument& document, const CDocumentDocx& source, const CElementDocx& element,
                 CGroupeAnnulation& undo) {
  for (const OwnedElement& child : element.Children()) {
    if (IsNamed(*child, "numId") && IsNamed(element, "numPr")) {
      if (const auto id = IntegerOf(child->Attributes().Find(Wml("val")))) CopyList(document, source, *id, undo);
    } else {
      CopyListsOf(document, source, *child, undo);
    }
  }
}

// A copied block brings no section break: the sections are the target's.
void DropSectionBreaks(CElementDocx& element) {
  for (int index = static_cast<int>(element.Children().size()) - 1; index >= 0; --index) {
    CElementDocx& child = *element.Children()[index];
    if (IsNamed(child, "sectPr")) {
      element.Enfants().Supprime(index);
    } else {
      DropSectionBreaks(child);
    }
  }
}

bool IsBookmarkMark(const CElementDocx& element) {
  return IsNamed(element, "bookmarkStart") || IsNamed(element, "bookmarkEnd");
}

// Gives the bookmarks and content controls of the copies ids that the target does not use. An id that the target
// has not used yet is kept. The two ends of a bookmark share an id, so each id of the source is given one id for the
// whole insertion.
class CopiedIds final : public Counted {
 public:
  explicit CopiedIds(const CNoeudDocx* target) {
    if (target) Note(*target);
  }

  void Renumber(CElementDocx& copy, const CElementDocx* parent = nullptr) {
    if (auto* id = IdOf(copy, parent)) {
      if (const auto value = copy.Attributes().Find(id->attribute)) {
        const auto [entry, is_new] = id->kept.try_emplace(std::string(*value));
        if (is_new) entry->second = Take(*id, IntegerOf(*value));
        copy.Attributes().Set(id->attribute, entry->second);
      }
    }
    for (const OwnedElement& child : copy.Children()) Renumber(*child, &copy);
  }

 private:
  struct Ids {
    KnownName attribute;
    std::set<int64_t> used;
    // From the source's id to the copies'.
    std::map<std::string, std::string> kept;
  };

  Ids* IdOf(const CElementDocx& element, const CElementDocx* parent) {
    if (IsBookmarkMark(element)) return &bookmarks_;
    return parent && IsNamed(element, "id") && IsNamed(*parent, "sdtPr") ? &controls_ : nullptr;
  }

  void Note(const CNoeudDocx& node, const CElementDocx* element = nullptr) {
    for (const OwnedElement& child : node.Children()) {
      if (Ids* id = IdOf(*child, element)) {
        if (const auto value = IntegerOf(child->Attributes().Find(id->attribute))) id->used.insert(*value);
      }
      Note(*child, child.get());
    }
  }

  // The id itself when nobody uses it yet, else one above all those used, or the first one free.
  static std::string Take(Ids& id, std::optional<int32_t> wanted) {
    int64_t value = wanted.value_or(0);
    if (!wanted || id.used.contains(value)) {
      value = id.used.empty() ? 0 : *id.used.rbegin() + 1;
      for (value = value > INT32_MAX ? 0 : value; id.used.contains(value);) ++value;
    }
    id.used.insert(value);
    return std::to_string(value);
  }

  Ids bookmarks_{.attribute = Wml("id")};
  Ids controls_{.attribute = Wml("val")};
};

// The drawing ids that a copy was given when the command first ran, given to it again at a redo: new ids are never
// handed out twice, and a redo repeats the first execution.
class CopiedDrawingIds {
 public:
  void KeepOrRestore(CElementDocx& copy) {
    size_t next = 0;
    Visit(copy, next);
  }

 private:
  void Visit(CElementDocx& element, size_t& next) {
    if (element.LocalName() == DrawingIds::kElementName) {
      if (const auto id = element.Attributes().Find(kId)) {
        if (next < ids_.size()) {
          element.Attributes().Set(kId, ids_[next]);
        } else {
          ids_.emplace_back(*id);
        }
        ++next;
      }
    }
    for (const OwnedElement& child : element.Children()) Visit(*child, next);
  }

  static constexpr KnownName kId = Unprefixed("id");
  std::vector<std::string> ids_;
};

// A block of the source, with the bookmark ends that lie between it and its neighbours in the body: those in front
// of it, and those behind the last block.
struct SourceBlock {
  CElementDocx* element;
  std::vector<const CElementDocx*> marks_before;
  std::vector<const CElementDocx*> marks_after;
};

// Copies of the marks, their ids renumbered.
std::vector<OwnedElement> CopiesOf(const std::vector<const CElementDocx*>& marks, CopiedIds& ids) {
  std::vector<OwnedElement> copies;
  for (const CElementDocx* mark : marks) {
    copies.push_back(mark->Clone());
    ids.Renumber(*copies.back());
  }
  return copies;
}

// Puts an element right in front of a later sibling, unless it is there already.
Ref<IAnnulation> MoveBefore(CElementDocx& element, CElementDocx& next) {
  const int index = next.IndexInParent() - 1;
  if (element.IndexInParent() == index) return nullptr;
  TreeEdit edit;
  edit.Move(element, *next.Parent(), index);
  return edit.Finish();
}

// Inserts a copy of one paragraph between the halves of a broken one, after the copies that are already there.
class CCommandeInsertionParagraphe final : public RecordingCommand {
 public:
  // `mark_position` is the end of the paragraph that the copy follows.
  CCommandeInsertionParagraphe(IContexteDocument& document, Ref<CDocumentDocx> source, Ref<CopiedIds> ids,
                               const SourceBlock& block, int mark_position, bool first, bool last)
      : document_(document),
        source_(std::move(source)),
        ids_(std::move(ids)),
        block_(block),
        paragraph_(*block.element->As<CElementDocxP>()),
        mark_position_(mark_position),
        first_(first),
        last_(last) {}

  // Once executed: the end of the copy.
  int NextMarkPosition() const { return next_mark_position_; }

 private:
  bool Apply(CGroupeAnnulation& undo) override {
    const auto previous = document_.Paragraphs().Containing(mark_position_);
    const auto tail = previous ? document_.Paragraphs().At(previous->number + 1) : std::nullopt;
    if (!tail) return false;

    if (first_) _CopieEspacesNoms(undo);
    _CopieNumerotation(undo);
    IParagrapheDocx* copy = nullptr;
    undo.Ajoute(document_.piGetModele()->vpclGetOperationsParagraphes().pclInsereCopieParagraphe(*previous->paragraph,
                                                                                                 paragraph_, &copy));
    if (!copy) return false;
    // Tables copied since the previous paragraph stand between it and the tail: the copy goes behind them.
    undo.Ajoute(MoveBefore(copy->Element(), tail->paragraph->Element()));
    DropNoteReferences(copy->Element());
    drawing_ids_.KeepOrRestore(copy->Element());
    ids_->Renumber(copy->Element());
    AddMarks(copy->Element());
    _CopieRelations(*copy, undo);

    const ParagraphPlace place = first_ ? JoinHead(*previous, *copy, undo) : Announce(*copy, tail->start, undo);
    next_mark_position_ = place.end;
    if (last_) Join(place, *tail->paragraph, IntervalEdit::Removal(place.end, 1 + LabelLength(*tail->paragraph)), undo);
    return true;
  }

  // The copy is new: nothing to record. Its text lies between the marks that lay around the paragraph.
  void AddMarks(CElementDocx& copy) {
    int index = copy.FirstChild(ETypeNoeudDocx::kPPr) ? 1 : 0;
    for (OwnedElement& mark : CopiesOf(block_.marks_before, *ids_)) copy.Enfants().Insere(std::move(mark), index++);
    for (OwnedElement& mark : CopiesOf(block_.marks_after, *ids_)) copy.Enfants().nAjoute(std::move(mark));
  }

  // Both answer where the paragraph that now ends with the copy lies.
  ParagraphPlace JoinHead(const ParagraphPlace& head, IParagrapheDocx& copy, CGroupeAnnulation& undo) {
    // An empty head gives way to the properties of the copy.
    CElementDocx* properties = head.paragraph->Element().FirstChild(ETypeNoeudDocx::kPPr);
    if (properties && head.start == head.end) undo.Ajoute(pclRetireElement(*properties));
    Join(head, copy, IntervalEdit::Insertion(head.end, ContentLength(copy)), undo);
    return PlaceFrom(*head.paragraph, head.start);
  }

  ParagraphPlace Announce(IParagrapheDocx& copy, int start, CGroupeAnnulation& undo) {
    const ParagraphPlace place = PlaceFrom(copy, start);
    undo.Ajoute(AdjustPositions(document_, IntervalEdit::Insertion(start, place.end + 1 - start)));
    return place;
  }

  static ParagraphPlace PlaceFrom(IParagrapheDocx& paragraph, int start) {
    return {.paragraph = &paragraph,
            .start = start,
            .content_start = start + LabelLength(paragraph),
            .end = start + nLongueurParagraphe(&paragraph)};
  }

  void Join(const ParagraphPlace& place, IParagrapheDocx& next, IntervalEdit edit, CGroupeAnnulation& undo) {
    undo.Ajoute(place.paragraph->vpclGetConstructeur().pclAjouteParagraphe(next));
    undo.Ajoute(AdjustPositions(document_, edit));
    undo.Ajoute(AdjustForLabel(document_, *place.paragraph, place.start, place.content_start > place.start));
  }

  void _CopieEspacesNoms(CGroupeAnnulation& undo) { CopyDeclarations(document_, *source_, undo); }
  // The paragraph's own list, and those of the paragraphs it holds, such as a text box's.
  void _CopieNumerotation(CGroupeAnnulation& undo) {
    CopyNumbering(document_, *source_, paragraph_, undo);
    CopyListsOf(document_, *source_, paragraph_.Element(), undo);
  }

  void _CopieRelations(IParagrapheDocx& copy, CGroupeAnnulation& undo) {
    undo.Ajoute(ImportRelationshipsOf(copy.Element(), *source_->MainPart()));
  }

  IContexteDocument& document_;
  const Ref<CDocumentDocx> source_;
  const Ref<CopiedIds> ids_;
  const SourceBlock block_;
  IParagrapheDocx& paragraph_;
  const int mark_position_;
  const bool first_;
  const bool last_;
  int next_mark_position_ = 0;
  CopiedDrawingIds drawing_ids_;
};

// Inserts a copy of a block that has no positions, with all that it holds, between the halves of a broken paragraph,
// after the copies that are already there: a table, or a content control, whose paragraphs the model keeps as they
// were read. No position moves.
class CCommandeInsertionBloc final : public RecordingCommand {
 public:
  // `mark_position` is the end of the paragraph that the copies so far end with.
  CCommandeInsertionBloc(IContexteDocument& document, Ref<CDocumentDocx> source, Ref<CopiedIds> ids,
                         const SourceBlock& block, int mark_position, bool first)
      : document_(document),
        source_(std::move(source)),
        ids_(std::move(ids)),
        block_(block),
        mark_position_(mark_position),
        first_(first) {}

 private:
  bool Apply(CGroupeAnnulation& undo) override {
    const auto previous = document_.Paragraphs().Containing(mark_position_);
    const auto tail = previous ? document_.Paragraphs().At(previous->number + 1) : std::nullopt;
    if (!tail) return false;
    CElementDocx& next = tail->paragraph->Element();
    CNoeudDocx& parent = *next.Parent();

    if (first_) CopyDeclarations(document_, *source_, undo);
    CopyListsOf(document_, *source_, *block_.element, undo);
    OwnedElement copy = block_.element->Clone(&parent);
    DropNoteReferences(*copy);
    DropSectionBreaks(*copy);
    RenumberDrawings(*copy);
    drawing_ids_.KeepOrRestore(*copy);
    ids_->Renumber(*copy);
    // The block and the marks around it, in the order of the source.
    TreeEdit edit;
    for (OwnedElement& mark : CopiesOf(block_.marks_before, *ids_)) {
      edit.Insert(std::move(mark), parent, next.IndexInParent());
    }
    CElementDocx& inserted = edit.Insert(std::move(copy), parent, next.IndexInParent());
    for (OwnedElement& mark : CopiesOf(block_.marks_after, *ids_)) {
      edit.Insert(std::move(mark), parent, next.IndexInParent());
    }
    undo.Ajoute(edit.Finish());
    undo.Ajoute(ImportRelationshipsOf(inserted, *source_->MainPart()));
    return true;
  }

  IContexteDocument& document_;
  const Ref<CDocumentDocx> source_;
  const Ref<CopiedIds> ids_;
  const SourceBlock block_;
  const int mark_position_;
  const bool first_;
  CopiedDrawingIds drawing_ids_;
};

// Content controls and custom markup around paragraphs and tables, which the model keeps as they were read.
bool IsKeptBlock(const CElementDocx& element) {
  return element.vnGetType() == ETypeNoeudDocx::kUnknown && (IsNamed(element, "sdt") || IsNamed(element, "customXml"));
}

}  // namespace

void InsertDocument(IContexteDocument& document, const Ref<CDocumentDocx>& source, int position) {
  // The paragraphs that have positions, and the blocks, whose paragraphs have none and come along with them.
  std::vector<SourceBlock> blocks;
  std::vector<const CElementDocx*> marks;
  const CNoeudDocx* body = source->Content();
  for (const OwnedElement& child : body ? body->Children() : ElementSpan()) {
    auto* paragraph = child->As<CElementDocxP>();
    if ((paragraph && !paragraph->IsBareSectionBreak()) || child->As<CElementDocxTbl>() || IsKeptBlock(*child)) {
      blocks.push_back({.element = child.get(), .marks_before = std::exchange(marks, {}), .marks_after = {}});
    } else if (child->vnGetType() == ETypeNoeudDocx::kUnknown && IsBookmarkMark(*child)) {
      marks.push_back(child.get());
    }
  }
  if (blocks.empty()) return;
  blocks.back().marks_after = std::move(marks);

  CHistoriqueCommandes& history = document.History();
  const CHistoriqueCommandes::Group group(history);
  const auto split = MakeRef<CCommandeSautParagraphe>(document, position);
  if (!history.ExecuteEtEnregistre(split)) return;

  // The first block joins the text before the position when it is a paragraph, and the last the text after it.
  const auto ids = MakeRef<CopiedIds>(document.Model().MainPart());
  int mark_position = split->MarkPosition();
  const size_t count = blocks.size();
  for (size_t number = 0; number < count; ++number) {
    const bool first = number == 0, last = number == count - 1;
    if (!blocks[number].element->As<CElementDocxP>()) {
      history.ExecuteEtEnregistre(
          MakeRef<CCommandeInsertionBloc>(document, source, ids, blocks[number], mark_position, first));
      continue;
    }
    const auto command =
        MakeRef<CCommandeInsertionParagraphe>(document, source, ids, blocks[number], mark_position, first, last);
    if (history.ExecuteEtEnregistre(command)) mark_position = command->NextMarkPosition();
  }
}

}  // namespace kz
