#pragma once

#include <string>
#include <string_view>

#include "docx/package/part.h"

namespace kz {

// A part that is kept as bytes, and saved byte for byte.
class RawPart : public CPartieDocx {
 public:
  using CPartieDocx::CPartieDocx;

  CXChaineAnsi vGetContenuBrut() const override { return bytes_; }
  bool vbCharge(PackageInput& input) override;

 protected:
  bool MustBeStored(PackageOutput& output) const override;
  bool vbSauve(PackageOutput& output) override;
  void FinishCopy(const CNoeudDocx& source, CXError& error, IRappelCopieDocx* callback) override;

  CXChaineAnsi bytes_;
};

using CPartieDocxBinaire = TypedPart<ETypeNoeudDocx::kBinaryPart, RawPart>;

class CPartieDocxImage final : public TypedPart<ETypeNoeudDocx::kImagePart, RawPart> {
 public:
  using TypedPart::TypedPart;
  // A new image. The extension has its dot.
  CPartieDocxImage(PackageDocx& package, CXChaineAnsi bytes, std::u16string_view extension);

 private:
  std::u16string_view FileExtension() const override { return extension_; }
  void FinishCopy(const CNoeudDocx& source, CXError& error, IRappelCopieDocx* callback) override;

  std::u16string extension_;
};

}  // namespace kz
