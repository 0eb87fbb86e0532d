#pragma once

#include "wordproc/document/document.h"

namespace kz::fuzz {

// Lays the document out twice on a fixed-metrics surface, into at most a few dozen pages. The first pass is interrupted
// after that many asks, as an edit interrupts one, unless that is negative; the second runs whole.
void LayOut(CDocumentTexte& document, int interrupt_after);

// Saves the document, when it can be, and traps unless what was saved opens again with the same text, as far as a file
// can hold it.
void CheckSavedCopy(CDocumentTexte& document);

}  // namespace kz::fuzz
