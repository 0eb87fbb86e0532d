/*
 * Recomputes the results of a story's fields in two passes. The first parses each collected
 * instruction, looks its keyword up in a table and lets the matching function write the value into
 * pieces; the second hands those pieces to the story's editor. Only fields whose keyword belongs
 * to a requested kind take part, and the kinds met are returned. A field that cannot be evaluated
 * keeps its old result.
 */
#include "wordproc/editing/field_refresh.h"

#include <algorithm>

#include "docx/document/document.h"
#include "foundation/streams/paths.h"
#include "wordproc/fields/date_picture.h"
#include "wordproc/fields/field_result.h"
#include "wordproc/fields/number_format.h"

namespace kz {
namespace {

// Each of these writes the value of a field that starts at a position.
bool WriteAuthor(ResultWriter& result, IContexteDocument& story, int /*position*/) {
  return result.bTexteEnPieces(story.Model().GetAuteur());
}

bool WriteFileName(ResultWriter& result, IContexteDocument& story, int /*position*/) {
  return result.bTexteEnPieces(CXChaine(pszNomFichier(story.Model().GetChemin().view())));
}

// Each field reads the clock for itself; when that fails, it keeps its old text.
template <DatePart kPart>
bool WriteNow(ResultWriter& result, IContexteDocument&, int /*position*/) {
  CXDateHeure now;
  return now.bMaintenant() && bFormatDateChamp(result, kPart, now);
}

bool WritePageCount(ResultWriter& result, IContexteDocument& story, int /*position*/) {
  int count = 0;
  return story.bGetNombrePages(count) && bFormatNombreChamp(result, CXValeur(count));
}

bool WritePageNumber(ResultWriter& result, IContexteDocument& story, int position) {
  int number = 0;
  return story.bGetNumeroPage(position, number) && bFormatNombreChamp(result, CXValeur(number));
}

// `kind` is a bit mask tested against the requested kinds; `write` answers false when it has no
// value to show.
struct Keyword {
  std::u16string_view name;
  uint32_t kind;
  bool (*write)(ResultWriter&, IContexteDocument&, int position);
};

constexpr Keyword kKeywords[] = {
    {u"AUTHOR", kPlainFields, WriteAuthor},        {u"DATE", kPlainFields, WriteNow<DatePart::kDate>},
    {u"FILENAME", kPlainFields, WriteFileName},    {u"NUMPAGES", kPageCountFields, WritePageCount},
    {u"PAGE", kPageNumberFields, WritePageNumber}, {u"TIME", kPlainFields, WriteNow<DatePart::kTime>},
};

// One refresh of the fields of a story.
class CVisiteurMiseAJourChamps {
 public:
  CVisiteurMiseAJourChamps(IContexteDocument& story, std::optional<TextSpan> window) : story_(story), window_(window) {}

  uint32_t EvalueChamps(uint32_t kinds) {
    IStoryDocx* model = story_.piGetModele();
    if (!model) return 0;
    // Every value comes before the first edit, which would leave the pages out of date.
    const std::vector<CChampDocument> fields = CollectFields(*model, window_);
    for (const CChampDocument& field : fields) EvalueChamp(field, kinds);
    // Each edit may shift the text after it, so from here on the fields are reached through their
    // element handles and not through `start`.
    for (const NewResult& result : results_) SetFieldResult(story_, *result.field, result.pieces, result.keep_format);
    return kinds_met_;
  }

 private:
  // Points into the local vector of EvalueChamps, which must stay unchanged until the last edit is
  // done.
  struct NewResult {
    const CChampDocument* field;
    CPiecesResultat pieces;
    bool keep_format;
  };

  void EvalueChamp(const CChampDocument& field, uint32_t kinds) {
    NewResult result{&field, {}, false};
    if (AnalyseCommutateursChamp(field, result.pieces, result.keep_format, kinds))
      results_.push_back(std::move(result));
  }

  // False leaves the field as it is.
  bool AnalyseCommutateursChamp(const CChampDocument& field, CPiecesResultat& pieces, bool& merge_format,
                                uint32_t kinds) {
    const std::optional<FieldInstruction> instruction = ParseFieldInstruction(field.instruction.view());
    if (!instruction) return false;
    const Keyword* keyword = std::ranges::find(kKeywords, instruction->keyword, &Keyword::name);
    if (keyword == std::end(kKeywords) || !(keyword->kind & kinds)) return false;
    // Noted before the value is written, so a kind counts as met even if its field then fails.
    kinds_met_ |= keyword->kind;

    ResultWriter writer(instruction->switches, services_, field.language);
    // Failure differs from success without pieces, which clears the old result.
    if (!keyword->write(writer, story_, field.start)) return false;
    pieces = writer.TakePieces();
    merge_format = instruction->switches.merge_format;
    return true;
  }

  IContexteDocument& story_;
  const std::optional<TextSpan> window_;
  LanguageServices services_;
  std::vector<NewResult> results_;
  uint32_t kinds_met_ = 0;
};

}  // namespace

uint32_t RefreshFields(IContexteDocument& context, uint32_t kinds, std::optional<TextSpan> window) {
  // A negative start means no window, so the whole story is refreshed.
  if (window && window->start < 0) window.reset();
  return CVisiteurMiseAJourChamps(context, window).EvalueChamps(kinds);
}

}  // namespace kz
