/*
 * Edits a stored path in place, cutting it at its last separator or replacing it by its full form.
 */
#include "foundation/streams/long_path.h"

#include <algorithm>

#include "foundation/platform/file_system.h"
#include "foundation/streams/paths.h"

namespace kz {

void CXCheminLong::NormaliseSeparateurs() { std::replace(text_.begin(), text_.end(), u'/', u'\\'); }

// Without a separator, npos + 1 wraps to 0 and the text becomes empty.
void CXCheminLong::GardeDossier() { text_.resize(text_.find_last_of(u"\\/") + 1); }

void CXCheminLong::GardeNomFichier() { text_.erase(0, text_.size() - pszNomFichier(text_).size()); }

void CXCheminLong::AffecteCheminComplet(std::u16string_view path) {
  text_ = FullPath(path);
  if (text_.size() > kMaxPath && !text_.starts_with(kLongPathPrefix)) text_.insert(0, kLongPathPrefix);
}

}  // namespace kz
