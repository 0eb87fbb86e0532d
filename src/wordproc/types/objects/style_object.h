#pragma once

#include <cstdint>

#include "component/object/type_handles.h"
#include "wordproc/positions/range.h"
#include "wordproc/setters/character_setter.h"
#include "wordproc/types/objects/doc_object.h"

namespace kz {

// The type DocStyle: the direct character format of a paragraph's mark, of an item's run, or of a range. Each write is
// a step of the document's history, but at an empty range, where it sets the format of what is typed there next.
//
// Bold, italic and strikethrough read 2 over a range that mixes them, and over a range that has no format. Colours are
// 0x00BBGGRR; no highlight is -1.
class CDocStyle final : public VmObject<CDocStyle, ghTypeDocStyle> {
 public:
  // Null while unbound; the setter lets go of the document by itself.
  IContexteDocument* Document() const { return target_ ? target_->document() : nullptr; }

  static Ref<CDocStyle> pclCreeDocStyle() { return MakeRef<CDocStyle>(); }

  // Each gives the style a setter over the place, in place of the one it had.
  void Lie(IContexteDocument* document, IParagrapheDocx* paragraph);
  void Lie(IContexteDocument* document, IContenuRunDocx* content);
  void Lie(IContexteDocument* document, Ref<CPlageTexte> range);

  int32_t bGetGras() const;
  void SetGras(int32_t on);
  CXChaine sGetPolice() const;
  void SetPolice(const CXChaine& name);
  double dGetTaille() const;
  void SetTaille(double points);
  int32_t bGetItalique() const;
  void SetItalique(int32_t on);
  int32_t nGetCouleur() const;
  void SetCouleur(int32_t color);
  // The codes of the language, 0 to 12.
  int32_t nGetSoulignement() const;
  void SetSoulignement(int32_t code);
  int32_t nGetCouleurSoulignement() const;
  void SetCouleurSoulignement(int32_t color);
  // A colour of the palette, -1 for none, or the automatic colour; anything else raises its error while the style has
  // a document.
  int32_t nGetSurlignage() const;
  void SetSurlignage(CXError* error, int32_t color);
  // 0 baseline, 1 superscript, 2 subscript; anything else raises its error while the style has a document.
  int32_t nGetPositionVerticale() const;
  void SetPositionVerticale(CXError* error, int32_t position);
  int32_t bGetBarre() const;
  void SetBarre(int32_t on);

  // Shares the source's document and place.
  void CopieVM(const CDocStyle& source);
  CXObjetBase* nAffecte(const CXBlocParametres* call, CXError* error, IValeurObjetVM& source) override {
    return AssignWith<&CDocStyle::CopieVM>(call, error, source);
  }

 private:
  void Bind(Ref<CModificateurFormatCaractere> setter) { target_ = std::move(setter); }
  // The typing format of the caret, when the place is one and has it.
  CFormatCaractere* PendingFormat() const;
  template <auto kRead, auto kPendingRead, class Value>
  Value Read(Value unbound) const;
  template <auto kWrite, auto kPendingWrite, class Value>
  void Write(const Value& value);

  Ref<CModificateurFormatCaractere> target_;
};

}  // namespace kz
