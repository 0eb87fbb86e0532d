/*
 * Opens, saves, copies and empties a package whose parts are reached from content_types_. Every
 * way of opening or creating empties the document first, and empties it again when loading or
 * building fails. After a load, a copy or a close, RegisterParts runs again, and MainPart is asked
 * only after that. The held file lives in archive_ and path_, which FermeArchive forgets together
 * without touching the content. Reading, writing, creating and cloning run inside Guarded, so
 * running out of memory ends as an ordinary failure.
 */
#include "docx/document/document.h"

#include <new>
#include <utility>

#include "docx/api/file_provider.h"
#include "docx/package/package_io.h"
#include "docx/package/properties_parts.h"
#include "docx/tree/copy_callback.h"
#include "docx/tree/document_visitor.h"
#include "docx/tree/host_services.h"
#include "foundation/errors/error.h"
#include "foundation/errors/host_failure.h"
#include "foundation/streams/host_stream.h"
#include "foundation/streams/memory_stream.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

constexpr char16_t kRequestingModule[] = u"KZ220MDL";

// Runs an operation that answers whether it succeeded. A lack of memory is reported to the host, and is a failure.
template <class Operation>
bool Guarded(CXError& error, Operation operation) {
  // Only std::bad_alloc is turned into a failure; other exceptions pass through to the caller.
  try {
    return operation();
  } catch (const std::bad_alloc&) {
    SignaleEchecHote(&error);
    return false;
  }
}

}  // namespace

CDocumentDocx::~CDocumentDocx() { Ferme(); }

bool CDocumentDocx::WmlOpenPackage(IFournisseurFichiersHote* provider, std::u16string_view path, bool keep_open,
                                   CXError& error) {
  // The path may be the one that closing forgets.
  const std::u16string own_path(path);
  Ferme();
  if (provider) {
    Ref<IFichierHote> file;
    const int answer = provider->nOuvre(
        {.path = own_path.c_str(), .context = provider->nContexte(), .file = &file, .module_name = kRequestingModule});
    // A failed answer is final. Only an answer that is neither failed nor opened falls through to
    // opening the path as a file.
    if (answer == IFournisseurFichiersHote::kFailed) return false;
    if (answer == IFournisseurFichiersHote::kOpened) return file && OpenStream(*MakeRef<CXFluxHote>(*file), error);
  }
  return OpenFile(own_path, keep_open, error);
}

bool CDocumentDocx::bOuvreMemoire(const CXChaineAnsi& bytes, CXError& error) {
  Ferme();
  const auto stream = MakeRef<CXFluxMemoire>();
  stream->vbAffecteDonnees(bytes.bytes());
  stream->OpenToRead();
  return OpenStream(*stream, error);
}

bool CDocumentDocx::OpenFile(std::u16string_view path, bool keep_open, CXError& error) {
  error.Efface();
  archive_ = CreateHostArchive(error);
  // Set before loading, because Load names this path in its error.
  path_ = path;
  // Load can succeed and still leave an error raised. That fails the open here, whereas OpenStream
  // accepts it.
  if (!archive_ || !archive_->bOuvreFichier(error, path, keep_open) || !Load(*archive_, error) || error.IsRaised()) {
    Ferme();
    return false;
  }
  // This clears path_ as well, so the document no longer knows where it came from.
  if (!keep_open) FermeArchive();
  return true;
}

bool CDocumentDocx::OpenStream(CXFlux& stream, CXError& error) {
  error.Efface();
  archive_ = CreateHostArchive(error);
  if (!archive_ || !archive_->bOuvreFlux(error, stream) || !Load(*archive_, error)) {
    Ferme();
    return false;
  }
  FermeArchive();
  return true;
}

bool CDocumentDocx::Load(IArchiveZipHote& archive, CXError& error) {
  return Guarded(error, [&] {
    PackageInput input{archive, error};
    content_types_ = MakeRef<CPartieDocxContentTypes>(*this);
    // The content types come first, since the other parts are registered only once they have been
    // read.
    if (!content_types_->bAffecteChemin(input, CPartieDocxContentTypes::kPath) || !content_types_->vbCharge(input)) {
      return false;
    }
    RegisterParts();
    // An error raised while reading says more than this general one, so it is kept.
    if (!MainPart() && !error.IsRaised()) error.SetErreur(ErrorId::kInvalidDocument, path_);
    return MainPart() != nullptr;
  });
}

bool CDocumentDocx::WmlCreateNewPackage(CXError& error) {
  Ferme();
  const bool created = Guarded(error, [&] {
    content_types_ = MakeRef<CPartieDocxContentTypes>(*this);
    content_types_->AttribueNomFichier(nullptr);
    content_types_->vInitialiseDefaut();
    // The main part hangs from the content types, and the styles and theme hang from the main
    // part.
    CPartieDocx& main = content_types_->AddNewPart(kDocumentPart);
    main.AddNewPart(kStylesPart);
    main.AddNewPart(kThemePart);
    return true;
  });
  if (!created) Ferme();
  return created;
}

bool CDocumentDocx::bSauve(CXError& error, std::optional<std::u16string_view> path) {
  if (!content_types_) return RaiseError(&error, ErrorId::kEmptyDocument);
  // Without a path, a held file is rewritten through its own archive, and archive_ and path_ stay
  // as they are.
  if (!path && archive_) return archive_->bDebutEcriture(error) && Store(*archive_, error);

  std::u16string target(path.value_or(path_));
  Ref<IArchiveZipHote> archive = CreateHostArchive(error);
  if (!archive) return false;
  // Everything is written to a separate archive first. Until it succeeds, the document goes on
  // holding its earlier file.
  if (!archive->bCreeFichier(error, target) || !archive->bDebutEcriture(error) || !Store(*archive, error)) {
    archive->Ferme();
    return false;
  }
  // Must come before the two assignments, since it closes archive_ and clears path_. The new path
  // waits in target, a copy that this cannot touch.
  FermeArchive();
  archive_ = std::move(archive);
  path_ = std::move(target);
  return true;
}

bool CDocumentDocx::bSauveMemoire(CXChaineAnsi& bytes, CXError& error) {
  if (!content_types_) return RaiseError(&error, ErrorId::kEmptyDocument);
  const Ref<IArchiveZipHote> archive = CreateHostArchive(error);
  if (!archive) return false;

  const auto stream = MakeRef<CXFluxMemoire>();
  stream->OpenToWrite({}, FileAccess::kReadWrite);
  const bool stored = archive->bCreeFlux(error, *stream) && Store(*archive, error);
  // The archive is closed before the stream's bytes are taken, and also when storing failed.
  archive->Ferme();
  return stored && bytes.nAffecteOctets({stream->vpGetDonnees(), static_cast<size_t>(stream->vnTaille())}) == 0;
}

bool CDocumentDocx::Store(IArchiveZipHote& archive, CXError& error) {
  return Guarded(error, [&] {
    PackageOutput output{archive, error};
    // The archive is committed only after every part was written without failure.
    return content_types_->bEcritDansArchive(output) && archive.bValide(error);
  });
}

Ref<CDocumentDocx> CDocumentDocx::pclCopie(CXError& error, IRappelCopieDocx* callback) {
  auto copy = MakeRef<CDocumentDocx>();
  if (callback) callback->DebutCopie(*this);
  const bool copied = Guarded(error, [&] {
    // An empty document copies to an empty document, and an error already raised is then left
    // alone.
    if (!content_types_) return true;
    // An error left by an earlier operation, such as an open from memory, is not this one's.
    error.Efface();
    copy->content_types_ = RefCast<CPartieDocxContentTypes>(content_types_->vpclClone(*copy, error, callback));
    copy->RegisterParts();
    return !error.IsRaised();
  });
  // Runs after a failed copy too, so a callback that saw DebutCopie is also told of the end.
  if (callback) callback->FinCopie(*this, *copy);
  return copied ? copy : nullptr;
}

void CDocumentDocx::Ferme() {
  // The content goes first, so that registering again finds an empty document.
  content_types_ = nullptr;
  RegisterParts();
  FermeArchive();
}

void CDocumentDocx::FermeArchive() {
  if (archive_) archive_->Ferme();
  archive_ = nullptr;
  path_.clear();
}

bool CDocumentDocx::bEstOuvert() const { return MainPart() && archive_ && archive_->nNombreEntrees() > 0; }

CXChaine CDocumentDocx::GetAuteur(int flag) const {
  const auto* properties = RegisteredPart<CPartieDocxCoreProperties>();
  return properties && flag == 0 ? properties->GetAuteur() : CXChaine();
}

// Null without a main part. Should the body be repeated, the last one answers.
CNoeudDocx* CDocumentDocx::Content() const { return MainPart() ? MainPart()->LastChild(kBody) : nullptr; }

void CDocumentDocx::vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) {
  if (visitor.OnDocument(*this) != WalkStep::kEnter) return;
  // The body itself is not shown to the visitor, only what is in it, and only if the visitor chose
  // to enter the document.
  if (const CNoeudDocx* body = Content()) body->VisitChildren(visitor);
}

void CDocumentDocx::vnAccepteVisiteur(CVisiteurDocument& visitor) { visitor.VisiteDocument(*this); }

}  // namespace kz
