#include "docx/properties/tab_stops.h"

#include <algorithm>

#include "docx/codecs/measure.h"
#include "docx/codecs/sides.h"

namespace kz {
namespace {

constexpr AttributeRule kKind{Wml("val"), kTabKindCodec, TabKind::kUnset};
constexpr AttributeRule kLeader{Wml("leader"), kTabLeaderCodec, TabLeader::kUnset};
constexpr AttributeRule kPosition{Wml("pos"), TwipsCodec{}};

constexpr ChildRule kChildren[] = {{"tab", ETypeNoeudDocx::kTab}};

bool IsStop(const OwnedElement& element) { return element->vnGetType() == ETypeNoeudDocx::kTab; }

}  // namespace

TabKind CElementDocxTab::vnGetGenre() const { return Get(kKind); }

void CElementDocxTab::vSetGenre(TabKind kind) {
  Set(kKind, kind);
  RespellSide(*this);
}

TabLeader CElementDocxTab::vnGetRemplissage() const { return Get(kLeader); }
void CElementDocxTab::vSetRemplissage(TabLeader leader) { Set(kLeader, leader); }

int32_t CElementDocxTab::vnGetPosition() const { return TwipsToMicrometres(Get(kPosition)); }
void CElementDocxTab::vSetPosition(int32_t position) { Set(kPosition, MicrometresToTwips(position)); }

void CElementDocxTab::vFinLecture(CLecteurXmlDocx&) { RespellSide(*this); }

int32_t CElementDocxTabs::StopCount() const { return static_cast<int32_t>(std::ranges::count_if(Children(), IsStop)); }

CElementDocxTab* CElementDocxTabs::Stop(int32_t index) const {
  int32_t passed = 0;
  for (const OwnedElement& child : Children()) {
    if (IsStop(child) && passed++ == index) return child->As<CElementDocxTab>();
  }
  return nullptr;
}

ChildRules CElementDocxTabs::ChildSchema() const { return kChildren; }

}  // namespace kz
