#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "docx/package/definitions.h"
#include "docx/package/part.h"
#include "docx/styles/document_defaults.h"
#include "docx/styles/style.h"

namespace kz {

// The document defaults and the styles of a document. A style must have its id and type before it is looked for.
class CPartieDocxStyles final : public TypedPart<ETypeNoeudDocx::kStylesPart>, public IStyleDefinitions {
 public:
  using TypedPart::TypedPart;

  // The last style of exactly that id. The empty id finds a style that has none.
  CElementDocxStyle* FindStyle(std::string_view id) const override;
  // The first default style of that type.
  CElementDocxStyle* FindDefaultStyle(StyleType type) const override;
  CElementDocxStyle* FindBaseStyle(const CElementDocx& style) const override;
  StyleType TypeOf(const CElementDocx& style) const override;
  CElementDocxDocDefaults* DocDefaults() const { return FirstChild<CElementDocxDocDefaults>(); }

  ChildRules ChildSchema() const override;
  // The document defaults and the style "Normal".
  void vInitialiseDefaut() override;
  void vFinLecture(CLecteurXmlDocx& reader) override;
  // Without the document defaults that reading made up, until they change.
  bool vbEcritContenu(CContexteEcritureXml& context) const override { return made_up_.Write(*this, context); }

 protected:
  void FinishCopy(const CNoeudDocx& source, CXError& error, IRappelCopieDocx* callback) override;

 private:
  struct Index {
    uint64_t revision = 0;
    std::map<std::string, CElementDocxStyle*, std::less<>> by_id;
    std::array<CElementDocxStyle*, static_cast<size_t>(StyleType::kNumbering) + 1> default_by_type{};
  };

  const Index& CurrentIndex() const;

  mutable Index index_;
  MadeUpChildren made_up_;
};

// The fonts that a document uses. They are only kept.
class CPartieDocxFontTable final : public TypedPart<ETypeNoeudDocx::kFontTablePart> {
 public:
  using TypedPart::TypedPart;

  void vInitialiseDefaut() override;
};

}  // namespace kz
