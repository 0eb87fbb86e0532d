#pragma once

#include <vector>

#include "host/vm/loader/library.h"
#include "wordproc/api/document_control.h"

namespace kz::host {

// The library's factory of documents.
Ref<IFabriqueDocument> DocumentFactory(Library& library);

// A word-processing control without a window: what the library's functions see of one.
class DocumentControl : public IDocumentControl {
 public:
  // The position counts from 0.
  struct Selection {
    int position;
    int length;
    bool operator==(const Selection&) const = default;
  };

  // With a new document of the library, which is empty until a file is opened.
  explicit DocumentControl(Library& library, TextView name = u"Text");
  // The document may be null.
  DocumentControl(Ref<IDocumentTexte> document, TextView name) : name_(name), document_(std::move(document)) {}

  CXChaine Name() const override { return name_; }
  Ref<IDocumentTexte> ShownDocument() override { return document_; }
  // Keeps the file open, and asks for a layout.
  bool OpenFile(std::u16string_view path, CXError& error) override;
  // Without a position the caret stays where it is, and without a count nothing is selected.
  void Select(int32_t count, int32_t position) override;

  // The highlight, if there is one, then the caret, once it has been placed.
  std::vector<Selection> Selections();

 private:
  CXChaine name_;
  Ref<IDocumentTexte> document_;
};

}  // namespace kz::host
