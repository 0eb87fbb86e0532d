/*
 * Gives a side named by a jc or lvlJc element its part's spelling.
 */
#include "docx/codecs/one_value.h"

#include "docx/codecs/sides.h"

namespace kz {

void CElementDocxValeur::vFinLecture(CLecteurXmlDocx&) {
  if (LocalName() == "jc" || LocalName() == "lvlJc") RespellSide(*this);
}

}  // namespace kz
