/*
 * Gives the language a paragraph's layout, borders and tab stops, through setter objects that read
 * the model and through ChangeProperty, which carries the writes. A layout shares its setter with
 * its copies and with the frame that it hands out, so all of them act on one paragraph. Lengths
 * pass through Micrometres on the way in and Millimetres on the way out, and one that cannot be
 * converted is not written. Once the setter has no document, reads answer a default and writes are
 * skipped.
 */
#include "wordproc/types/objects/layout_object.h"

#include <utility>

#include "wordproc/setters/property_command.h"

namespace kz {
namespace {

using Setter = CModificateurFormat;

// The language's alignments, by the model's; the model swaps centre and right.
int32_t LanguageAlignment(ParagraphAlignment alignment) {
  switch (alignment) {
    case ParagraphAlignment::kRight: return 2;
    case ParagraphAlignment::kCenter: return 1;
    case ParagraphAlignment::kJustified: return 3;
    // Any other alignment of the model reads as 0, and writing that 0 back stores kLeft.
    default: return 0;
  }
}

ParagraphAlignment ModelAlignment(int32_t alignment) {
  switch (alignment) {
    case 1: return ParagraphAlignment::kCenter;
    case 2: return ParagraphAlignment::kRight;
    case 3: return ParagraphAlignment::kJustified;
    // A number outside 1 to 3, negative ones included, sets left instead of being ignored.
    default: return ParagraphAlignment::kLeft;
  }
}

// Each leader that can be written, and its text.
constexpr struct {
  TabLeader leader;
  // One UTF-16 unit without terminator, which is why both directions use a view of length 1 over
  // it.
  char16_t text;
} kLeaders[] = {
    {TabLeader::kDot, u'.'},
    {TabLeader::kHyphen, u'\u2010'},
    {TabLeader::kUnderscore, u'_'},
    {TabLeader::kMiddleDot, u'\u00B7'},
};

}  // namespace

// While the flag is down vModifie does nothing, so changes that the frame sees during the read do
// not reach the history. The flag must be up again afterwards, or later edits of the frame would
// be lost.
void CCadreMiseEnPage::Refresh() {
  notifying_ = false;
  setter_->vLitBordures(*this);
  notifying_ = true;
}

// Silent like Refresh: SetCadre calls vModifie once afterwards, so the whole frame goes out as a
// single change.
void CCadreMiseEnPage::Adopt(const CCadre& other) {
  notifying_ = false;
  CopieDe(other);
  notifying_ = true;
}

void CCadreMiseEnPage::vModifie() {
  if (notifying_) ChangeProperty<&Setter::vpiSetBordures>(*setter_, BorderLinesOf(*this));
}

// A frame keeps the setter that it was built with, so a new setter needs a new frame. One handed
// out earlier goes on editing the former paragraph.
void CDocMiseEnPage::Lie(IContexteDocument* document, IParagrapheDocx* paragraph) {
  setter_ = MakeRef<CModificateurFormat>(document, paragraph);
  frame_ = nullptr;
}

void CDocMiseEnPage::CopieVM(const CDocMiseEnPage& source) {
  if (&source == this) return;
  setter_ = source.setter_;
  frame_ = nullptr;
}

// The result type is taken from the getter itself, so an unbound layout answers that type's zero
// value, and one template serves lengths, rules and colours.
template <auto kRead>
auto CDocMiseEnPage::Read() const {
  using Value = decltype((std::declval<const Setter&>().*kRead)());
  const Setter* setter = Bound();
  return setter ? (setter->*kRead)() : Value{};
}

template <auto kWrite, class Value>
void CDocMiseEnPage::Write(Value value) {
  if (Setter* setter = Bound()) ChangeProperty<kWrite>(*setter, value);
}

template <auto kWrite>
void CDocMiseEnPage::WriteLength(double millimetres) {
  if (const std::optional<int32_t> length = Micrometres(millimetres)) Write<kWrite>(*length);
}

double CDocMiseEnPage::dGetRetraitGauche() const { return Millimetres(Read<&Setter::vnGetRetraitGauche>()); }
void CDocMiseEnPage::SetRetraitGauche(double millimetres) { WriteLength<&Setter::vpiSetRetraitGauche>(millimetres); }

double CDocMiseEnPage::dGetRetraitPremiereLigne() const {
  return Millimetres(Read<&Setter::vnGetRetraitPremiereLigne>());
}
void CDocMiseEnPage::SetRetraitPremiereLigne(double millimetres) {
  WriteLength<&Setter::vpiSetRetraitPremiereLigne>(millimetres);
}

double CDocMiseEnPage::dGetRetraitDroit() const { return Millimetres(Read<&Setter::vnGetRetraitDroit>()); }
void CDocMiseEnPage::SetRetraitDroit(double millimetres) { WriteLength<&Setter::vpiSetRetraitDroit>(millimetres); }

double CDocMiseEnPage::dGetEspaceAvant() const { return Millimetres(Read<&Setter::vnGetEspaceAvant>()); }
void CDocMiseEnPage::SetEspaceAvant(double millimetres) { WriteLength<&Setter::vpiSetEspaceAvant>(millimetres); }

double CDocMiseEnPage::dGetEspaceApres() const { return Millimetres(Read<&Setter::vnGetEspaceApres>()); }
void CDocMiseEnPage::SetEspaceApres(double millimetres) { WriteLength<&Setter::vpiSetEspaceApres>(millimetres); }

int32_t CDocMiseEnPage::nGetRegleInterligne() const {
  return Bound() ? static_cast<int32_t>(Read<&Setter::vnGetRegleInterligne>()) : 0;
}
void CDocMiseEnPage::SetRegleInterligne(int32_t rule) {
  // The range is checked before the cast, so a number that names no rule leaves the present one in
  // force.
  if (rule >= 0 && rule <= static_cast<int32_t>(LineRule::kAuto)) {
    Write<&Setter::vpiSetRegleInterligne>(static_cast<LineRule>(rule));
  }
}

// One conversion serves both meanings: 1.5 lines is stored as the same number as 1.5 mm, and the
// line rule tells them apart.
double CDocMiseEnPage::dGetInterligne() const { return Millimetres(Read<&Setter::vnGetInterligne>()); }
void CDocMiseEnPage::SetInterligne(double spacing) { WriteLength<&Setter::vpiSetInterligne>(spacing); }

int32_t CDocMiseEnPage::nGetAlignement() const {
  return Bound() ? LanguageAlignment(Read<&Setter::vnGetAlignement>()) : 0;
}
void CDocMiseEnPage::SetAlignement(int32_t alignment) { Write<&Setter::vpiSetAlignement>(ModelAlignment(alignment)); }

// This tests setter_ and not Bound(), so a frame can still be handed out after the document is
// gone. A caller that writes has to test Bound() itself, as SetCadre does.
CCadreMiseEnPage* CDocMiseEnPage::Frame(const CXBlocParametres* call) {
  if (!setter_) return nullptr;
  if (!frame_) frame_ = MakeRef<CCadreMiseEnPage>(call, setter_);
  return frame_.get();
}

Ref<IValeurObjetVM> CDocMiseEnPage::pclGetCadre(const CXBlocParametres* call) {
  CCadreMiseEnPage* frame = Frame(call);
  if (!frame) return nullptr;
  frame->Refresh();
  return frame;
}

void CDocMiseEnPage::SetCadre(const CXBlocParametres* call, CCadre* given) {
  CCadreMiseEnPage* frame = Frame(call);
  if (!frame || !Bound()) return;
  // Giving the layout its own frame skips the copy but still commits what the frame holds.
  if (given && given != frame) frame->Adopt(*given);
  frame->vModifie();
}

Ref<IValeurObjetVM> CDocMiseEnPage::pclGetFond(const CXBlocParametres* call) {
  if (!setter_) return nullptr;
  if (!background_) background_ = pclCreeObjetHoteParTexte(call, registration::kFond);
  return background_;
}

int32_t CDocMiseEnPage::nGetCouleurFond() const {
  // Read alone would answer 0 for an unbound layout; kNoColor is given in its place.
  return static_cast<int32_t>(Bound() ? Read<&Setter::vGetCouleurFond>() : kNoColor);
}
void CDocMiseEnPage::SetCouleurFond(int32_t color) { Write<&Setter::vpiSetCouleurFond>(static_cast<Color>(color)); }

void CDocTabulation::Lie(IContexteDocument* document, IParagrapheDocx* paragraph, int32_t index) {
  setter_ = MakeRef<CModificateurProprietes3>(document, paragraph, index);
}

void CDocTabulation::CopieVM(const CDocTabulation& source) {
  if (&source != this) setter_ = source.setter_;
}

int32_t CDocTabulation::nGetType() const { return Bound() ? static_cast<int32_t>(Bound()->vnGetGenre()) : 0; }

void CDocTabulation::SetType(int32_t kind) {
  // A stop is saved with its kind, so a kind that has no name would be lost with the file.
  if (kind < static_cast<int32_t>(TabKind::kClear) || kind > static_cast<int32_t>(TabKind::kNum)) return;
  // Bound() gives a const pointer here, so it serves as the test and the write goes through
  // setter_.
  if (Bound()) ChangeProperty<&CModificateurProprietes3::vpiSetGenre>(*setter_, static_cast<TabKind>(kind));
}

CXChaine CDocTabulation::sGetPointilles() const {
  const TabLeader leader = Bound() ? Bound()->vnGetPointilles() : TabLeader::kNone;
  if (leader == TabLeader::kNone || leader == TabLeader::kUnset) return {};
  // The dot is passed over on purpose and falls to the last return, which also answers "." for a
  // leader that the table lacks.
  for (const auto& [known, text] : kLeaders) {
    if (known == leader && leader != TabLeader::kDot) return CXChaine(std::u16string_view(&text, 1));
  }
  return u".";
}

void CDocTabulation::SetPointilles(const CXChaine& text) {
  if (!Bound()) return;
  // Text that matches no entry writes kNone and so removes the leader, be it empty, unknown or
  // longer than one character. The ASCII hyphen "-" is such a text, because the table holds
  // U+2010.
  TabLeader leader = TabLeader::kNone;
  for (const auto& [known, character] : kLeaders) {
    if (text.view() == std::u16string_view(&character, 1)) leader = known;
  }
  ChangeProperty<&CModificateurProprietes3::vpiSetPointilles>(*setter_, leader);
}

double CDocTabulation::dGetPosition() const { return Bound() ? Millimetres(Bound()->vnGetPosition()) : 0.0; }

void CDocTabulation::SetPosition(double millimetres) {
  const std::optional<int32_t> position = Micrometres(millimetres);
  if (Bound() && position) ChangeProperty<&CModificateurProprietes3::vpiSetPosition>(*setter_, *position);
}

}  // namespace kz
