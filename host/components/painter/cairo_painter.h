#pragma once

#include <cairo.h>

#include <memory>

#include "component/module/host_components.h"
#include "wordproc/api/drawing_surface.h"

// The painter's real back end: fonts and text through Pango, drawing through cairo, pictures through gdk-pixbuf.
//
// Text is measured without hinting, so that a page has the same lines at every resolution. Fonts and measured words
// are shared by all surfaces, and any thread may use them.
namespace kz::host {

class GlyphBatch;

// Draws on a cairo context in pixels, 96 to the inch; without one it only measures.
class CairoSurface final : public IDrawingSurface {
 public:
  // The context may be null. The surface keeps a reference to it.
  explicit CairoSurface(cairo_t* context = nullptr);
  ~CairoSurface() override;

  // Moves the origin of all drawing to that point, in the context's own coordinates.
  void SetOrigin(RealPoint origin);

  void DrawLine(const CXStylo& pen, Point from, Point to) override;
  void DrawRectangle(const CXStylo& pen, const CXRectangle& rectangle) override;
  void FillRectangle(const CXPinceau& brush, const CXRectangle& rectangle) override;
  void ClipToRectangle(const CXRectangle& rectangle, ClipMode mode) override;
  void SaveState() override;
  void RestoreState() override;
  Ref<Counted> MetricsContext() override { return nullptr; }
  Ref<IFont> CreateFont() override;
  void DrawImage(IImageHote& image, COptionsDessinImage& options, const CXRectangle& rectangle) override;
  void StrokePath(const CXStylo& pen, const CXChemin& path) override;
  void FillPath(const CXDescriptionRemplissage& fill, const CXChemin& path) override;
  void ClipToPath(const CXChemin& path, ClipMode mode) override;
  CXRectangle Bounds(const CXChemin& path, const CXMatrice& transform) override;
  Ref<ITextObject> MeasureText(IFont& font, std::u16string_view text, bool in_place) override;
  void DrawText(const ITextObject& text, const CXPinceau& brush, RealPoint origin) override;

 private:
  void SetPen(const CXStylo& pen);
  void AddPath(const CXChemin& path);
  void AddHatch(BrushPattern pattern, const CXRectangle& rectangle);
  void Clip(ClipMode mode);

  cairo_t* context_;
  cairo_matrix_t base_;
  const std::unique_ptr<GlyphBatch> batch_;
};

// Hands out cairo surfaces that only measure, and real images and frames.
class CairoPainter final : public IPeintreHote {
 public:
  int Version() const override { return 2; }
  Ref<Counted> CreateMeasuringSurface(Size, int, int) override { return MakeRef<CairoSurface>(); }
  Ref<Counted> CreateImage(Counted* surface, int, CXError*) override;
  Ref<Counted> CreateFramePainter() override;
};

}  // namespace kz::host
