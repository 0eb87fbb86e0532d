#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "foundation/drawing/color.h"
#include "wordproc/context/document_context.h"
#include "wordproc/text/pieces.h"

namespace kz {

class CPlageTexte;

// The live ranges of one story. They share it with the registry, so any thread may release a range at any time.
struct LiveRanges final : Counted {
  std::mutex lock;
  std::vector<CPlageTexte*> ranges;
};

// A stretch of a story that follows its text through edits. It does not keep its document alive, and once that has been
// emptied it keeps its numbers and touches nothing. It is created and used under the document's lock.
class CPlageTexte final : public Counted {
 public:
  static constexpr Color kHighlightColor = 0x0000FFFF;
  static constexpr uint8_t kHighlightOpacity = 100;

  // Reads nothing of the tree.
  CPlageTexte(IContexteDocument& context, TextSpan span);
  ~CPlageTexte() override;

  // Null once the document has been emptied.
  IContexteDocument* Context() const { return context_; }
  uint64_t Identity() const { return identity_; }

  // As it was given: the length may be negative.
  TextSpan Span() const { return span_; }
  void SetSpan(TextSpan span) {
    if (caches_ && span != span_) Invalide();
    span_ = span;
  }
  void SetDebut(int start) { SetSpan({start, span_.length}); }
  void SetLongueur(int length) { SetSpan({span_.start, length}); }

  // Whether the views paint the range.
  bool IsHighlighted() const { return highlighted_; }
  void SetHighlighted(bool highlighted) { highlighted_ = highlighted; }

  // What the range touches now. Each list is kept until the range or the tree changes: to edit, work on a copy.
  const CTableauMorceaux& ActualisePlage();
  const std::vector<ParagraphPlace>& Paragraphs();
  const std::vector<TextSpan>& Words();
  // Drops those lists.
  void Invalide();

 private:
  friend class CRegistrePositions;
  friend Ref<CPlageTexte> pclCreePlageSuivante(IContexteDocument& context, int index);

  struct Caches;

  Caches& CurrentCaches();
  void OublieContexte();

  IContexteDocument* context_;
  TextSpan span_;
  bool highlighted_ = false;
  const uint64_t identity_;
  std::unique_ptr<Caches> caches_;
  // The set that holds the range, and where.
  Ref<LiveRanges> set_;
  size_t slot_ = 0;
};

// A range, or null when the stretch touches nothing.
Ref<CPlageTexte> pclCreePlage(IContexteDocument& context, int start, int length);
// The same for an empty one, whose pieces go on to the end of its paragraph until the next change.
Ref<CPlageTexte> pclCreePlageSuivante(IContexteDocument& context, int index);

}  // namespace kz
