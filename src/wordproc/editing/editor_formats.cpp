#include "wordproc/editing/editor.h"

namespace kz {

Ref<IInterfaceEdition> CEditeurDocument::vpclGetInterfaceEdition(int) { return nullptr; }

void CEditeurDocument::ApplyTypingFormat(TextSpan, const CFormatCaractere&) {}

void CEditeurDocument::SetListLevel(IParagrapheDocx&, int) {}

}  // namespace kz
