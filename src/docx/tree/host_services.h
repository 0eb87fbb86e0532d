#pragma once

#include "docx/api/xml_component.h"
#include "docx/api/zip_archive.h"

// The host's components. Each answer is null when the host lacks the component.
namespace kz {

Ref<IArchiveZipHote> CreateHostArchive(CXError& error);
Ref<IGestionnaireXmlHote> RequestXmlComponent(CXError& error);

}  // namespace kz
