#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kz {

class CDocumentDocx;
class IFormatParagrapheDocx;
class ITabulationDocx;

// Where a tab goes. The position is in pixels from the zone's left edge.
struct STabulation {
  double position = -1;
  // As the paragraph gives it: 1 left, 2 centre, 3 right; any other is placed as a left stop.
  int32_t kind = -1;
  int32_t leader = 0;
};

// The stops of one paragraph, merged from its styles, and the default ones of the document.
class CTabulations {
 public:
  // An interval below half a pixel counts as this one.
  static constexpr double kFallbackInterval = 48;

  // Either may be null.
  CTabulations(const CDocumentDocx* model, const IFormatParagrapheDocx* format);

  // The stop that the tab of that rank on its line reaches from x.
  STabulation ChercheArret(int rank, double x) const;
  int nGetNombreBarres() const;
  // {-1, -1, 0} past the last bar.
  STabulation GetBarre(int index) const;

 private:
  double DefaultInterval() const;

  const CDocumentDocx* model_;
  const IFormatParagrapheDocx* format_;
  std::vector<const ITabulationDocx*> stops_;
};

// The character that a leader repeats; empty for none.
std::u16string_view pszCaractereRemplissage(int32_t leader);

}  // namespace kz
