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
  OwnedElement new_run = EmptyTwinOf(run);
  auto& new_text = new_run->AppendChild<CElementDocxT>();
  new_text.Attributes() = text_->Attributes();
  new_text.SetStretch(whole.Tail(offset));
  Deliver(tail, &new_text);

  CElementDocx& next_run = target ? target->Element().Enfants().Insere(std::move(new_run), kAtEnd)
                                  : run.Parent()->Enfants().Insere(std::move(new_run), run.IndexInParent() + 1);
  text_->SetStretch(whole.Head(offset));
  TreeEdit edit;
  edit.Add(MakeRef<CAnnulationCoupe>(*text_, whole, next_run));
  if (!target) edit.MoveTail(run, text_->IndexInParent() + 1, next_run);
  return edit.Finish();
}

Ref<IAnnulation> CEditionTexteDocx::pclAssureProprietesRun() { return EnsureRunProperties(*text_); }

}  // namespace kz
