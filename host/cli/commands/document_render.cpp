/*
 * Lays out a DOCX or RTF document and paints its pages with cairo, into one PDF or a PNG for each
 * page. RunRender picks the format from the end of the output name, loads the document and hands a
 * CairoCanvas to PaintPages, which paints through it page by page. The canvas gathers finished
 * bytes in memory, and Finish puts them on disk once painting is over. If a later step fails,
 * printing the page count included, Discard removes what was written.
 */
#include <cairo-pdf.h>
#include <cairo.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/text/encoding.h"
#include "host/cli/commands/command.h"
#include "host/cli/conventions/files.h"
#include "host/components/painter/cairo_painter.h"
#include "host/controls/document_control.h"
#include "host/controls/page_walk.h"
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

// The write callback that cairo calls with each piece of a PDF or PNG. The closure is the
// std::string that gathers the bytes.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

// One PDF of all pages, or a PNG for each.
class CairoCanvas final : public PageCanvas {
 public:
  CairoCanvas(Format format, std::string output) : format_(format), output_(std::move(output)) {}
  // The PDF stream holds the address of pdf_, so the canvas must stay where it was made.
  CairoCanvas(const CairoCanvas&) = delete;
  CairoCanvas& operator=(const CairoCanvas&) = delete;
  ~CairoCanvas() {
    // A page left open by an exception is closed here. A half-painted PNG is still encoded, but
    // goes no further than files_, which Finish alone writes out.
    Close();
    if (document_) cairo_surface_destroy(document_);
  }

  IDrawingSurface& BeginPage(IVuePage& page) override {
    // Counted first, because Close puts the number in the PNG's name: the first page is 1.
    ++pages_;
    const CXRectangle area = page.Rectangle();
    if (format_ == Format::kPdf) {
      const double width = area.width * kPointsPerPixel;
      const double height = area.height * kPointsPerPixel;
      // Creating the surface takes a size, so it waits for the first page; later pages share it.
      if (!document_) document_ = cairo_pdf_surface_create_for_stream(Append, &pdf_, width, height);
      // Pages may differ in size, and cairo wants the size set before anything is drawn on the
      // page. A page 800 pixels wide becomes 600 points.
      cairo_pdf_surface_set_size(document_, width, height);
      context_ = cairo_create(document_);
      // Lets the painter go on drawing in layout pixels on a page measured in points.
      cairo_scale(context_, kPointsPerPixel, kPointsPerPixel);
    } else {
      image_ = cairo_image_surface_create(CAIRO_FORMAT_RGB24, area.width, area.height);
      context_ = cairo_create(image_);
      // A new RGB24 image is black, so the paper is painted white first.
      cairo_set_source_rgb(context_, 1, 1, 1);
      cairo_paint(context_);
    }
    surface_ = MakeRef<CairoSurface>(context_);
    return *surface_;
  }
  void MoveOrigin(RealPoint origin) override { surface_->SetOrigin(origin); }
  void EndPage() override {
    // Let go of before Close destroys the context it was made over.
    surface_ = nullptr;
    if (format_ == Format::kPdf) cairo_show_page(context_);
    Close();
  }

  // Writes every file once every page is painted: a failure while painting would unwind through the library. A write
  // that fails takes the files written before it away again.
  void Finish() {
    // Null for PNG output, and for a PDF that got no page. Finishing the surface makes cairo send
    // the rest of the PDF through Append, so pdf_ is complete only after that call, and is moved
    // away only then.
    if (document_) {
      cairo_surface_finish(document_);
      Keep(cairo_surface_status(document_), output_, std::move(pdf_));
      cairo_surface_destroy(document_);
      document_ = nullptr;
    }
    if (!failure_.empty()) throw Failure(output_ + ": " + failure_);
    for (size_t written = 0; written < files_.size(); ++written) {
      try {
        WriteOutputFile(files_[written].first, files_[written].second);
      } catch (...) {
        // Leaves in the list only the files written in full. If the third of five fails, written
        // is 2 and the first two are removed.
        files_.resize(written);
        Discard();
        throw;
      }
    }
  }

  // Takes the files written away again.
  void Discard() {
    for (const auto& [name, bytes] : files_) std::filesystem::remove(name);
  }

 private:
  // Files the bytes of a finished output, or notes why there are none. Only the first failure is
  // kept, and Finish reports it before it writes anything.
  void Keep(cairo_status_t status, std::string name, std::string bytes) {
    if (status != CAIRO_STATUS_SUCCESS) {
      if (failure_.empty()) failure_ = cairo_status_to_string(status);
      return;
    }
    files_.emplace_back(std::move(name), std::move(bytes));
  }

  // Ends the current page and, for a PNG, encodes its image. The pointers are reset, so a second
  // call, such as the destructor's after EndPage, does nothing.
  void Close() {
    if (context_) cairo_destroy(context_);
    context_ = nullptr;
    if (!image_) return;
    std::string png;
    const cairo_status_t status = cairo_surface_write_to_png_stream(image_, Append, &png);
    cairo_surface_destroy(image_);
    image_ = nullptr;
    // For "out.png", page 2 becomes "out-2.png". The four characters cut off are the ".png" that
    // RunRender has checked.
    Keep(status, output_.substr(0, output_.size() - 4) + "-" + std::to_string(pages_) + ".png", std::move(png));
  }

  const Format format_;
  const std::string output_;
  int pages_ = 0;
  std::string pdf_;
  cairo_surface_t* document_ = nullptr;
  cairo_surface_t* image_ = nullptr;
  cairo_t* context_ = nullptr;
  Ref<CairoSurface> surface_;
  // The files to write, by name, and the first failure to make one.
  std::vector<std::pair<std::string, std::string>> files_;
  std::string failure_;
};

void RunRender(const RenderOptions& options) {
  // The comparison minds case, so "A.PDF" is refused. This happens before the input is looked at.
  const Format format = EndsWith(options.output, ".pdf") ? Format::kPdf
                        : EndsWith(options.output, ".png")
                            ? Format::kPng
                            : throw CLI::ValidationError("OUT", "must end in .pdf or .png");
  RequireInputFile(options.input);
  Session session;
  session.vm.components().Register(IPeintreHote::kName, MakeRef<CairoPainter>());
  // Opened without asking for a layout, so that the one pass is the one waited for.
  const Ref<IDocumentTexte> document = DocumentFactory(session.library)->CreateDocument();
  AboutFile(options.input, [&] {
    CXError error;
    if (!document->vbChargeFichier(nullptr, Utf8ToUtf16(options.input), true, &error)) throw Failure(error);
  });
  const Ref<ITraitementMiseEnPage> layout = document->vpclGetTraitement();
  if (!layout) throw Failure(options.input + ": the document cannot be laid out");
  // A printed page shows no caret.
  layout->vSetIndicateur(false);
  layout->vMiseEnPageImmediate();
  CairoCanvas canvas(format, options.output);
  const int pages = PaintPages(*layout, canvas);
  canvas.Finish();
  std::cout << pages << "\n";
  try {
    FlushOutput();
  } catch (...) {
    canvas.Discard();
    throw;
  }
}

}  // namespace

void AddRenderCommand(CLI::App& documents) {
  const auto render = AddCommand(documents, "render", "Lay out and paint every page, to one PDF or a PNG a page",
                                 "doc render letter.docx -o letter.pdf", RunRender);
  render.parser.add_option("IN", render.options.input, "A DOCX or RTF file")->required();
  render.parser.add_option("-o", render.options.output, "OUT.pdf, or OUT.png for OUT-1.png, OUT-2.png...")->required();
}

}  // namespace kz::host
