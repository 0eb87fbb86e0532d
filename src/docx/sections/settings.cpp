/*
 * Answers two document settings, the default tab interval and whether even pages differ, from the
 * settings part registered with the package.
 */
#include "docx/sections/settings.h"

#include "docx/codecs/one_value.h"
#include "docx/package/package.h"

namespace kz {
namespace {

using enum ETypeNoeudDocx;

// Nothing is ever added to the settings, so the others need no place.
constexpr ChildRule kChildren[] = {{"defaultTabStop", kDefaultTabStop}, {"evenAndOddHeaders", kEvenAndOddHeaders}};

constexpr uint32_t kDefaultTabTwips = 720;
constexpr ChildValue kTabInterval{"defaultTabStop", kUnsignedTwipsVal};
constexpr ChildValue kEvenPagesDiffer{"evenAndOddHeaders", kOnOffVal};

}  // namespace

ChildRules CPartieDocxSettings::ChildSchema() const { return kChildren; }

int32_t DefaultTabInterval(const PackageDocx& package) {
  // The fallback is in twips like the stored value, so both pass through the same conversion: 720
  // twips are half an inch, or 12700 micrometres.
  return TwipsToMicrometres(kTabInterval.Find(package.RegisteredPart(kSettingsPart)).value_or(kDefaultTabTwips));
}

bool HasEvenAndOddHeaders(const PackageDocx& package) {
  return kEvenPagesDiffer.Get(package.RegisteredPart(kSettingsPart));
}

}  // namespace kz
