#pragma once

#include "wordproc/positions/range.h"
#include "wordproc/setters/character_setter.h"

namespace kz {

// The text of a range, and the marks of the empty paragraphs in it. A write cuts the runs at both ends, so that it
// reaches nothing else, and counts as a change whenever the range touches anything.
class CModificateurFormatCaracterePlage final : public CModificateurFormatCaractere {
 public:
  // Follows a range, which may be null, through edits.
  CModificateurFormatCaracterePlage(IContexteDocument* document, Ref<CPlageTexte> range);
  // Stays at those positions.
  CModificateurFormatCaracterePlage(IContexteDocument& document, TextSpan span);

  bool vbEstCurseur() const override;
  int vnGetPositionCurseur() const override { return Span().start; }
  IFormatRunDocx* vpiGetFormatCurseur() const override;

  SetterLocator<CModificateurFormatCaractere> Locator() const override;
  void Detache() override;

 private:
  void VisitFormats(const FormatTest& visit) const override;
  Ref<IAnnulation> ChangeFormats(const CFoncteurFormat& write, const FormatTest&) override {
    return AppliqueSurPlage(write);
  }
  bool CanBeMixed() const override { return true; }

  Ref<IAnnulation> AppliqueSurPlage(const CFoncteurFormat& write);
  TextSpan Span() const { return range_ ? range_->Span() : span_; }
  CTableauMorceaux Pieces() const;

  Ref<CPlageTexte> range_;
  TextSpan span_;
};

}  // namespace kz
