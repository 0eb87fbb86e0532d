#pragma once

#include "wordproc/context/document_context.h"
#include "wordproc/editing/editor.h"
#include "wordproc/positions/registry.h"

namespace kz {

// What every story has of its own: its index, and the two helpers that it makes on first use.
class StoryContext : public IContexteDocument {
 public:
  CEditeurDocument& pclGetEditeur() final;
  Ref<CEditeurDocument> piGetEditeur() { return &pclGetEditeur(); }
  CRegistrePositions& pclGetPositions() final;
  ParagraphIndex& Paragraphs() final { return index_; }

 protected:
  explicit StoryContext(IStoryDocx* story) : index_(story) {}

  void ForgetTypingFormat();
  // For the destructor of the derived class: others may hold the helpers for longer.
  void DetachHelpers();

 private:
  ParagraphIndex index_;
  Ref<CEditeurDocument> editor_;
  Ref<CRegistrePositions> positions_;
};

// A header or footer, while its fields are given their values for one page. It does not keep its document alive.
class CPartieDocument final : public StoryContext {
 public:
  CPartieDocument(IContexteDocument& parent, IStoryDocx& part, int page_number)
      : StoryContext(&part), parent_(parent), page_number_(page_number) {}
  ~CPartieDocument() override { DetachHelpers(); }

  CListesObservateurs& pclGetObservateurs() override { return parent_.pclGetObservateurs(); }
  CDocumentTexte& pclGetDocument() override { return parent_.pclGetDocument(); }
  IContexteDocument& pclGetDocumentRacine() override { return parent_; }
  bool bGetNombrePages(int& count) override { return parent_.bGetNombrePages(count); }
  bool bGetNumeroPage(int /*index*/, int& number) override {
    number = page_number_;
    return true;
  }

  CDocumentDocx& Model() override { return parent_.Model(); }
  DocumentLock& Lock() override { return parent_.Lock(); }
  CHistoriqueCommandes& History() override { return parent_.History(); }
  ILayoutEngine* ExistingLayout() override { return parent_.ExistingLayout(); }
  ILayoutEngine* Layout() override { return parent_.Layout(); }

 private:
  IContexteDocument& parent_;
  const int page_number_;
};

// For a layout pass: gives the page fields of a header or footer their values for a page, which counts from 1, and
// leaves no trace in the history. Answers the kinds of field that it met.
uint32_t RefreshPageFields(IContexteDocument& document, IStoryDocx& part, int page_number);

}  // namespace kz
