#include "docx/editing/text_editor.h"

#include <algorithm>
#include <utility>

#include "docx/editing/inline_content.h"
#include "docx/text/paragraph.h"
#include "docx/tree/handle.h"

namespace kz {
namespace {

class CAnnulationTexte final : public IAnnulation {
 public:
  CAnnulationTexte(CElementDocxT& element, CharacterStretch text) : element_(&element), text_(std::move(text)) {}

  void Annule() override {
    if (element_) element_->SetStretch(std::exchange(text_, element_->Stretch()));
  }

 private:
  NodeHandle<CElementDocxT> element_;
  CharacterStretch text_;
};

// Undoes a cut: takes the new run out, and gives the text back the characters that it took. One record for both steps,
// since a formatting step cuts twice and a long paragraph holds thousands of them.
class CAnnulationCoupe final : public IAnnulation, public InNodeMemory {
 public:
  CAnnulationCoupe(CElementDocxT& text, CharacterStretch whole, CElementDocx& new_run)
      : text_(&text), whole_(std::move(whole)), new_run_(&new_run) {}

  void Annule() override {
    if (CElementDocx* new_run = std::exchange(new_run_, {}).get()) new_run->Detach();
    if (CElementDocxT* text = std::exchange(text_, {}).get()) text->SetStretch(std::move(whole_));
  }

 private:
  NodeHandle<CElementDocxT> text_;
  CharacterStretch whole_;
  NodeHandle<CElementDocx> new_run_;
};

// Undoes the two cuts that give some characters of a text a run of their own: gives the items that followed the text
// back to its run, takes the two new runs out, and gives the text back its characters. Until then the text is the last
// child of its run. The record holds the three runs: when a format goes over the parts of a long text one after the
// other, the run cut next is the tail of the cut before, and one handle serves both records. The run of the characters
// is held too, since a change that was not recorded may have put something beside it or moved it to another paragraph,
// and it must not stay as a second copy of them.
class CAnnulationCoupeDouble final : public IAnnulation, public InNodeMemory {
 public:
  CAnnulationCoupeDouble(CElementDocx& run, CharacterStretch whole, CElementDocx& middle, CElementDocx& tail)
      : run_(&run), middle_(&middle), tail_(&tail), whole_(std::move(whole)), moved_from_(tail.Enfants().Count()) {}

  void Annule() override {
    CElementDocx* run = std::exchange(run_, {}).get();
    CElementDocx* middle = std::exchange(middle_, {}).get();
    CElementDocx* tail = std::exchange(tail_, {}).get();
    const ElementSpan children = run ? run->Children() : ElementSpan();
    CElementDocxT* text = children.empty() ? nullptr : children.back()->As<CElementDocxT>();
    if (run && tail && tail->Enfants().pclElement(moved_from_)) {
      tail->Enfants().MoveTail(moved_from_, run->Enfants());
    }
    if (middle) middle->Detach();
    if (tail) tail->Detach();
    if (text) text->SetStretch(std::move(whole_));
  }

 private:
  NodeHandle<CElementDocx> run_;
  NodeHandle<CElementDocx> middle_;
  NodeHandle<CElementDocx> tail_;
  CharacterStretch whole_;
  // The first of the items that the tail took.
  int moved_from_;
};

// A run of the same format as the text's, with a copy of the text that holds those characters.
OwnedElement TwinWith(const CElementDocxT& text, CharacterStretch characters, CElementDocxT*& new_text) {
  OwnedElement new_run = EmptyTwinOf(RunAround(text));
  new_text = &new_run->AppendChild<CElementDocxT>();
  new_text->Attributes() = text.Attributes();
  new_text->SetStretch(std::move(characters));
  return new_run;
}

// The characters that a replacement would take.
std::u16string_view Within(std::u16string_view text, int offset, int count) {
  const size_t start = std::min<size_t>(std::max(offset, 0), text.size());
  return text.substr(start, std::max(count, 0));
}

}  // namespace

std::optional<CEditionTexteDocx> IContenuRunDocx::vpclGetEdition() {
  auto* text = Element().As<CElementDocxT>();
  return text ? std::optional(CEditionTexteDocx(*text)) : std::nullopt;
}

Ref<IAnnulation> CEditionTexteDocx::pclSetTexte(CXChaine text) {
  return SetStretch(CharacterStretch::Whole(std::move(text)));
}

Ref<IAnnulation> CEditionTexteDocx::SetStretch(CharacterStretch text) {
  Ref<IAnnulation> record = MakeRef<CAnnulationTexte>(*text_, std::move(text));
  record->Annule();
  return record;
}

Ref<IAnnulation> CEditionTexteDocx::ReplaceCharacters(int offset, int count, std::u16string_view characters) {
  Ref<IAnnulation> record = UndoWith([element = NodeHandle(text_), offset, count = static_cast<int>(characters.size()),
                                      former = CXChaine(Within(text_->CharacterView(), offset, count))] {
    if (element) element->ReplaceCharacters(offset, count, former.view());
  });
  text_->ReplaceCharacters(offset, count, characters);
  return record;
}

Ref<IAnnulation> CEditionTexteDocx::pclCoupe(int offset, IParagrapheDocx* target, IContenuRunDocx** tail) {
  Deliver(tail, nullptr);
  if (!text_->IsInTree()) return nullptr;
  // Both halves keep the buffer that the whole text had, and so does the record.
  const CharacterStretch whole = text_->Stretch();
  offset = std::clamp(offset, 0, whole.length);

  CElementDocx& run = RunAround(*text_);
  CElementDocxT* new_text = nullptr;
  OwnedElement new_run = TwinWith(*text_, whole.Tail(offset), new_text);
  Deliver(tail, new_text);

  CElementDocx& next_run = target ? target->Element().Enfants().Insere(std::move(new_run), kAtEnd)
                                  : run.Parent()->Enfants().Insere(std::move(new_run), run.IndexInParent() + 1);
  text_->SetStretch(whole.Head(offset));
  TreeEdit edit;
  edit.Add(MakeRef<CAnnulationCoupe>(*text_, whole, next_run));
  if (!target) edit.MoveTail(run, text_->IndexInParent() + 1, next_run);
  return edit.Finish();
}

Ref<IAnnulation> CEditionTexteDocx::CutAround(int start, int end, IContenuRunDocx** middle) {
  Deliver(middle, nullptr);
  if (!text_->IsInTree()) return nullptr;
  const CharacterStretch whole = text_->Stretch();
  end = std::clamp(end, 0, whole.length);
  start = std::clamp(start, 0, end);

  // As a cut at the end, then one at the start: the run of the characters goes between this run and the tail's.
  CElementDocx& run = RunAround(*text_);
  CNoeudDocx& parent = *run.Parent();
  CElementDocxT* new_text = nullptr;
  CElementDocx& tail_run =
      parent.Enfants().Insere(TwinWith(*text_, whole.Tail(end), new_text), run.IndexInParent() + 1);
  const CharacterStretch characters{whole.buffer, whole.start + start, end - start};
  CElementDocx& middle_run = parent.Enfants().Insere(TwinWith(*text_, characters, new_text), run.IndexInParent() + 1);
  Deliver(middle, new_text);
  text_->SetStretch(whole.Head(start));

  Ref<IAnnulation> record = MakeRef<CAnnulationCoupeDouble>(run, whole, middle_run, tail_run);
  if (run.Enfants().pclElement(text_->IndexInParent() + 1)) {
    run.Enfants().MoveTail(text_->IndexInParent() + 1, tail_run.Enfants());
  }
  return record;
}

Ref<IAnnulation> CEditionTexteDocx::pclAssureProprietesRun() { return EnsureRunProperties(*text_); }

}  // namespace kz
