/*
 * Builds a pivot definition piece by piece, has the library's engine calculate it and hands out
 * its grids. Adding a level or a measure changes the definition and drops the engine, and the next
 * Calculate, Load or Grid makes a new one through Engine(). Results belong to one engine, so the
 * order of calls is: add everything, then calculate or load, then ask for grids. A null result or
 * a false answer from the library ends in a thrown Failure.
 */
#include "host/controls/pivot_control.h"

#include <array>
#include <climits>
#include <new>

#include "foundation/text/encoding.h"
#include "host/vm/marshalling/failure.h"

namespace kz::host {
namespace {

constexpr std::array<const char16_t*, 12> kMonthNames{u"Jan.", u"Feb.", u"Mar.", u"Apr.", u"May",  u"Jun.",
                                                      u"Jul.", u"Aug.", u"Sep.", u"Oct.", u"Nov.", u"Dec."};
// A grid may be as large as the source; memory is its only limit.
constexpr int kLargestGrid = INT_MAX;

// A null answer without a raised error is taken as a lack of memory. Callers that have no error to
// show pass a fresh CXError and so get that message.
template <class Answer>
Answer Required(Answer answer, const CXError& error) {
  if (!answer) throw error.IsRaised() ? Failure(error) : Failure("the pivot engine is out of memory");
  return answer;
}

}  // namespace

void PivotView::FormatDate(TextView date, TextView mask, CXChaine& caption) {
  const std::u16string_view digits = date;
  if (digits.size() >= 8 && mask == std::u16string_view(u"MMM.")) {
    // Units 4 and 5 hold the month: "20240315" gives 0 * 10 + 3 = 3, and kMonthNames[2] is "Mar.".
    // A month outside 1 to 12 shows the eight digits instead of indexing outside the array.
    const int month = (digits[4] - u'0') * 10 + (digits[5] - u'0');
    caption.Affecte(month >= 1 && month <= 12 ? kMonthNames[month - 1] : digits.substr(0, 8));
  } else if (digits.size() >= 8) {
    // With another mask "20240315" becomes "2024-03-15"; whatever follows the eighth unit is
    // dropped.
    caption.Affecte(std::u16string(digits.substr(0, 4)) + u"-" + std::u16string(digits.substr(4, 2)) + u"-" +
                    std::u16string(digits.substr(6, 2)));
  } else {
    caption.Affecte(digits);
  }
}

void PivotView::FormatNumber(TextView number, TextView, CXChaine& caption) { caption.Affecte(number); }

bool PivotView::Report(double percentage) {
  // The callback runs before the flag is read, so a stop requested inside it already counts for
  // this report.
  if (on_report) on_report(percentage);
  return !stop_requested;
}

PivotControl::PivotControl(Library& library, IContexteNXDB& database, TextView source)
    : database_(database), view_(&database) {
  factory_ = RefCast<IFabriqueTCD>(library.RootProxy()->pclFabriqueTCD());
  if (!factory_ || !factory_->bFabriqueDisponible()) throw Failure("the library offers no pivot engine");
  definition_ = Required(factory_->piNouvelleDefinition(), CXError());
  definition_->SetSource(source);
}

PivotControl::~PivotControl() {
  // The engine holds a pointer to view_, which dies with the control, while the engine itself is
  // counted and may live on elsewhere.
  if (engine_) engine_->SetProgression(nullptr);
}

IDimensionTCD& PivotControl::DimensionOf(TextView description) {
  // The lookup enters a null reference for a new description. It is filled only after the analysis
  // has succeeded, so a description that failed is analysed again at the next call.
  Ref<IDimensionTCD>& dimension = dimensions_[std::u16string(description)];
  if (!dimension) {
    CXError error;
    const Ref<IDimensionTCD> made = Required(factory_->piNouvelleDimension(), error);
    if (!made->bAnalyseDescription(description, &database_, &error)) throw Failure(error);
    dimension = made;
  }
  return *dimension;
}

void PivotControl::Place(PivotAxis axis, IElementAxeTCD& element, TextView caption) {
  element.SetTexte(caption);
  const Ref<IAxeTCD> target = axis == PivotAxis::kColumns ? definition_->piGetAxe1()
                              : axis == PivotAxis::kRows  ? definition_->piGetAxe2()
                                                          : definition_->piGetAxe3();
  // Inserting at the current count appends, so the elements of an axis stand in the order of the
  // calls.
  target->InsereElement(element, target->nGetNbElements());
  // The engine was made from the definition before this change; Engine() makes another when one is
  // next needed.
  engine_ = nullptr;
}

void PivotControl::AddLevel(PivotAxis axis, TextView description, int level, TextView caption) {
  const Ref<IElementAxeTCD> element = DimensionOf(description).piCreeElementAxe(level);
  if (!element) throw Failure(Utf16ToUtf8(description) + " has no level " + std::to_string(level));
  Place(axis, *element, caption);
}

void PivotControl::AddDateLevel(PivotAxis axis, TextView description, DatePart part, TextView caption) {
  const Ref<IElementAxeTCD> element = DimensionOf(description).piCreeElementAxeDate(part);
  if (!element) throw Failure(Utf16ToUtf8(caption) + " is not a date");
  Place(axis, *element, caption);
}

void PivotControl::AddMeasure(Aggregation code, TextView item, TextView label) {
  const Ref<IMesureTCD> measure = Required(definition_->piGetListeMesures()->piNouvelleMesure(), CXError());
  measure->SetNom(item);
  measure->SetLibelle(label);
  measure->pclAgregation()->SetCode(code);
  engine_ = nullptr;
}

IMoteurTCD& PivotControl::Engine() {
  if (!engine_) {
    CXError error;
    engine_ = Required(definition_->piCreeMoteur(&database_, nullptr, nullptr, BindMode::kLenient, &error), error);
    // Each new engine needs the view again, or its percentages would not reach on_report.
    engine_->SetProgression(&view_);
  }
  return *engine_;
}

void PivotControl::Calculate() {
  CXError error;
  IMoteurTCD& engine = Engine();
  // The procedures are bound first, and a failure there skips the calculation, so the error is
  // that of the step that failed.
  if (!engine.bLieProcedures(nullptr, &error) || !engine.bCalcule(&error)) throw Failure(error);
}

CXTamponOctets PivotControl::Save() const {
  CXTamponOctets image;
  // Before any engine exists the image stays as it was constructed.
  if (engine_) engine_->Sauve(image, 0, *definition_);
  return image;
}

void PivotControl::Load(const CXTamponOctets& image) {
  CXError error;
  Ref<IDefinitionTCD> loaded;
  uint32_t flags = 0;
  // The control goes on with its own definition_; what comes back in `loaded` and `flags` is let
  // go.
  if (!Engine().bCharge(image, &database_, *definition_, loaded, flags, &error)) throw Failure(error);
}

Ref<IGrilleTCD> PivotControl::Grid(bool totals) {
  CXError error;
  // The totals come as a pair, a column and a row, or not at all.
  const uint32_t options = kGridMeasuresAlongColumns | (totals ? kGridTotalColumn | kGridTotalRow : 0);
  return Required(Engine().piConstruitGrille(*definition_, nullptr, kLargestGrid, kLargestGrid, options, &error),
                  error);
}

}  // namespace kz::host
