/*
 * Connects the editor with the setters, which carry out changes of character format and list level
 * on a range or a paragraph.
 */
#include "wordproc/editing/editor.h"
#include "wordproc/setters/list_level.h"
#include "wordproc/setters/picture_editor.h"
#include "wordproc/setters/range_setter.h"

namespace kz {

Ref<IInterfaceEdition> CEditeurDocument::vpclGetInterfaceEdition(int position) {
  // Covers the one position asked for. The answer is null after Detache, or when no range can be
  // made there.
  Ref<CPlageTexte> range = document_ ? pclCreePlage(*document_, position, 1) : nullptr;
  return range ? MakeRef<CInterfaceEdition>(std::move(range)) : nullptr;
}

void CEditeurDocument::ApplyTypingFormat(TextSpan span, const CFormatCaractere& format) {
  History().Run<CCommandeFormatCaractere>(*MakeRef<CModificateurFormatCaracterePlage>(*document_, span), format);
}

void CEditeurDocument::SetListLevel(IParagrapheDocx& paragraph, int level) {
  ChangeListLevel(*MakeRef<CAccesNumerotation>(document_, &paragraph), level);
}

}  // namespace kz
