/*
 * Loads a document from a file, a text, a block of bytes or another document. Load wraps the two
 * public entry points: it holds the lock throughout, runs the chosen loader and, on success,
 * refreshes the index, fields and caret. Each loader reads its input before it empties the
 * document, because the input may belong to that document. A load that fails therefore does not
 * bring the former content back.
 */
#include <new>
#include <string>
#include <utility>

#include "component/value/value.h"
#include "foundation/errors/error.h"
#include "foundation/errors/host_failure.h"
#include "foundation/streams/files.h"
#include "foundation/streams/paths.h"
#include "wordproc/document/document.h"
#include "wordproc/document/rtf_import.h"
#include "wordproc/editing/field_refresh.h"

namespace kz {
namespace {

// The VM has more types of text than this module ever makes.
bool IsTextType(ValueType type) {
  constexpr auto kLastOfTexts = static_cast<ValueType>(23);
  constexpr auto kType134 = static_cast<ValueType>(134);
  // Relies on the numeric order of the types: one closed range, plus three values tested by
  // themselves.
  return (type >= ValueType::kText && type <= kLastOfTexts) || type == ValueType::kChar ||
         type == ValueType::kHeapText || type == kType134;
}

}  // namespace

template <class Fill>
bool CDocumentTexte::Load(CXError* error, Fill fill) {
  const CVerrouDocument lock(this);
  CXError unwanted;
  try {
    // A loader that answers false leaves the document as it stands, without the finishing steps.
    // Running out of memory, in the loader or in those steps, empties it, so that no half-built
    // tree remains.
    if (fill(error ? *error : unwanted)) {
      ApresChargement();
      return true;
    }
  } catch (const std::bad_alloc&) {
    SignaleEchecHote(error);
    ReinitialiseDocument();
  }
  return false;
}

bool CDocumentTexte::vbChargeValeur(IFournisseurFichiersHote* provider, const CXValeur& value, bool keep_open,
                                    CXError* error) {
  return Load(error, [&](CXError& report) { return ChargeDocument(provider, value, keep_open, report); });
}

bool CDocumentTexte::vbChargeFichier(IFournisseurFichiersHote* provider, std::u16string_view path, bool keep_open,
                                     CXError* error) {
  return Load(error, [&](CXError& report) {
    // The path is only a view, and emptying the document may free the characters behind it.
    const std::u16string own_path(path);
    ReinitialiseDocument();
    return OpenFile(provider, own_path, keep_open, report);
  });
}

bool CDocumentTexte::CreateNewPackage(CXError* error) {
  const TreeChange change(*this);
  ReinitialiseDocument();
  CXError unwanted;
  return model_->WmlCreateNewPackage(error ? *error : unwanted);
}

bool CDocumentTexte::ChargeDocument(IFournisseurFichiersHote* provider, const CXValeur& value, bool keep_open,
                                    CXError& error) {
  if (IsTextType(value.type())) return ChargeDepuisTexte(provider, value, keep_open, error);
  switch (value.type()) {
    case ValueType::kBuffer:
    case ValueType::kMemoryBlock:
    case ValueType::kTextRecord: return ChargeDepuisTampon(value, error);
    case ValueType::kObject: return ChargeDepuisDocument(value, error);
    // Any other type empties the document, and only a null value counts as success.
    default: ReinitialiseDocument(); return value.IsNull();
  }
}

bool CDocumentTexte::ChargeDepuisTexte(IFournisseurFichiersHote* provider, const CXValeur& value, bool keep_open,
                                       CXError& error) {
  CXChaine text;
  const bool converted = !IsValueFailure(value.nGetChaine(text));
  ReinitialiseDocument();
  if (!converted) return false;

  // Only a text that is short enough is tried as a path. If it does not open, control goes on
  // below, and the text itself becomes the content of a new package.
  if (!text.empty() && text.size() <= kMaxPath) {
    if (OpenFile(provider, text, keep_open, error)) return true;
    if (!bFichierExiste(text)) {
      // A text that only looks like a path is no error.
      error.Efface();
    } else if (!error.IsRaised()) {
      // The file is there and did not open, as when the host has no component that reads it: the caller must hear of
      // it.
      error.SetMessage(MessageId::kOpenFailed, text);
      error.SetNiveau(ErrorLevel::kRecoverable);
    }
  }
  if (!model_->WmlCreateNewPackage(error)) return false;
  // An empty text skips this step and leaves just the new package.
  if (!text.empty()) pclGetEditeur().vRemplaceTexte(text, 0, 0);
  return true;
}

bool CDocumentTexte::ChargeDepuisTampon(CXValeur value, CXError& error) {
  // A record that cannot be converted gives no bytes, which the model refuses with its own error.
  const bool is_record = value.type() == ValueType::kTextRecord;
  // The value was passed by copy, so the conversion does not show in the caller's.
  if (is_record) value.nConvertit(ValueType::kBuffer);
  CXChaineAnsi bytes;
  const bool readable = !IsValueFailure(value.nGetTampon(bytes)) || is_record;
  ReinitialiseDocument();
  return readable && model_->bOuvreMemoire(bytes, error);
}

bool CDocumentTexte::ChargeDepuisDocument(const CXValeur& value, CXError& error) {
  auto* holder = value.IsNull() ? nullptr : value.ObjectAs<IDocumentHolder>();
  const Ref<IDocumentTexte> other = holder ? holder->piGetDocumentInterne() : nullptr;
  if (other) {
    // Only an error of the copy itself refuses it: one that an earlier operation left in the caller's object does not.
    CXError copying;
    // Copied before anything is emptied, so the other document may even be this one.
    Ref<CDocumentDocx> copy = other->vpclGetDocument()->CopyModel(copying);
    if (copying.IsRaised()) {
      error.Copie(copying);
      // A raised error discards the copy even if a model came back with it.
      copy = nullptr;
    }
    if (InstallModel(std::move(copy))) return true;
  }

  // Reached without a usable copy. A null value, or one that holds no object, succeeds with an
  // empty document, while an object of another kind fails. A holder that has no document gives a
  // new package, but one whose copy failed answers false.
  ReinitialiseDocument();
  if (!holder) return value.IsNull() || !value.ObjectAs<Counted>();
  return !other && model_->WmlCreateNewPackage(error);
}

bool CDocumentTexte::OpenFile(IFournisseurFichiersHote* provider, std::u16string_view path, bool keep_open,
                              CXError& error) {
  // The RTF import fills the existing model and has no use for the provider or for `keep_open`.
  return bEstFichierRtf(path) ? ImporteRtf(*model_, path, error)
                              : model_->WmlOpenPackage(provider, path, keep_open, error);
}

void CDocumentTexte::ApresChargement() {
  const CHistoriqueCommandes::Suspension suspension(history_, CHistoriqueCommandes::Author::kLoad);
  // The index is reset first, so that the refresh and the caret work on the loaded tree and not on
  // what was indexed before.
  Paragraphs().Reset();
  // Page fields are left out, since the pages were dropped when the document was emptied.
  RefreshFields(*this, kAllFields & ~kPageFields);
  pclGetPositions().PlaceCurseur(0);
}

}  // namespace kz
