#include "docx/package/raw_parts.h"

#include <utility>

#include "docx/package/package_io.h"

namespace kz {

bool RawPart::vbCharge(PackageInput& input) { return LoadRelations(input) && ReadEntry(input, bytes_); }

// The bytes never change, and a new part never takes the name of an entry of the held file.
bool RawPart::MustBeStored(PackageOutput& output) const { return !output.archive.bEntreeExiste(Path()); }

// The archive shares the bytes.
bool RawPart::vbSauve(PackageOutput& output) { return output.archive.bEcritEntree(bytes_, Path(), output.error); }

void RawPart::FinishCopy(const CNoeudDocx& source, CXError&, IRappelCopieDocx*) {
  bytes_ = static_cast<const RawPart&>(source).bytes_;
}

CPartieDocxImage::CPartieDocxImage(PackageDocx& package, CXChaineAnsi bytes, std::u16string_view extension)
    : TypedPart(package), extension_(extension) {
  bytes_ = std::move(bytes);
  SetContentType(ContentTypeOfImage(extension));
}

void CPartieDocxImage::FinishCopy(const CNoeudDocx& source, CXError& error, IRappelCopieDocx* callback) {
  RawPart::FinishCopy(source, error, callback);
  extension_ = static_cast<const CPartieDocxImage&>(source).extension_;
}

}  // namespace kz
