#pragma once

#include "docx/tree/node.h"

// Strict packages say "start" and "end" where the others say "left" and "right". Both are read everywhere.
namespace kz {

bool IsInStrictPart(const CNoeudDocx& node);

// When the element's "val" names one of the two sides, gives it the spelling of the element's part.
void RespellSide(CNoeudDocx& element);

}  // namespace kz
