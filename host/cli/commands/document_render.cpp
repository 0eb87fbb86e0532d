#include <cairo-pdf.h>
#include <cairo.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/text/encoding.h"
#include "host/cli/commands/command.h"
#include "host/cli/conventions/files.h"
#include "host/components/painter/cairo_painter.h"
#include "host/controls/document_control.h"
#include "host/vm/marshalling/failure.h"
#include "wordproc/api/layout_worker.h"
#include "wordproc/api/page_visitor.h"

namespace kz::host {
namespace {

// PDF lengths are points, 72 to the inch; the layout's are pixels, 96 to the inch.
constexpr double kPointsPerPixel = 0.75;

struct RenderOptions {
  std::string input;
  std::string output;
};

enum class Format { kPdf, kPng };

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// Paints the pages that the document shows, each on a page of its own: text, then the pictures in front of it.
class PagePainter final : public IVisiteurHote {
 public:
  PagePainter(Format format, std::string output) : format_(format), output_(std::move(output)) {}

  VisitAnswer nVisitePage(IVuePage& page) override {
    EndPage();
    ++pages_;
    const CXRectangle area = page.Rectangle();
    margins_ = page.MarginRectangle();
    if (format_ == Format::kPdf) {
      if (!document_) {
        document_ = cairo_pdf_surface_create_for_stream(Append, &pdf_, area.width * kPointsPerPixel,
                                                        area.height * kPointsPerPixel);
      }
      cairo_pdf_surface_set_size(document_, area.width * kPointsPerPixel, area.height * kPointsPerPixel);
      context_ = cairo_create(document_);
      cairo_scale(context_, kPointsPerPixel, kPointsPerPixel);
    } else {
      image_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.width, area.height);
      context_ = cairo_create(image_);
      cairo_set_source_rgb(context_, 1, 1, 1);
      cairo_paint(context_);
    }
    surface_ = MakeRef<CairoSurface>(context_);
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteEntete(IVueZone& zone, ZonePhase phase) override { return Zone(zone, phase); }
  VisitAnswer nVisiteCorps(IVueZone& zone, ZonePhase phase) override { return Zone(zone, phase); }
  VisitAnswer nVisitePied(IVueZone& zone, ZonePhase phase) override { return Zone(zone, phase); }
  VisitAnswer nVisiteParagraphe(IVueParagraphe& view) override {
    if (surface_) view.PeintParagraphe(*surface_);
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisiteBoite(IVueBoite& view) override {
    if (!surface_) return VisitAnswer::kContinue;
    if (view.Layer() == BoxLayer::kBehindText) {
      view.Paint(*surface_);
    } else if (const Ref<IDrawable> drawable = view.Drawable()) {
      later_.push_back(drawable);
    }
    return VisitAnswer::kContinue;
  }
  VisitAnswer nVisitePuce(IVuePuce& view) override {
    if (surface_) view.Paint(*surface_);
    return VisitAnswer::kContinue;
  }

  // Answers the number of pages.
  int Finish() {
    EndPage();
    if (document_) {
      cairo_surface_finish(document_);
      const cairo_status_t status = cairo_surface_status(document_);
      cairo_surface_destroy(document_);
      document_ = nullptr;
      if (status != CAIRO_STATUS_SUCCESS) throw Failure(output_ + ": " + cairo_status_to_string(status));
      WriteOutputFile(output_, pdf_);
    }
    return pages_;
  }

  ~PagePainter() {
    EndPage();
    if (document_) cairo_surface_destroy(document_);
  }

 private:
  VisitAnswer Zone(IVueZone& zone, ZonePhase phase) {
    if (!surface_) return VisitAnswer::kContinue;
    const CXRectangle area = zone.Rectangle();
    surface_->SetOrigin({static_cast<double>(margins_.x) + area.x, static_cast<double>(margins_.y) + area.y});
    if (phase == ZonePhase::kAfter) {
      for (const Ref<IDrawable>& drawable : later_) drawable->Paint(*surface_);
      later_.clear();
    }
    return VisitAnswer::kContinue;
  }

  void EndPage() {
    if (!context_) return;
    surface_ = nullptr;
    if (format_ == Format::kPdf) {
      cairo_show_page(context_);
      cairo_destroy(context_);
    } else {
      cairo_destroy(context_);
      std::string png;
      const cairo_status_t status = cairo_surface_write_to_png_stream(image_, Append, &png);
      cairo_surface_destroy(image_);
      image_ = nullptr;
      if (status != CAIRO_STATUS_SUCCESS) throw Failure(output_ + ": " + cairo_status_to_string(status));
      WriteOutputFile(output_.substr(0, output_.size() - 4) + "-" + std::to_string(pages_) + ".png", png);
    }
    context_ = nullptr;
  }

  const Format format_;
  const std::string output_;
  int pages_ = 0;
  CXRectangle margins_;
  std::string pdf_;
  cairo_surface_t* document_ = nullptr;
  cairo_surface_t* image_ = nullptr;
  cairo_t* context_ = nullptr;
  Ref<CairoSurface> surface_;
  std::vector<Ref<IDrawable>> later_;
};

void RunRender(const RenderOptions& options) {
  const Format format = EndsWith(options.output, ".pdf") ? Format::kPdf
                        : EndsWith(options.output, ".png")
                            ? Format::kPng
                            : throw CLI::ValidationError("OUT", "must end in .pdf or .png");
  RequireInputFile(options.input);
  Session session;
  session.vm.components().Register(IPeintreHote::kName, MakeRef<CairoPainter>());
  DocumentControl control(session.library);
  AboutFile(options.input, [&] {
    CXError error;
    if (!control.OpenFile(Utf8ToUtf16(options.input), error)) throw Failure(error);
  });
  const Ref<ITraitementMiseEnPage> layout = control.ShownDocument()->vpclGetTraitement();
  if (!layout) throw Failure(options.input + ": the document cannot be laid out");
  layout->vMiseEnPageImmediate();
  PagePainter painter(format, options.output);
  layout->vnParcourt(painter, false);
  std::cout << painter.Finish() << "\n";
}

}  // namespace

void AddRenderCommand(CLI::App& documents) {
  const auto render = AddCommand(documents, "render", "Lay out and paint every page, to one PDF or a PNG a page",
                                 "doc render letter.docx -o letter.pdf", RunRender);
  render.parser.add_option("IN", render.options.input, "A DOCX or RTF file")->required();
  render.parser.add_option("-o", render.options.output, "OUT.pdf, or OUT.png for OUT-1.png, OUT-2.png...")->required();
}

}  // namespace kz::host
