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
  CAnnulationTexte(CElementDocxT& element, CXChaine text) : element_(&element), text_(std::move(text)) {}

  void Annule() override {
    if (element_) element_->SetCharacters(std::exchange(text_, element_->Characters()));
  }

 private:
  NodeHandle<CElementDocxT> element_;
  CXChaine text_;
};

void Splice(CElementDocxT& element, int offset, int count, std::u16string_view characters) {
  const std::u16string_view text = element.Text();
  const size_t start = std::min<size_t>(offset, text.size());
  const size_t end = std::min(start + count, text.size());
  CXChaine spliced;
  if (spliced.nConcateneTextes({text.substr(0, start), characters, text.substr(end)}) != 0) throw std::bad_alloc();
  element.SetCharacters(std::move(spliced));
}

}  // namespace

std::optional<CEditionTexteDocx> IContenuRunDocx::vpclGetEdition() {
  auto* text = Element().As<CElementDocxT>();
  return text ? std::optional(CEditionTexteDocx(*text)) : std::nullopt;
}

Ref<IAnnulation> CEditionTexteDocx::pclSetTexte(CXChaine text) {
  Ref<IAnnulation> record = MakeRef<CAnnulationTexte>(*text_, std::move(text));
  record->Annule();
  return record;
}

Ref<IAnnulation> CEditionTexteDocx::ReplaceCharacters(int offset, int count, std::u16string_view characters) {
  Ref<IAnnulation> record = UndoWith([element = NodeHandle(text_), offset, count = static_cast<int>(characters.size()),
                                      former = text_->Characters().Milieu(offset, count)] {
    if (element) Splice(*element.get(), offset, count, former);
  });
  Splice(*text_, offset, count, characters);
  return record;
}

Ref<IAnnulation> CEditionTexteDocx::pclCoupe(int offset, IParagrapheDocx* target, IContenuRunDocx** tail) {
  Deliver(tail, nullptr);
  if (!text_->IsInTree()) return nullptr;
  const CXChaine whole = text_->Characters();
  offset = std::clamp(offset, 0, whole.nLongueur());

  CElementDocx& run = RunAround(*text_);
  OwnedElement new_run = EmptyTwinOf(run);
  auto& new_text = new_run->AppendChild<CElementDocxT>();
  new_text.Attributes() = text_->Attributes();
  new_text.SetCharacters(whole.Milieu(offset));
  Deliver(tail, &new_text);

  TreeEdit edit;
  edit.Add(pclSetTexte(whole.Gauche(offset)));
  if (target) {
    edit.Insert(std::move(new_run), target->Element(), kAtEnd);
  } else {
    CElementDocx& next_run = edit.Insert(std::move(new_run), *run.Parent(), run.IndexInParent() + 1);
    edit.MoveTail(run, text_->IndexInParent() + 1, next_run);
  }
  return edit.Finish();
}

Ref<IAnnulation> CEditionTexteDocx::pclAssureProprietesRun() { return EnsureRunProperties(*text_); }

}  // namespace kz
