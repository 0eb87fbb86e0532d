#include "docx/editing/run_operations.h"

#include "docx/editing/inline_content.h"
#include "docx/editing/section_breaks.h"
#include "docx/tree/handle.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// The child of a run that is in a tree, or null.
CElementDocx* LiveRunChildOf(CElementDocx& element) { return element.IsInTree() ? RunChildOf(element) : nullptr; }

int OpenPlaceInRun(TreeEdit& edit, CElementDocx& run_child, Side side) {
  return OpenPlace(edit, run_child, side, *RunAround(run_child).Parent());
}

template <class T, class Interface>
Ref<IAnnulation> InsertRunBeside(CElementDocx& neighbour, Side side, Interface** new_element) {
  Deliver(new_element, nullptr);
  CElementDocx* run_child = LiveRunChildOf(neighbour);
  if (!run_child) return nullptr;
  TreeEdit edit;
  const int index = OpenPlaceInRun(edit, *run_child, side);
  Deliver(new_element, &InsertRunWith<T>(edit, *RunAround(*run_child).Parent(), index));
  return edit.Finish();
}

// Takes back the properties that a run was given. It finds them from the run, which an edit of its format has often
// cut and so has a handle to already.
class CAnnulationProprietesRun final : public IAnnulation, public InNodeMemory {
 public:
  explicit CAnnulationProprietesRun(CNoeudDocx& run) : run_(&run) {}

  void Annule() override {
    CNoeudDocx* run = std::exchange(run_, {}).get();
    if (CElementDocx* properties = run ? run->FirstChild(kRPr) : nullptr) properties->Detach();
  }

 private:
  NodeHandle<CNoeudDocx> run_;
};

}  // namespace

Ref<IAnnulation> pclRetireArticle(IParagraphItem& item) {
  CElementDocx* run_child = item.vpiGetLienHypertexte() ? nullptr : LiveRunChildOf(item.Element());
  if (!run_child) return nullptr;
  if (IsAloneInRun(*run_child)) return pclRetireElement(RunAround(*run_child));

  // The item waits in a twin of its run, so that it still has its format if it is taken back in.
  TreeEdit edit;
  edit.Remove(*run_child, EmptyTwinOf(RunAround(*run_child)));
  return edit.Finish();
}

Ref<IAnnulation> pclRetireElement(CElementDocx& element) {
  if (!element.IsInTree()) return nullptr;
  TreeEdit edit;
  auto* paragraph = element.Parent()->As<CElementDocxP>();
  edit.Remove(element);
  KeepVisible(edit, paragraph);
  return edit.Finish();
}

Ref<IAnnulation> SplitRun(CElementDocx& element, Side side) {
  TreeEdit edit;
  if (CElementDocx* run_child = LiveRunChildOf(element)) OpenPlaceInRun(edit, *run_child, side);
  return edit.Finish();
}

Ref<IAnnulation> IsolateInRun(CElementDocx& element) {
  TreeEdit edit;
  edit.Add(SplitRun(element, Side::kAfter));
  edit.Add(SplitRun(element, Side::kBefore));
  return edit.Finish();
}

Ref<IAnnulation> EnsureRunProperties(CElementDocx& element) {
  CNoeudDocx* run = GiveRunProperties(element);
  return run ? MakeRef<CAnnulationProprietesRun>(*run) : nullptr;
}

CNoeudDocx* GiveRunProperties(CElementDocx& element) {
  CNoeudDocx* run = element.Ancestor(kR);
  if (!run || run->FirstChild(kRPr)) return nullptr;
  run->Enfants().Insere(CreateElement(kRPr), 0);
  return run;
}

Ref<IAnnulation> InsertTextRun(CElementDocx& neighbour, Side side, IContenuRunDocx** new_text) {
  return InsertRunBeside<CElementDocxT>(neighbour, side, new_text);
}

Ref<IAnnulation> AppendTextRun(IChampSimpleDocx& field, IContenuRunDocx** new_text) {
  TreeEdit edit;
  Deliver(new_text, &InsertRunWith<CElementDocxT>(edit, field.Element(), kAtEnd));
  return edit.Finish();
}

Ref<IAnnulation> InsertSeparateMark(ICaractereChampDocx& end_mark, ICaractereChampDocx** new_mark) {
  CElementDocxFldChar* mark = nullptr;
  Ref<IAnnulation> record = InsertRunBeside<CElementDocxFldChar>(end_mark.Element(), Side::kBefore, &mark);
  if (mark) mark->SetType(FieldMarkType::kSeparate);
  Deliver(new_mark, mark);
  return record;
}

}  // namespace kz
