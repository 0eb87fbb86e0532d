#pragma once

#include <string_view>

#include "docx/api/xml_component.h"

namespace kz::host {

// IGestionnaireXmlHote::bAnalyse, on expat. Each call has a parser of its own.
bool ParseXml(std::string_view document, IRappelXmlHote& callback, CXError& error);

}  // namespace kz::host
