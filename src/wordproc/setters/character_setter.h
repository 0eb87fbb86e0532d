#pragma once

#include <cstdint>
#include <functional>

#include "docx/text/paragraph.h"
#include "docx/text/run_content.h"
#include "wordproc/setters/character_format.h"
#include "wordproc/setters/element_setter.h"
#include "wordproc/setters/property_command.h"

namespace kz {

// The character format of a place: a paragraph's mark, the run of an item, or a range. It reads the values in force,
// and writes the place's own properties, never a style's.
class CModificateurFormatCaractere : public DocumentObserver {
 public:
  // What bold, italic and strikethrough read over a range that has no one value.
  static constexpr int32_t kMixed = 2;

  // Bold.
  int32_t vnGetGras() const;
  Ref<IAnnulation> vpiSetGras(int32_t on);
  // The font's name, and its size in points.
  CXChaine vGetPolice() const;
  Ref<IAnnulation> vpiSetPolice(const CXChaine& name);
  double vdGetTaille() const;
  Ref<IAnnulation> vpiSetTaille(double points);
  int32_t vnGetItalique() const;
  Ref<IAnnulation> vpiSetItalique(int32_t on);
  Color vGetCouleur() const;
  Ref<IAnnulation> vpiSetCouleur(Color color);
  // The underline and its colour.
  UnderlineStyle vnGetSoulignement() const;
  Ref<IAnnulation> vpiSetSoulignement(UnderlineStyle style);
  Color vGetCouleurSoulignement() const;
  Ref<IAnnulation> vpiSetCouleurSoulignement(Color color);
  // The highlight.
  Color vGetSurlignage() const;
  Ref<IAnnulation> vpiSetSurlignage(Color color);
  VerticalPosition vnGetPositionVerticale() const;
  Ref<IAnnulation> vpiSetPositionVerticale(VerticalPosition position);
  // Strikethrough.
  int32_t vnGetBarre() const;
  Ref<IAnnulation> vpiSetBarre(int32_t on);
  // Every property of the source.
  Ref<IAnnulation> vpiAppliqueFormat(const IFormatRunDocx& source);

  // Whether the place is an empty range, its position, and the format there, which may be null. The caller holds the
  // document's lock.
  virtual bool vbEstCurseur() const { return false; }
  virtual int vnGetPositionCurseur() const { return -1; }
  virtual IFormatRunDocx* vpiGetFormatCurseur() const { return nullptr; }

  virtual SetterLocator<CModificateurFormatCaractere> Locator() const = 0;

 protected:
  using FormatTest = std::function<bool(const IFormatRunDocx&)>;
  using CFoncteurFormat = std::function<void(IFormatRunDocx&)>;

  using DocumentObserver::DocumentObserver;

  // Offers each format of the place until `visit` answers false.
  virtual void VisitFormats(const FormatTest& visit) const = 0;
  // Has `write` change each of them. `is_set` tells whether a format has the value already.
  virtual Ref<IAnnulation> ChangeFormats(const CFoncteurFormat& write, const FormatTest& is_set) = 0;
  // Whether the place can have several formats. That decides how it reads when it has no one value.
  virtual bool CanBeMixed() const { return false; }

  // These give a run or a mark properties of its own first.
  static void ChangeRun(IContenuRunDocx& content, const CFoncteurFormat& write, CGroupeAnnulation& undo);
  static void ChangeMark(IParagrapheDocx& paragraph, const CFoncteurFormat& write, CGroupeAnnulation& undo);

 private:
  // The value that all the formats share; nothing when they differ, or when there is none.
  template <class Property>
  auto ValeurCommune(const Property& property) const;
  template <class Property>
  int32_t ReadSwitch(const Property& property) const;
  template <class Property, class Value>
  Ref<IAnnulation> Write(const Property& property, const Value& value);
};

// The mark of a paragraph, not its text. Writing the value in force changes nothing.
class CModificateurFormatCaractereParagraphe final : public ElementSetter<CElementDocxP, CModificateurFormatCaractere> {
 public:
  CModificateurFormatCaractereParagraphe(IContexteDocument* document, IParagrapheDocx* paragraph)
      : ElementSetter(document, static_cast<CElementDocxP*>(paragraph)) {}

  SetterLocator<CModificateurFormatCaractere> Locator() const override;

 private:
  void VisitFormats(const FormatTest& visit) const override;
  Ref<IAnnulation> ChangeFormats(const CFoncteurFormat& write, const FormatTest& is_set) override;
};

// The run of an item. Every write counts as a change.
class CModificateurFormatCaractereTexte final
    : public ElementSetter<CElementDocxContenuRun, CModificateurFormatCaractere> {
 public:
  CModificateurFormatCaractereTexte(IContexteDocument* document, IContenuRunDocx* content)
      : ElementSetter(document, static_cast<CElementDocxContenuRun*>(content)) {}

  SetterLocator<CModificateurFormatCaractere> Locator() const override;

 private:
  void VisitFormats(const FormatTest& visit) const override;
  Ref<IAnnulation> ChangeFormats(const CFoncteurFormat& write, const FormatTest& is_set) override;
};

// Gives the place of a setter, which must be bound, a whole format as that is now.
class CCommandeFormatCaractere final : public CCommandePropriete {
 public:
  CCommandeFormatCaractere(const CModificateurFormatCaractere& setter, const IFormatRunDocx& format)
      : locate_(setter.Locator()), format_(format) {}

 private:
  Ref<IAnnulation> vpiApplique() override { return locate_()->vpiAppliqueFormat(format_); }

  const SetterLocator<CModificateurFormatCaractere> locate_;
  const CFormatCaractere format_;
};

}  // namespace kz
