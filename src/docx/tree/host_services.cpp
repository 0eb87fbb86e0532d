/*
 * Asks the host for its components by number and name: the XML manager directly, the archive
 * through a factory.
 */
#include "docx/tree/host_services.h"

#include "component/module/host_components.h"

namespace kz {
namespace {

constexpr std::array<uint32_t, 4> kZipComponentNumbers{3, 42, 2, 1};
constexpr std::array<uint32_t, 4> kXmlComponentNumbers{10, 4, 10, 1};

}  // namespace

Ref<IArchiveZipHote> CreateHostArchive(CXError& error) {
  const auto factory = RequestComponent<IFabriqueArchivesHote>(kZipComponentNumbers, kZipComponentName, &error);
  // Without a factory the answer is null, and error has been handed to the request for it.
  return factory ? factory->piCreeArchive() : nullptr;
}

Ref<IGestionnaireXmlHote> RequestXmlComponent(CXError& error) {
  return RequestComponent<IGestionnaireXmlHote>(kXmlComponentNumbers, kXmlComponentName, &error);
}

}  // namespace kz
