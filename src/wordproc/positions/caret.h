#pragma once

#include <optional>

#include "wordproc/api/positions.h"
#include "wordproc/context/document_context.h"

namespace kz {

// A caret or a highlight. With an owner, each operation takes that document's lock and a change tells its listeners.
class CPositionCurseur final : public IPositionCurseur {
 public:
  static constexpr double kNoX = -1.0;

  // A fixed position stays where it is through edits.
  explicit CPositionCurseur(IContexteDocument* owner, bool fixed = false) : owner_(owner), fixed_(fixed) {}

  int nGetPosition() const override { return Span().start; }
  void DeplaceCaracteres(int delta) override;
  void DeplaceLignes(int count) override;
  void DeplaceVers(TextBoundary boundary) override;
  int nGetLongueur() const override { return Span().length; }
  void EtendCaracteres(int delta) override;
  void EtendLignes(int count) override;
  void EtendVers(TextBoundary boundary) override;
  void Reduit() override { SetLongueur(0, true); }

  TextSpan Span() const;
  bool IsFixed() const { return fixed_; }
  IContexteDocument* Owner() const { return owner_; }
  void ForgetOwner() { owner_ = nullptr; }

  // These tell nobody when nothing changes.
  void SetPosition(int index, bool keep_x = false);
  void SetLongueur(int length, bool notify = true);
  void SetPositionLongueur(int index, int length);
  // The same, and a new index forgets the column.
  void MoveTo(TextSpan span);
  // Selects up to that index.
  void ExtendTo(int index);
  // Back to 0, without telling anybody.
  void Reinitialise();
  void SignaleChangement();
  // Selects the word or the paragraph around an index, or nothing when the layout has not placed it.
  void SelectionneUnite(int index, SelectionUnit unit);

  // The column that moves by lines keep to, which the first of them or a repaint gives while it is kNoX. Both need
  // the document's lock.
  double RememberedX() const { return x_; }
  void RememberX(double x) { x_ = x; }

 private:
  std::optional<int> nChercheLimite(int from, TextBoundary boundary) const;
  std::optional<int> nChercheLigne(int from, int count);
  ILayoutEngine* ExistingLayout() const { return owner_ ? owner_->ExistingLayout() : nullptr; }

  IContexteDocument* owner_;
  TextSpan span_{-1, 0};
  double x_ = kNoX;
  const bool fixed_;
};

}  // namespace kz
