#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "docx/package/part.h"

namespace kz {

// The content type of one part (Override), or of all those with one extension (Default).
class CElementDocxTypeContenu final : public TypedElement<ETypeNoeudDocx::kContentTypeEntry> {
 public:
  bool IsDefault() const;
  std::string_view ContentType() const;
  // The path of the part, for an Override; the extension, for a Default.
  std::u16string Subject() const;

  bool vbDoitEcrire() const override { return !names_absent_part_; }

 private:
  friend class CPartieDocxContentTypes;

  bool names_absent_part_ = false;
};

// The root of a package: it says what every part is, and owns the package's own relationships.
class CPartieDocxContentTypes final : public TypedPart<ETypeNoeudDocx::kContentTypesPart> {
 public:
  static constexpr std::u16string_view kPath = u"[Content_Types].xml";

  using TypedPart::TypedPart;

  // These ignore case and surrounding spaces, and answer an empty text when there is no such entry.
  std::string_view pszChercheOverride(std::u16string_view path) const;
  std::string_view FindDefault(std::u16string_view extension) const;
  // The Override of a path, or else the Default of its extension.
  std::string_view ContentTypeOf(std::u16string_view path) const;

  // Replaces an Override of the same path.
  void AjouteOverride(std::u16string_view path, std::string_view content_type);
  // Adds the Default of a GIF, PNG or JPEG extension, with or without its dot, unless there is one.
  void AjouteDefautImage(std::u16string_view extension);
  // Adds whichever entry it takes for the part to have its content type.
  void Declare(const CPartieDocx& part);

  ChildRules ChildSchema() const override;
  void vInitialiseDefaut() override;
  void vFinLecture(CLecteurXmlDocx& reader) override;
  // Loads the whole package.
  bool vbCharge(PackageInput& input) override;

 private:
  using Index = std::unordered_map<std::u16string, CElementDocxTypeContenu*>;

  void AddDefault(std::string_view extension, std::string_view content_type);
  CElementDocxTypeContenu* Lookup(const Index& index, std::u16string_view subject) const;
  // Leaves out the Overrides of parts that the archive does not hold.
  bool vbSauve(PackageOutput& output) override;

  mutable Index overrides_;
  mutable Index defaults_;
  mutable uint64_t indexed_revision_ = 0;
};

}  // namespace kz
