#pragma once

#include <chrono>
#include <mutex>
#include <vector>

#include "foundation/drawing/geometry.h"
#include "host/vm/loader/library.h"
#include "wordproc/api/document_control.h"

namespace kz::host {

// The library's factory of documents.
Ref<IFabriqueDocument> DocumentFactory(Library& library);

// What the document has told the control since the host last looked. The document's lists may call it on the layout
// thread and under the document's lock, so it only takes note.
class PageEvents final : public Counted {
 public:
  struct Pending {
    // The areas to paint again; a null area of the document stands for every page.
    std::vector<CZoneInvalide> areas;
    bool everything = false;
    // The number or the size of the pages has changed.
    bool pages = false;
    // The caret and the selections have been placed on the pages again.
    bool overlays = false;
  };

  void Invalidate(const CZoneInvalide* area);
  void PagesChanged();
  void OverlaysPlaced();
  // Empties the record.
  Pending Take();

 private:
  std::mutex lock_;
  Pending pending_;
};

// The keys that act on the text.
enum class Key { kLeft, kRight, kUp, kDown, kHome, kEnd, kBackspace, kDelete, kTab, kEnter };
struct KeyModifiers {
  // Moves the other end of the selection instead of the caret.
  bool shift = false;
  // Moves by words, and Home and End go to the ends of the document.
  bool control = false;
};

// A word-processing control without a window: what the library's functions see of one, and what its window would do
// with the keyboard, the mouse and the caret's timer.
class DocumentControl : public IDocumentControl {
 public:
  // The position counts from 0.
  struct Selection {
    int position;
    int length;
    bool operator==(const Selection&) const = default;
  };

  // How often the host's loop calls Tick: a blink lasts 21 ticks.
  static constexpr std::chrono::milliseconds kBlinkInterval{50};

  // With a new document of the library, which is empty until a file is opened.
  explicit DocumentControl(Library& library, TextView name = u"Text");
  // The document may be null.
  DocumentControl(Ref<IDocumentTexte> document, TextView name);
  ~DocumentControl() override;

  CXChaine Name() const override { return name_; }
  Ref<IDocumentTexte> ShownDocument() override { return document_; }
  // Keeps the file open, and asks for a layout.
  bool OpenFile(std::u16string_view path, CXError& error) override;
  // Without a position the caret stays where it is, and without a count nothing is selected.
  void Select(int32_t count, int32_t position) override;

  // The highlight, if there is one, then the caret, once it has been placed.
  std::vector<Selection> Selections();

  // A key goes to the caret, which is placed at the start first when it has not been yet. A move without shift drops
  // the selection; typing after any move is a step of its own in the history.
  void PressKey(Key key, KeyModifiers modifiers = {});
  // Types over the selection.
  void Type(std::u16string_view text);
  // A click at a point of a page, in the page's pixels, places the caret there, or with shift moves the other end of
  // its selection there. Nothing happens away from the lines; the answer says whether something did.
  bool Click(int page, Point point, bool shift = false);
  // One step of the caret's blinking. The steps run from 0 to 254 and start again.
  void Tick();

  // What the document has asked of the window since the last call.
  PageEvents::Pending TakeEvents() { return events_->Take(); }

 private:
  // The caret, placed at the start when it has not been yet; null without a document.
  IPositionCurseur* Caret();
  void Move(IPositionCurseur& caret, Key key, KeyModifiers modifiers);
  // Over the selection: the second half has the properties of the first.
  void BreakParagraph(IEditeurDocument& editor, IPositionCurseur& caret);

  CXChaine name_;
  Ref<IDocumentTexte> document_;
  Ref<PageEvents> events_ = MakeRef<PageEvents>();
  std::vector<Ref<IInscriptionObservateur>> registrations_;
  int tick_ = 0;
};

}  // namespace kz::host
