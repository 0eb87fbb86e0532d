#pragma once

#include <string>
#include <string_view>

#include "docx/api/xml_component.h"

namespace kz::host {

// Writes UTF-8 only. After one failure every operation fails, so a broken document is never finished.
class XmlWriter final : public IEcrivainXmlHote {
 public:
  explicit XmlWriter(IPuitsXmlHote& sink) : sink_(sink) {}

  bool bDebutDocument(std::string_view encoding, CXError& error) override;
  bool bDebutElement(std::string_view name, CXError& error, std::string_view prefix) override;
  bool bDeclareEspaceNoms(std::string_view prefix, std::string_view uri, CXError& error) override;
  bool bEcritAttribut(std::string_view name, std::string_view value, CXError& error, std::string_view prefix) override;
  bool bEcritTexteUnicode(std::u16string_view text, CXError& error) override;
  bool bEcritTexte(std::string_view text, CXError& error) override;
  bool bFinElement(std::string_view name, CXError& error, std::string_view prefix) override;
  bool bFinDocument(CXError& error) override;

 private:
  void AppendName(std::string_view prefix, std::string_view name);
  void CloseStartTag();
  // Ends an operation: sends the output once it makes a block, and answers whether all is well.
  bool Done(CXError& error);
  bool Flush(CXError& error);
  bool Fail(CXError& error, std::u16string_view reason);

  IPuitsXmlHote& sink_;
  std::string output_;
  std::string utf8_;  // The wide text being written; a member only to keep its storage.
  int depth_ = 0;
  bool in_start_tag_ = false;
  bool failed_ = false;
};

}  // namespace kz::host
