/*
 * Implements the Document value on top of a counted document that it may lack, own or share.
 * Readers go through Internal and fall back to a default when it is null, while loading and
 * copying go through EnsureInternal, which makes the document on demand. Paragraphs keeps a table
 * of the body's paragraphs and compares revisions to tell whether it still holds.
 */
#include "wordproc/types/objects/document_object.h"

#include <new>
#include <utility>

#include "component/object/vm_context.h"
#include "foundation/text/text_record.h"

namespace kz {

CDocument::CDocument(Ref<IDocumentTexte> document) : document_(std::move(document)) {}

Ref<CDocument> CDocument::pclCreeDocument() {
  auto document = MakeRef<CDocument>(nullptr);
  CDocumentTexte* internal = document->EnsureInternal();
  if (!internal) return nullptr;
  CXError error;
  internal->CreateNewPackage(&error);
  return document;
}

// Running out of memory becomes a null result, so callers test the pointer and need not catch.
CDocumentTexte* CDocument::EnsureInternal() try {
  if (!document_) document_ = MakeRef<CDocumentTexte>();
  return Internal();
} catch (const std::bad_alloc&) {
  return nullptr;
}

Ref<CDocStyle> CDocument::pclGetStyle() {
  // Made on the first request; later ones get the same object.
  if (!style_) style_ = CDocStyle::pclCreeDocStyle();
  return style_;
}

CXValeur CDocument::pclGetPropriete112() const {
  // Without a document the record is still returned, with neither name nor interface set.
  auto record = MakeRef<CXFicheTextes>();
  if (CDocumentTexte* internal = Internal()) {
    record->SetText1(internal->vGetNomFichier().view().data());
    record->FixeInterface2(Ref<Counted>(static_cast<IEnregistrementTampon*>(internal)));
  }
  return CXValeur::Object(record.get(), ValueType::kTextRecord);
}

void CDocument::SetPropriete112(const CXBlocParametres* call, CXError* error, const CXValeur& value) {
  IContexteProprieteVM* vm = VmOf(call);
  bCharge(vm ? vm->FileProvider() : nullptr, value, error);
}

bool CDocument::bCharge(IFournisseurFichiersHote* provider, const CXValeur& value, CXError* error) {
  // An empty value gets its document here, so that something can be loaded into it.
  CDocumentTexte* internal = EnsureInternal();
  return internal && internal->vbChargeValeur(provider, value, true, error);
}

CXChaine CDocument::sGetPropriete113() const {
  CDocumentTexte* internal = Internal();
  return internal ? internal->vGetNomFichier() : CXChaine();
}

bool CDocument::bGetPropriete114() const {
  CDocumentTexte* internal = Internal();
  return internal && internal->vbEstModifie();
}

bool CDocument::bGetPropriete115() const {
  CDocumentTexte* internal = Internal();
  if (!internal) return true;
  const CVerrouDocument lock(*internal);
  return internal->Model().bEstOuvert();
}

Ref<CDocSection> CDocument::pclGetSection() const {
  CDocumentTexte* internal = Internal();
  if (!internal) return nullptr;
  const std::vector<IPageSetup*> sections = internal->CollectSections();
  if (sections.empty()) return nullptr;
  const CVerrouDocument lock(*internal);
  auto section = CDocSection::pclCree();
  section->Lie(internal, &static_cast<IGeometrieSectionDocx*>(sections.front())->Element(), SectionScope::kAll);
  return section;
}

Ref<const ParagraphTable> CDocument::Paragraphs() {
  CDocumentTexte* internal = Internal();
  if (!internal) return MakeRef<ParagraphTable>();
  const CVerrouDocument lock(*internal);
  ParagraphIndex& index = internal->Paragraphs();
  // The revision differs after every change of the tree, even one that moves no position, so equal
  // numbers mean that the nodes and positions still hold.
  if (paragraphs_ && paragraphs_revision_ == index.Revision()) return paragraphs_;
  // A new table is filled instead of the old one, which collections handed out earlier may still
  // be reading.
  auto table = MakeRef<ParagraphTable>();
  const int count = index.Count();
  table->paragraphs.reserve(count);
  for (int number = 0; number < count; ++number) {
    const std::optional<ParagraphPlace> place = index.At(number);
    if (!place) break;
    table->paragraphs.push_back({&CElementDocxP::Of(*place->paragraph), place->start, place->end});
  }
  paragraphs_ = table;
  paragraphs_revision_ = index.Revision();
  return table;
}

void CDocument::CopieVM(const CDocument& source) {
  CDocumentTexte* other = source.Internal();
  // The source is tested before EnsureInternal, so copying from an empty value leaves this one as
  // it is and creates no document.
  if (&source == this || !other) return;
  CDocumentTexte* internal = EnsureInternal();
  CXError ignored;
  if (internal) internal->RemplaceModeleParCopie(*other, &ignored);
}

}  // namespace kz
