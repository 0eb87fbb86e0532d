/*
 * Reads a whole RTF file into memory and has the host's component replay it into a document model.
 * The component's reader drives the filling: it calls ImportedModel, which creates the package and
 * then adds runs to one open paragraph at a time. A paragraph's own format comes last, with the
 * call that ends it. If the reader does not finish, the model is closed again, so no half-filled
 * document is left behind.
 */
#include "wordproc/document/rtf_import.h"

#include <utility>

#include "component/module/host_components.h"
#include "docx/editing/paragraph_builder.h"
#include "docx/editing/paragraph_operations.h"
#include "docx/properties/own_properties.h"
#include "foundation/streams/paths.h"
#include "foundation/streams/stream_reference.h"
#include "foundation/text/ascii.h"
#include "wordproc/api/rtf_parser.h"
#include "wordproc/text/counting.h"

namespace kz {
namespace {

// These follow the order of the enumerations of the component's interface.
constexpr NewItem kItems[] = {NewItem::kTab, NewItem::kLineBreak, NewItem::kPageBreak, NewItem::kColumnBreak};
constexpr VerticalPosition kPositions[] = {VerticalPosition::kBaseline, VerticalPosition::kSuperscript,
                                           VerticalPosition::kSubscript};
constexpr ParagraphAlignment kAlignments[] = {ParagraphAlignment::kLeft, ParagraphAlignment::kCenter,
                                              ParagraphAlignment::kRight, ParagraphAlignment::kJustified};

// Writes just what departs from a default format, so a plain run gets no properties element. A
// flag that is false is left unsaid, not written as off.
void ApplyFormat(IContenuRunDocx& content, const ImportedCharacterFormat& format) {
  if (format == ImportedCharacterFormat()) return;
  EnsureRunProperties(content.Element());
  IFormatRunDocx& target = *content.vpiGetFormatRun();
  if (!format.font.empty()) target.vSetPolice(format.font);
  if (format.points > 0) target.vSetTaille(format.points);
  if (format.bold) target.vSetGras(true);
  if (format.italic) target.vSetItalique(true);
  if (format.underline) target.vSetSoulignement(UnderlineStyle::kSingle);
  if (format.strike) target.vSetBarre(true);
  if (format.color != kAutomaticColor) target.vSetCouleur(format.color);
  if (format.position != ImportedCharacterFormat::Position::kBaseline) {
    target.vSetPositionVerticale(kPositions[static_cast<size_t>(format.position)]);
  }
}

// Indents come in twips and are stored in micrometres: 720 twips, half an inch, become 12700. The
// tests are for not zero, so a negative, hanging first line is written too.
void ApplyFormat(IParagrapheDocx& paragraph, const ImportedParagraphFormat& format) {
  if (format == ImportedParagraphFormat()) return;
  EnsureParagraphProperties(paragraph.Element());
  IFormatParagrapheDocx& target = *paragraph.vpiGetFormatParagraphe();
  if (format.left_indent != 0) target.vSetRetraitGauche(TwipsToMicrometres(format.left_indent));
  if (format.first_line_indent != 0) target.vSetRetraitPremiereLigne(TwipsToMicrometres(format.first_line_indent));
  if (format.right_indent != 0) target.vSetRetraitDroit(TwipsToMicrometres(format.right_indent));
  if (format.alignment != ImportedParagraphFormat::Alignment::kLeft) {
    target.vSetAlignement(kAlignments[static_cast<size_t>(format.alignment)]);
  }
}

class ImportedModel final : public IImportedModel {
 public:
  explicit ImportedModel(CDocumentDocx& model) : model_(model) {}

  bool WmlCreateNewPackage(CXError& error) override {
    const bool created = model_.WmlCreateNewPackage(error);
    // The paragraph that a new package already holds becomes the open one, so the first text goes
    // into it and not after an empty paragraph.
    open_paragraph_ = created ? model_.Content()->FirstChild<CElementDocxP>() : nullptr;
    return created;
  }

  void AppendText(std::u16string_view text, const ImportedCharacterFormat& format) override {
    // An empty text adds no run and opens no paragraph.
    if (text.empty()) return;
    if (CElementDocxT* added = AsText(AppendRun(NewItem::kText, format))) added->SetCharacters(text);
  }

  void AppendItem(Item item, const ImportedCharacterFormat& format) override {
    AppendRun(kItems[static_cast<size_t>(item)], format);
  }

  void EndParagraph(const ImportedParagraphFormat& format) override {
    // Goes through OpenParagraph and not the field, so two ends in a row still make an empty
    // paragraph.
    if (IParagrapheDocx* paragraph = OpenParagraph()) ApplyFormat(*paragraph, format);
    // The next paragraph is appended when something needs it, so none is left over at the end of
    // the document.
    open_paragraph_ = nullptr;
  }

 private:
  // Both answer null while the model is closed.
  IParagrapheDocx* OpenParagraph() {
    if (!open_paragraph_) model_.vpclGetOperationsParagraphes().AppendParagraph(&open_paragraph_);
    return open_paragraph_;
  }

  IContenuRunDocx* AppendRun(NewItem item, const ImportedCharacterFormat& format) {
    IContenuRunDocx* added = nullptr;
    if (IParagrapheDocx* paragraph = OpenParagraph()) {
      paragraph->vpclGetConstructeur().InsertItem(item, nullptr, Side::kAfter, &added);
    }
    if (added) ApplyFormat(*added, format);
    return added;
  }

  CDocumentDocx& model_;
  IParagrapheDocx* open_paragraph_ = nullptr;
};

bool ReadFile(std::u16string_view path, CXChaineAnsi& bytes, CXError& error) {
  CXFluxReference file;
  const auto take_cause = [&] {
    if (const CXError* cause = file.vpclErreur(); cause && cause->IsRaised()) error.Copie(*cause);
  };
  if (!file.OpenToRead(path)) {
    take_cause();
  } else if (const int64_t size = file.vnTaille(); size == 0) {
    return true;
  } else if (size < 0 || size >= kStringLengthLimit || bytes.nReserve(static_cast<int>(size)) != 0) {
    // The size is unknown, too long for a string, or more than could be reserved. It is compared
    // with the limit before it is narrowed to int.
    error.SetMessage(MessageId::kFileNotFullyRead, path);
  } else {
    size_t read = 0;
    const bool done = file.vnLit({reinterpret_cast<uint8_t*>(bytes.buffer()), static_cast<size_t>(size)}, &read);
    if (done && std::cmp_equal(read, size)) {
      // The bytes went straight into the buffer, so the string is told its length here, once the
      // full count has arrived.
      bytes.FixeLongueur(static_cast<int>(size));
      return true;
    }
    // A stream that knows why it stopped says so in place of the plain short read.
    error.SetMessage(MessageId::kFileNotFullyRead, path);
    take_cause();
  }
  // Set after the message and any copied cause, so the level holds for whichever of them stands.
  error.SetNiveau(ErrorLevel::kRecoverable);
  return false;
}

}  // namespace

bool bEstFichierRtf(std::u16string_view path) {
  return ascii::EqualIgnoringCase(DecoupeChemin(path).extension, u".rtf");
}

bool ImporteRtf(CDocumentDocx& model, std::u16string_view path, CXError& error) {
  CXChaineAnsi bytes;
  if (!ReadFile(path, bytes, error)) return false;

  using Factory = IRtfParserFactory;
  Ref<Factory> factory = RequestComponent<Factory>(Factory::kFamily, Factory::kKind, Factory::kName, nullptr);
  if (!factory) return false;
  // The view points into `bytes`, which must stay alive and unchanged until the fill is over.
  const Ref<IRtfParser> parser = factory->CreateParser(bytes.view());
  const Ref<IRtfReader> reader = factory->CreateReader();
  factory = nullptr;

  ImportedModel imported(model);
  const bool filled = parser && reader && reader->Fill(*parser, imported, error);
  // The reader may have created the package and some paragraphs before it stopped.
  if (!filled) model.Ferme();
  return filled;
}

}  // namespace kz
