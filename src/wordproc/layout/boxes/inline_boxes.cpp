/*
 * Paints pictures and rules at their rectangles, rounded to whole pixels. A picture keeps its
 * bytes from DefinitSource, and Peint loads them into a new host image each time, so painting does
 * not follow placement_.
 */
#include "wordproc/layout/boxes/inline_boxes.h"

#include <algorithm>
#include <string_view>

#include "component/module/host_components.h"
#include "docx/pictures/picture_operations.h"
#include "foundation/text/ascii.h"

namespace kz {
namespace {

constexpr int kImageForDrawing = 1;
constexpr Color kRed = Rgb(0xFF, 0, 0);
constexpr Color kSilver = Rgb(0xC0, 0xC0, 0xC0);

void PaintPlaceholder(IDrawingSurface& surface, const CXRectangle& area) {
  const auto [left, top, right, bottom] = area.VersBords();
  CXStylo pen(2, kRed);
  surface.DrawLine(pen, {left, top}, {right, bottom});
  surface.DrawLine(pen, {right, top}, {left, bottom});

  pen.FixeEpaisseur(1);
  pen.color = kSilver;
  // Drawn before the black rectangle, which covers its left and top edges; the silver stays
  // visible one pixel inside the right and bottom.
  surface.DrawRectangle(pen, CXRectangle::At({left, top}, {area.width - 1, area.height - 1}));
  pen.color = kBlack;
  surface.DrawRectangle(pen, area);
}

bool IsMetafile(const IImageHote& image) {
  // Only the format name is raised to capitals, so the literal must be in capitals.
  return std::ranges::equal(image.FormatName(), std::u16string_view(u"EMF"), {}, ascii::ToUpper<char16_t>);
}

}  // namespace

std::optional<TextSpan> CBoiteEnLigne::Positions() const {
  // True of a box that was given no position, and of a clone, whose position is not copied.
  if (Index() < 0) return std::nullopt;
  return TextSpan{Index(), 1};
}

void CBoiteImage::DefinitSource(const IPlacementImageDocx* placement) {
  placement_ = placement;
  wrap = placement ? placement->nGetHabillage() : WrapMode::kBehindText;
  bytes_ = placement ? ImageOf(*placement) : CXChaineAnsi();
}

void CBoiteImage::Peint(IDrawingSurface& surface) const {
  const CXRectangle area = RectangleEntier(rectangle);
  Ref<IImageHote> image = RefCast<IImageHote>(pclPeintreObtientObjet(&surface, kImageForDrawing, nullptr));
  // Without an image object nothing is painted, not even the placeholder.
  if (!image) return;

  const bool loaded = image->Load(CXTamponOctets(bytes_.bytes()), IImageHote::kLoadOptions, 0);
  // A metafile is rendered at the size it will be shown in. The result may be null, which the next
  // line treats like a failed load.
  if (loaded && IsMetafile(*image)) image = image->RenderedCopy(&surface, {area.width, area.height}, 0, 0);
  if (!loaded || !image) return PaintPlaceholder(surface, area);

  COptionsDessinImage options;
  options.mode = COptionsDessinImage::kStretch;
  surface.DrawImage(*image, options, area);
}

void CBoiteMarque::Peint(IDrawingSurface& surface) const {
  surface.FillRectangle(CXPinceau(kBlack), RectangleEntier(rectangle));
}

}  // namespace kz
