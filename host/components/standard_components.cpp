/*
 * Creates one instance each of the zip, XML, painter, Unicode and RTF components and hands it to
 * the component manager under its name constant, so no name is spelled out as a literal here.
 */
#include "host/components/standard_components.h"

#include "host/components/painter/painter.h"
#include "host/components/rtf/rtf_component.h"
#include "host/components/unicode/unicode_manager.h"
#include "host/components/xml/xml_component.h"
#include "host/components/zip/zip_archive.h"

namespace kz::host {

void RegisterStandardComponents(ComponentManager& manager) {
  manager.Register(kZipComponentName, MakeRef<ZipComponent>());
  manager.Register(kXmlComponentName, MakeRef<XmlComponent>());
  manager.Register(IPeintreHote::kName, MakeRef<Painter>());
  manager.Register(IUnicodeManager::kName, MakeRef<UnicodeManager>());
  manager.Register(IRtfParserFactory::kName, MakeRef<RtfComponent>());
}

}  // namespace kz::host
