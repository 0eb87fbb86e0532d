#include "fuzz/support/documents.h"

#include <memory>
#include <vector>

#include "component/value/value.h"
#include "foundation/errors/error.h"
#include "foundation/text/encoding.h"
#include "host/components/painter/recording_painter.h"
#include "wordproc/layout/boxes/page_box.h"
#include "wordproc/layout/flow/layout_pass.h"

namespace kz::fuzz {
namespace {

constexpr int kPageLimit = 40;

class Pages final : public ILayoutPassOwner {
 public:
  // Interrupts the pass after that many asks; never when negative.
  Pages(CDocumentTexte& document, int interrupt_after) : document_(document), interrupt_after_(interrupt_after) {}
  CBoitePage* pclNouvellePage(IGeometrieSectionDocx& section, bool first_of_section) override {
    if (pages_.size() >= kPageLimit) return nullptr;
    pages_.push_back(std::make_unique<CBoitePage>(document_, section, int(pages_.size()), first_of_section));
    return pages_.back().get();
  }
  bool bEstInterrompue() override { return interrupt_after_ >= 0 && interrupt_after_-- == 0; }

 private:
  CDocumentTexte& document_;
  int interrupt_after_;
  std::vector<std::unique_ptr<CBoitePage>> pages_;
};

// The text as a saved file holds it: what XML cannot hold, which includes lone surrogates, becomes U+FFFD. Both texts
// go through this, since a document's own marks are control characters too.
std::u16string AsSaved(TextView text) {
  std::u16string saved = Utf8ToUtf16(Utf16ToUtf8(text));
  for (char16_t& unit : saved) {
    const bool control = unit < u' ' && unit != u'\t' && unit != u'\n' && unit != u'\r';
    if (control || unit == 0xFFFE || unit == 0xFFFF) unit = kReplacementCharacter;
  }
  return saved;
}

}  // namespace

void LayOut(CDocumentTexte& document, int interrupt_after) {
  const Ref<host::RecordingSurface> surface = MakeRef<host::RecordingSurface>();
  for (const int interrupt : {interrupt_after, -1}) {
    Pages pages(document, interrupt);
    RunLayoutPass(document, pages, *surface, {});
  }
}

void CheckSavedCopy(CDocumentTexte& document) {
  CXChaineAnsi saved;
  if (!document.SauveDansTampon(saved)) return;
  const Ref<CDocumentTexte> reopened = MakeRef<CDocumentTexte>();
  CXError error;
  if (!reopened->vbChargeValeur(nullptr, CXValeur::Buffer(saved), false, &error)) __builtin_trap();
  if (AsSaved(reopened->vGetTexte()) != AsSaved(document.vGetTexte())) __builtin_trap();
}

}  // namespace kz::fuzz
