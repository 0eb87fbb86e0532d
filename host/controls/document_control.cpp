/*
 * Drives a document as a window would, without one. Keys, text and clicks go through the caret of
 * the document's position registry, then to its editor or to the caret's own moves; the layout
 * turns a click into a position and tells where the text ends. In the other direction, small
 * listeners write what the document reports into a shared, locked record that the host empties
 * with Take. Without a document, the operations do nothing.
 */
#include "host/controls/document_control.h"

#include <algorithm>
#include <limits>
#include <new>

#include "host/controls/page_walk.h"

namespace kz::host {
namespace {

// The steps that the caret's painters count with wrap after this many.
constexpr int kBlinkSteps = 255;

// Shares ownership of the record, not of the control, so a listener that outlives the control
// still writes to a live object.
class InvalidationRecorder final : public IInvalidationListener {
 public:
  explicit InvalidationRecorder(Ref<PageEvents> events) : events_(std::move(events)) {}
  void Notify(const CZoneInvalide* area) override { events_->Invalidate(area); }

 private:
  const Ref<PageEvents> events_;
};

// One class serves both events without arguments: the pointer to a member says which note to take.
class EventRecorder final : public IEventListener {
 public:
  EventRecorder(Ref<PageEvents> events, void (PageEvents::*record)()) : events_(std::move(events)), record_(record) {}
  void Notify() override { (events_.get()->*record_)(); }

 private:
  const Ref<PageEvents> events_;
  void (PageEvents::*const record_)();
};

// The caret of a walk of the document's positions, which comes after the highlight.
IPositionCurseur* LastPosition(IRegistrePositions& positions) {
  struct Last final : IHostPositionVisitor {
    bool VisitPosition(IPositionCurseur& position) override {
      found = &position;
      // False lets the walk go on, so each position replaces the one before and the last offered
      // remains. Null is left when there is none.
      return false;
    }
    IPositionCurseur* found = nullptr;
  } last;
  positions.ParcoursPourHote(&last);
  return last.found;
}

}  // namespace

void PageEvents::Invalidate(const CZoneInvalide* area) {
  const std::lock_guard hold(lock_);
  if (area) {
    pending_.areas.push_back(*area);
  } else {
    pending_.everything = true;
  }
}

void PageEvents::PagesChanged() {
  const std::lock_guard hold(lock_);
  pending_.pages = true;
}

void PageEvents::OverlaysPlaced() {
  const std::lock_guard hold(lock_);
  pending_.overlays = true;
}

PageEvents::Pending PageEvents::Take() {
  const std::lock_guard hold(lock_);
  // Copying out and clearing happen under one lock, so a notification from another thread lands
  // either in this record or in the next, and is not lost between them.
  return std::exchange(pending_, {});
}

Ref<IFabriqueDocument> DocumentFactory(Library& library) {
  auto factory = RefCast<IFabriqueDocument>(library.RootProxy()->pclFabriqueDocument());
  if (!factory) throw std::bad_alloc();
  return factory;
}

DocumentControl::DocumentControl(Library& library, TextView name)
    : DocumentControl(DocumentFactory(library)->CreateDocument(), name) {}

DocumentControl::DocumentControl(Ref<IDocumentTexte> document, TextView name)
    : name_(name), document_(std::move(document)) {
  if (!document_) return;
  registrations_ = {
      document_->vpclEcouteInvalidations(MakeRef<InvalidationRecorder>(events_).get()),
      document_->vpclEcouteAffichage(MakeRef<EventRecorder>(events_, &PageEvents::PagesChanged).get()),
      document_->vpclEcouteMiseEnPage(MakeRef<EventRecorder>(events_, &PageEvents::OverlaysPlaced).get()),
  };
}

DocumentControl::~DocumentControl() {
  // The document is shared and may outlive the control, so the listeners are withdrawn here. A
  // registration may be null.
  for (const Ref<IInscriptionObservateur>& registration : registrations_) {
    if (registration) registration->Desinscrit();
  }
}

bool DocumentControl::OpenFile(std::u16string_view path, CXError& error) {
  if (!document_) return false;
  const bool opened = document_->vbChargeFichier(nullptr, path, true, &error);
  // The layout is asked for even when the load fails; the answer is still that of the load.
  if (const Ref<ITraitementMiseEnPage> layout = document_->vpclGetTraitement()) layout->vDemandeMiseEnPage(nullptr);
  return opened;
}

void DocumentControl::Select(int32_t count, int32_t position) {
  if (!document_) return;
  const Ref<IRegistrePositions> positions = document_->vpclGetPositions();
  // The position given counts from 1 and the registry's from 0: 5 becomes 4, while 0 and 1 both
  // become 0.
  if (position != kOmitted) positions->PlaceCurseur(std::max(position, 1) - 1);
  const std::vector<Selection> selections = Selections();
  if (selections.empty()) return;
  // Read after the caret has been placed, so the count starts from its new position. A negative
  // count selects backwards. The sum needs 64 bits, and is brought back into range: position 10
  // with a count of -20 gives -10, hence 0.
  const int64_t other_end = int64_t{selections.back().position} + (count == kOmitted ? 0 : count);
  positions->EtendSelection(static_cast<int>(std::clamp<int64_t>(other_end, 0, std::numeric_limits<int>::max())));
}

std::vector<DocumentControl::Selection> DocumentControl::Selections() {
  struct Collector final : IHostPositionVisitor {
    bool VisitPosition(IPositionCurseur& position) override {
      found.push_back({position.nGetPosition(), position.nGetLongueur()});
      return false;
    }
    std::vector<Selection> found;
  } collector;
  if (document_) document_->vpclGetPositions()->ParcoursPourHote(&collector);
  return collector.found;
}

IPositionCurseur* DocumentControl::Caret() {
  if (!document_) return nullptr;
  // The registry keeps its caret as long as the document lives.
  const Ref<IRegistrePositions> positions = document_->vpclGetPositions();
  IPositionCurseur* caret = LastPosition(*positions);
  // A negative position means that the caret has not been placed yet. The walk is repeated after
  // placing it, since the first one may have found none.
  if (!caret || caret->nGetPosition() < 0) {
    positions->PlaceCurseur(0);
    caret = LastPosition(*positions);
  }
  return caret;
}

void DocumentControl::PressKey(Key key, KeyModifiers modifiers) {
  IPositionCurseur* caret = Caret();
  if (!caret) return;
  const Ref<IEditeurDocument> editor = document_->vpclGetEditeur();
  switch (key) {
    case Key::kBackspace: return editor->vSupprime(1);
    case Key::kDelete: return editor->vSupprime(-1);
    case Key::kTab: return editor->vTabulation(1);
    case Key::kEnter: return BreakParagraph(*editor, *caret);
    default: break;
  }
  // Only the moving keys come here, as the editing keys have returned above.
  editor->FinFusion();
  Move(*caret, key, modifiers);
}

void DocumentControl::BreakParagraph(IEditeurDocument& editor, IPositionCurseur& caret) {
  // A break typed as text would give the second half no properties: it would lose its list and its alignment.
  // What the deletion cannot take, such as a list label, stays selected: the break leaves a bare caret all the same.
  // Only after a recorded deletion, whose undo gives the selection back.
  if (caret.nGetLongueur() != 0) {
    const int steps = editor.vnNombreAnnulations();
    editor.vSupprime(1);
    if (editor.vnNombreAnnulations() != steps) caret.Reduit();
  }
  // The position is read only now, since the deletion above may have moved the caret.
  editor.vInsereParagraphe(caret.nGetPosition());
}

void DocumentControl::Move(IPositionCurseur& caret, Key key, KeyModifiers modifiers) {
  const auto by_boundary = [&](TextBoundary boundary) {
    modifiers.shift ? caret.EtendVers(boundary) : caret.DeplaceVers(boundary);
  };
  const auto by_characters = [&](int delta) {
    modifiers.shift ? caret.EtendCaracteres(delta) : caret.DeplaceCaracteres(delta);
  };
  const auto by_lines = [&](int count) { modifiers.shift ? caret.EtendLignes(count) : caret.DeplaceLignes(count); };
  // Must come before `moving` is computed: a plain move then starts from the collapsed caret. With
  // shift the length counts, and may be negative: position 10 and length -4 put the moving end at
  // 6.
  if (!modifiers.shift) caret.Reduit();
  // The end that moves stays within the text: past either end, nothing shows and typing does nothing.
  const int64_t moving = int64_t{caret.nGetPosition()} + caret.nGetLongueur();
  const auto before_end = [&] {
    const Ref<ITraitementMiseEnPage> layout = document_->vpclGetTraitement();
    const std::optional<int> last = layout ? LastPosition(*layout) : std::nullopt;
    // With a last position of 12, Right still moves from 11 but not from 12. When no layout or no
    // line gives a last position, the move is let through.
    return !last || moving < *last;
  };
  switch (key) {
    case Key::kLeft:
      if (modifiers.control) return by_boundary(TextBoundary::kPreviousWord);
      if (moving > 0) by_characters(-1);
      return;
    case Key::kRight:
      if (modifiers.control) return by_boundary(TextBoundary::kNextWord);
      if (before_end()) by_characters(1);
      return;
    case Key::kUp: return by_lines(-1);
    case Key::kDown: return by_lines(1);
    case Key::kHome: return by_boundary(modifiers.control ? TextBoundary::kDocumentStart : TextBoundary::kLineStart);
    case Key::kEnd: return by_boundary(modifiers.control ? TextBoundary::kDocumentEnd : TextBoundary::kLineEnd);
    default: return;
  }
}

void DocumentControl::Type(std::u16string_view text) {
  // Caret is called for its effect too: it places a caret that has no position yet, so that the
  // text has somewhere to go.
  if (Caret()) document_->vpclGetEditeur()->vSaisit(CXChaine(text));
}

bool DocumentControl::Click(int page, Point point, bool shift) {
  if (!document_) return false;
  const Ref<ITraitementMiseEnPage> layout = document_->vpclGetTraitement();
  const std::optional<int> position = layout ? PositionAt(*layout, page, point) : std::nullopt;
  // A miss returns before FinFusion, so it leaves the selection and the current undo step as they
  // were.
  if (!position) return false;
  const Ref<IRegistrePositions> positions = document_->vpclGetPositions();
  document_->vpclGetEditeur()->FinFusion();
  // Caret places a missing caret at 0 first, so a first click with shift selects from the start of
  // the document.
  if (shift && Caret()) {
    positions->EtendSelection(*position);
  } else {
    positions->PlaceCurseur(*position);
  }
  return true;
}

void DocumentControl::Tick() {
  if (!document_) return;
  document_->vAnimeCurseur(tick_);
  tick_ = (tick_ + 1) % kBlinkSteps;
}

}  // namespace kz::host
