#pragma once

#include "docx/api/xml_component.h"
#include "host/components/xml/xml_parser.h"
#include "host/components/xml/xml_writer.h"

namespace kz::host {

// The component "GestionnaireXML". It has no state, so any thread may use it.
class XmlComponent final : public IGestionnaireXmlHote {
 public:
  bool bAnalyse(std::string_view document, IRappelXmlHote& callback, CXError& error) override {
    return ParseXml(document, callback, error);
  }
  Ref<IEcrivainXmlHote> piCreeEcrivain(IPuitsXmlHote& sink) override { return MakeRef<XmlWriter>(sink); }
};

}  // namespace kz::host
