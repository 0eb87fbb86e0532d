#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "docx/package/package.h"
#include "docx/tree/story.h"
#include "foundation/core/ref.h"
#include "foundation/drawing/color.h"
#include "foundation/text/byte_string.h"
#include "foundation/text/string.h"

namespace kz {

class CXFlux;
class IFournisseurFichiersHote;

// One DOCX package in memory. It is used by one thread at a time. A failed open leaves it empty, and a failed save
// leaves both the document and the file as they were.
class CDocumentDocx final : public Counted, public PackageDocx, public IStoryDocx {
 public:
  CDocumentDocx() = default;
  ~CDocumentDocx() override;

  // Opens a file, through the provider when there is one and it serves the path. Any fault in the package fails the
  // open. With `keep_open` the document holds the file for a save in place.
  bool WmlOpenPackage(IFournisseurFichiersHote* provider, std::u16string_view path, bool keep_open, CXError& error);
  // Opens a package held in memory. A missing part or a broken relationship only leaves its error; it takes a missing
  // main document or a malformed part to fail.
  bool bOuvreMemoire(const CXChaineAnsi& bytes, CXError& error);
  // Becomes a new document: one empty paragraph, the default styles and theme.
  bool WmlCreateNewPackage(CXError& error);

  // Saves under a path, which becomes the held file, or else in place. The file is complete on return.
  bool bSauve(CXError& error, std::optional<std::u16string_view> path = std::nullopt);
  bool bSauveMemoire(CXChaineAnsi& bytes, CXError& error);

  // A copy that holds no file; null when copying raises the error.
  Ref<CDocumentDocx> pclCopie(CXError& error, IRappelCopieDocx* callback);
  Ref<CDocumentDocx> pclCopieSimple(CXError& error) { return pclCopie(error, nullptr); }

  // Makes the document empty.
  void Ferme();
  // Lets go of the held file, and keeps the content.
  void FermeArchive();
  // Whether the document has content and holds a file.
  bool bEstOuvert() const;
  CXChaine GetChemin() const { return FilePath(); }

  // The creator in the core properties; empty for any other flag than 0.
  CXChaine GetAuteur(int flag = 0) const;
  // The page background; kAutomaticColor when there is none.
  Color GetCouleurFond() const;
  // The distance between default tab stops, in micrometres.
  int32_t nGetTabulationDefaut() const;
  // The text of the body's paragraphs outside tables, with CR LF between them.
  CXChaine GetTexteBrut();

  int nGetGenre() const override { return kDocumentKind; }
  // The body.
  CNoeudDocx* Content() const override;
  void vnAccepteVisiteur(IVisiteurNoeudsDocx& visitor) override;
  void vnAccepteVisiteur(CVisiteurDocument& visitor) override;

 private:
  CDocumentDocx& Document() override { return *this; }

  bool OpenFile(std::u16string_view path, bool keep_open, CXError& error);
  bool OpenStream(CXFlux& stream, CXError& error);
  bool Load(IArchiveZipHote& archive, CXError& error);
  bool Store(IArchiveZipHote& archive, CXError& error);
};

}  // namespace kz
