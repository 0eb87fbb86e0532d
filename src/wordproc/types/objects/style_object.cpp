/*
 * Reads and writes direct character format through a setter bound to a paragraph's mark, a run or
 * a range. The accessors, SetTaille aside, name two member pointers, one for the bound place and
 * one for the editor's typing format, and the Read and Write templates choose between them. At a
 * caret, writes go to the typing format and reads prefer it when there is one; elsewhere a write
 * changes the document through ChangeProperty. Highlight and vertical position are checked before
 * they are written, and a refused value leaves the format alone.
 */
#include "wordproc/types/objects/style_object.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "wordproc/editing/editor.h"
#include "wordproc/setters/range_setter.h"

namespace kz {
namespace {

using Setter = CModificateurFormatCaractere;
using Format = IFormatRunDocx;

// The underline of each code of the language, from 1.
constexpr std::array kUnderlines{
    UnderlineStyle::kSingle,       UnderlineStyle::kWords,       UnderlineStyle::kDouble,
    UnderlineStyle::kThick,        UnderlineStyle::kDotted,      UnderlineStyle::kDottedHeavy,
    UnderlineStyle::kDash,         UnderlineStyle::kDashedHeavy, UnderlineStyle::kDotDash,
    UnderlineStyle::kDashDotHeavy, UnderlineStyle::kDotDotDash,  UnderlineStyle::kDashDotDotHeavy,
};

// Codes outside 1 to 12 mean no underline: 3 gives kDouble, while 0 and 13 give kNone.
UnderlineStyle UnderlineOf(int32_t code) {
  return code >= 1 && code <= static_cast<int32_t>(kUnderlines.size()) ? kUnderlines[code - 1] : UnderlineStyle::kNone;
}

// The long dashes have no code of their own and share 7 and 8 with kDash and kDashedHeavy, so
// reading one and writing the code back changes the style. The rest give their place in the table
// plus one: kDotted is at index 4 and gives 5. A style outside the table, kNone included, gives 0.
int32_t CodeOf(UnderlineStyle style) {
  if (style == UnderlineStyle::kDashLong) return 7;
  if (style == UnderlineStyle::kDashLongHeavy) return 8;
  const auto* found = std::ranges::find(kUnderlines, style);
  return found == kUnderlines.end() ? 0 : static_cast<int32_t>(found - kUnderlines.begin()) + 1;
}

// The sixteen colours that a document can highlight with.
constexpr std::array<Color, 16> kHighlightPalette{
    0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0x000080,
    0x008000, 0x800000, 0x800080, 0x008080, 0x808000, 0xFFFFFF, 0xC0C0C0, 0x808080,
};

constexpr int32_t kNoHighlight = -1;

// The absence of a colour becomes -1, which keeps it apart from black, whose code is 0.
int32_t HighlightCode(Color color) { return bCouleurAucune(color) ? kNoHighlight : static_cast<int32_t>(color); }

}  // namespace

void CDocStyle::Lie(IContexteDocument* document, IParagrapheDocx* paragraph) {
  Bind(MakeRef<CModificateurFormatCaractereParagraphe>(document, paragraph));
}

void CDocStyle::Lie(IContexteDocument* document, IContenuRunDocx* content) {
  Bind(MakeRef<CModificateurFormatCaractereTexte>(document, content));
}

void CDocStyle::Lie(IContexteDocument* document, Ref<CPlageTexte> range) {
  Bind(MakeRef<CModificateurFormatCaracterePlage>(document, std::move(range)));
}

void CDocStyle::CopieVM(const CDocStyle& source) {
  if (&source == this) return;
  // Both styles now hold the same setter, so a write through either reaches the same place. A
  // later Lie on one of them replaces only its own setter.
  Bind(source.target_);
}

// Null sends Read to the setter: there is no document, the place is not a caret, or no typing
// format waits at its position.
CFormatCaractere* CDocStyle::PendingFormat() const {
  IContexteDocument* document = Document();
  if (!document || !target_) return nullptr;
  const CVerrouDocument lock(document);
  return target_->vbEstCurseur() ? document->pclGetEditeur().pclFormatSaisieA(target_->vnGetPositionCurseur())
                                 : nullptr;
}

// The type of the unbound value fixes what both readers are cast to, so the result has one type
// whichever source answers. A setter whose document is gone is still asked, and its own answer is
// returned.
template <auto kRead, auto kPendingRead, class Value>
Value CDocStyle::Read(Value unbound) const {
  if (!target_) return unbound;
  if (const CFormatCaractere* pending = PendingFormat()) return static_cast<Value>((pending->*kPendingRead)());
  return static_cast<Value>(((*target_).*kRead)());
}

// Only one of the two writers runs: kWrite on the bound place, or kPendingWrite on the typing
// format. Without a document nothing is written.
template <auto kWrite, auto kPendingWrite, class Value>
void CDocStyle::Write(const Value& value) {
  IContexteDocument* document = Document();
  if (!document || !target_) return;
  const CVerrouDocument lock(document);
  if (!target_->vbEstCurseur()) {
    ChangeProperty<kWrite>(*target_, value);
    return;
  }
  // At a caret the value waits for the text that is typed there, and no step is recorded.
  const IFormatRunDocx* current = target_->vpiGetFormatCurseur();
  // The typing format is requested with the caret's current format, so without one the value is
  // dropped.
  if (!current) return;
  (document->pclGetEditeur().pclGetFormatSaisie(target_->vnGetPositionCurseur(), *current).*kPendingWrite)(value);
}

int32_t CDocStyle::bGetGras() const { return Read<&Setter::vnGetGras, &CFormatCaractere::nGetGras>(int32_t{0}); }
void CDocStyle::SetGras(int32_t on) { Write<&Setter::vpiSetGras, &CFormatCaractere::SetGras>(on); }

CXChaine CDocStyle::sGetPolice() const { return Read<&Setter::vGetPolice, &Format::vsGetPolice>(CXChaine()); }
void CDocStyle::SetPolice(const CXChaine& name) { Write<&Setter::vpiSetPolice, &Format::vSetPolice>(name); }

double CDocStyle::dGetTaille() const { return Read<&Setter::vdGetTaille, &Format::vdGetTaille>(0.0); }

// Stands apart from Write because a size at a caret is rounded first and observers may have to
// hear of it. NaN and infinities are ignored before anything is locked or changed.
void CDocStyle::SetTaille(double points) {
  IContexteDocument* document = Document();
  if (!std::isfinite(points) || !document || !target_) return;
  const CVerrouDocument lock(document);
  if (!target_->vbEstCurseur()) {
    ChangeProperty<&Setter::vpiSetTaille>(*target_, points);
    return;
  }
  // The typing format keeps the size as the run would store it, and a size that this changes is announced.
  const IFormatRunDocx* current = target_->vpiGetFormatCurseur();
  if (!current) return;
  const double stored = current->vdArrondiTaille(points);
  document->pclGetEditeur().pclGetFormatSaisie(target_->vnGetPositionCurseur(), *current).vSetTaille(stored);
  if (stored != points) document->pclGetObservateurs().state.Notifie();
}

int32_t CDocStyle::bGetItalique() const {
  return Read<&Setter::vnGetItalique, &CFormatCaractere::nGetItalique>(int32_t{0});
}
void CDocStyle::SetItalique(int32_t on) { Write<&Setter::vpiSetItalique, &CFormatCaractere::SetItalique>(on); }

int32_t CDocStyle::nGetCouleur() const { return Read<&Setter::vGetCouleur, &Format::vnGetCouleur>(int32_t{0}); }
void CDocStyle::SetCouleur(int32_t color) {
  Write<&Setter::vpiSetCouleur, &Format::vSetCouleur>(static_cast<Color>(color));
}

int32_t CDocStyle::nGetSoulignement() const {
  return CodeOf(Read<&Setter::vnGetSoulignement, &Format::vnGetSoulignement>(UnderlineStyle::kNone));
}
void CDocStyle::SetSoulignement(int32_t code) {
  Write<&Setter::vpiSetSoulignement, &Format::vSetSoulignement>(UnderlineOf(code));
}

// Unbound, this reads the automatic colour and not 0, which would be black.
int32_t CDocStyle::nGetCouleurSoulignement() const {
  return Read<&Setter::vGetCouleurSoulignement, &Format::vnGetCouleurSoulignement>(
      static_cast<int32_t>(kAutomaticColor));
}
void CDocStyle::SetCouleurSoulignement(int32_t color) {
  Write<&Setter::vpiSetCouleurSoulignement, &Format::vSetCouleurSoulignement>(static_cast<Color>(color));
}

int32_t CDocStyle::nGetSurlignage() const {
  return HighlightCode(Read<&Setter::vGetSurlignage, &Format::vnGetSurlignage>(kAutomaticColor));
}

void CDocStyle::SetSurlignage(CXError* error, int32_t color) {
  // Leaving before the check means that an unbound style raises no error, even for a colour
  // outside the palette.
  if (!Document()) return;
  const Color highlight = color == kNoHighlight ? kNoColor : static_cast<Color>(color);
  // The palette, no colour and the automatic colour pass: 0x00FFFF is in the table and is written,
  // while 0x123456 raises the error and the format stays as it was.
  if (highlight != kNoColor && highlight != kAutomaticColor &&
      std::ranges::find(kHighlightPalette, highlight) == kHighlightPalette.end()) {
    if (error) error->SetErreur(ErrorId::kInvalidHighlight);
    return;
  }
  Write<&Setter::vpiSetSurlignage, &Format::vSetSurlignage>(highlight);
}

int32_t CDocStyle::nGetPositionVerticale() const {
  return static_cast<int32_t>(
      Read<&Setter::vnGetPositionVerticale, &Format::vnGetPositionVerticale>(VerticalPosition::kBaseline));
}

void CDocStyle::SetPositionVerticale(CXError* error, int32_t position) {
  if (!Document()) return;
  // The unsigned comparison refuses negative values with the same test: -1 becomes 4294967295, far
  // above kSubscript.
  if (static_cast<uint32_t>(position) > static_cast<uint32_t>(VerticalPosition::kSubscript)) {
    if (error) error->SetErreur(ErrorId::kInvalidVerticalPosition);
    return;
  }
  Write<&Setter::vpiSetPositionVerticale, &Format::vSetPositionVerticale>(static_cast<VerticalPosition>(position));
}

int32_t CDocStyle::bGetBarre() const { return Read<&Setter::vnGetBarre, &CFormatCaractere::nGetBarre>(int32_t{0}); }
void CDocStyle::SetBarre(int32_t on) { Write<&Setter::vpiSetBarre, &CFormatCaractere::SetBarre>(on); }

}  // namespace kz
