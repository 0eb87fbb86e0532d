#pragma once

#include <optional>
#include <span>

#include "foundation/listeners/listener_list.h"
#include "wordproc/api/document.h"
#include "wordproc/api/editor.h"
#include "wordproc/context/document_context.h"
#include "wordproc/setters/character_format.h"

namespace kz {

// Turns requests into commands of the history, and keeps the format chosen for the text that is about to be typed.
// Every operation takes the document's lock.
class CEditeurDocument final : public IEditeurDocument {
 public:
  explicit CEditeurDocument(IContexteDocument& document);

  void vRemplaceTexte(const CXChaine& text, int start, int length) override;
  void vInsereParagraphe(int position) override;
  int vnNombreAnnulations() const override;
  void Annule() override;
  int vnNombreRetablissements() const override;
  void Refait() override;
  void vActiveEnregistrement(bool recording) override;
  CXChaine TexteDePlage(int start, int length) override;
  Ref<IInterfaceEdition> vpclGetInterfaceEdition(int position) override;
  void vMetAJourChamps(int start, int length) override;
  void DebutGroupe() override;
  void FinGroupe() override;
  void vInsereDocument(CDocumentDocx* model, int position) override;
  void vSupprime(int count) override;
  void vTabulation(int count) override;
  void vSaisit(const CXChaine& text) override;
  void FinFusion() override;

  // Replaces each of the stretches, which are in order and do not overlap, in one step and one pass.
  void ReplaceAll(std::span<const TextSpan> spans, const CXChaine& text);
  // Inserts the characters of a text, or a picture like that one. Anything else, and null, inserts nothing. The item
  // may be of any document, or of none; the caller holds the lock of its document.
  void InsereElement(IParagraphItem* item, int position);
  void InsereDocumentObjet(IDocumentHolder* source, int position);
  // Puts a text, as it is, in a new run: before the run of an element such as a field's end mark, or at the end of a
  // simple field. With `add_separate_mark`, a field's separate mark comes before that run.
  void InsereTexteAvant(CElementDocx& anchor, const CXChaine& text, bool add_separate_mark = false);

  // The typing format for a position, which starts as a copy of `current`. It lasts until the caret moves or something
  // is inserted.
  CFormatCaractere& pclGetFormatSaisie(int position, const IFormatRunDocx& current);
  // Null unless it was made for that position.
  CFormatCaractere* pclFormatSaisieA(int position) const;
  void OublieFormatSaisie();

  // The document is going.
  void Detache();

 private:
  // A bare caret at the label of a paragraph.
  struct LabelPlace {
    IParagrapheDocx* paragraph;
    bool after_label;
  };

  // What the keys do at each position that they act at.
  class CVisiteurSuppression;
  class CVisiteurSaisie;

  CHistoriqueCommandes& History() const { return document_->History(); }
  // Answers where the text lies; nothing when the stretch is outside the story.
  std::optional<TextSpan> Replace(const CXChaine& text, TextSpan span);
  std::optional<LabelPlace> _bSurEtiquetteListe(bool backwards) const;
  void _SurChangementPosition(IPositionCurseur&) { OublieFormatSaisie(); }

  // These run the commands of the setters.
  void ApplyTypingFormat(TextSpan span, const CFormatCaractere& format);
  // The level counts from 1, and 0 takes the paragraph out of its list.
  void SetListLevel(IParagrapheDocx& paragraph, int level);

  IContexteDocument* document_;
  Ref<CFormatCaractere> typing_format_;
  int typing_position_ = -1;
  Subscription position_subscription_;
};

}  // namespace kz
