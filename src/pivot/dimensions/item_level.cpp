/*
 * Binds a level to a database item, compares and captions its values, and stores its settings as a
 * versioned block. Bind settles the item type, the plain comparison flag and the description,
 * which reading and host comparison then use. A caption starts from the key, may swap it for the
 * display item's value, and is formatted as a date, a number or plain text. Loading drops the
 * description, so a loaded level must be bound before Read can succeed.
 */
#include "pivot/dimensions/item_level.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "pivot/containers/object_block.h"
#include "pivot/containers/value_order.h"

namespace kz {
namespace {

// The versions of the block, each named after what it added.
constexpr uint32_t kOldestVersion = 202;
constexpr uint32_t kBoundsVersion = 203;
constexpr uint32_t kProceduresVersion = 204;
constexpr uint32_t kDirectionVersion = 205;
constexpr uint32_t kDisplayProcedureVersion = 206;
constexpr uint32_t kVersion = kDisplayProcedureVersion;
// Blocks numbered 207 to 299 are accepted too, and read as far as the fields known here.
constexpr uint32_t kNewestVersion = 299;

// The caption of a member that has no value, or whose record cannot be found: number signs, as a period without a date
// shows too.
constexpr std::u16string_view kNoValueCaption = u"###";

// Dates and numbers, whose order is never the host's own.
constexpr std::array kPlainTypes{5, 10, 12, 14, 25, 34, 37};

bool HasOwnOrder(IDescriptionRubrique& description) {
  using enum TextOrderOption;
  return std::ranges::find(kPlainTypes, description.TypeCode()) == kPlainTypes.end() && description.IsKey() &&
         std::ranges::any_of(std::array{kFirst, kSecond, kThird},
                             [&](TextOrderOption option) { return description.HasTextOrderOption(option); });
}

// Takes every type from kUInt8 to kType15, so it depends on the order of the enumerators.
bool IsNumber(const CXValeur& value) { return value.type() >= ValueType::kUInt8 && value.type() <= ValueType::kType15; }

}  // namespace

const char16_t* CNiveauRubriqueTCD::pszGetNom() const {
  // The key item stands in only when both other items are empty. A level with a display item but
  // no item has an empty name, which Bind refuses in strict mode alone.
  return (item.empty() && display_item.empty() ? key_item : item).c_str();
}

bool CNiveauRubriqueTCD::vbEgal(const CNiveauTCD& other) const {
  const auto* that = dynamic_cast<const CNiveauRubriqueTCD*>(&other);
  // Mask, display item, bounds and procedures are not compared, so equal levels may still differ
  // in them.
  return that && file == that->file && item == that->item && ascending_ == that->ascending_ &&
         array_index == that->array_index && link_item == that->link_item && key_item == that->key_item;
}

bool CNiveauRubriqueTCD::Bind(IContexteNXDB& database, BindMode mode, TextView dimension_text, CXError* error) {
  if (description && description->IsValid()) return true;
  const auto fail = [&](ErrorId id, const auto&... inserts) {
    RaiseError(error, id, inserts...);
    if (error) error->AjouteLigne(dimension_text);
    return false;
  };

  // Comes before the name is checked, so that a level naming no item still gets its link type.
  if (!link_item.empty()) {
    if (const auto link = database.DescribeItem(file, link_item)) link_type = link->TypeCode();
  }
  const TextView name = pszGetNom();
  if (name.empty()) return mode != BindMode::kStrict || fail(ErrorId::kLevelWithoutItem, file);

  Ref<IDescriptionRubrique> found = database.DescribeItem(file, name);
  if (!found) {
    // An open query on a keyless file may lack the item: the level then counts as bound without a
    // description, and is compared plainly.
    if (mode != BindMode::kOpenQuery || !IsKeylessFile(&database, file)) {
      return fail(ErrorId::kItemNotInFile, name, file);
    }
    plain_comparison = true;
    return true;
  }
  item_type = found->TypeCode();
  // Must precede the move below, which empties `found`.
  plain_comparison = !HasOwnOrder(*found);
  description = std::move(found);
  return true;
}

int CNiveauRubriqueTCD::CompareThroughHost(IContexteNXDB* database, const CXValeur& left, const CXValeur& right) const {
  if (left.IsNull() || right.IsNull()) return CompareValues(left, right);
  int order = 0;
  // An unbound level, such as one just loaded, can still be compared by file and item name when
  // there is a database.
  const bool compared = description && description->IsValid()
                            ? description->Compare(left, right, order)
                            : database && database->CompareValues(file, pszGetNom(), left, right, order);
  // The host's order is cut down to its sign, so 7 becomes 1 and -7 becomes -1. When the host
  // gives no order, the values are compared as for nulls.
  return compared ? (order > 0) - (order < 0) : CompareValues(left, right);
}

CXValeur CNiveauRubriqueTCD::DisplayValue(const CXValeur& key, IContexteLibelles* context) const {
  if (display_item.empty() || display_item == item || !context) return key;
  IContexteNXDB* database = context->Database();
  // The key is looked up by the level's own name, and the display item is then read from the
  // record found. A failed lookup shows the key itself, while a current record of 0 shows the
  // number signs.
  if (!database || !database->Seek(file, pszGetNom(), key, SeekOption::kCaption)) return key;
  if (database->CurrentRecord(file) == 0) return CXValeur::Text(kNoValueCaption);

  CXValeur shown;
  const auto display = database->DescribeItem(file, display_item);
  return display && display->Read(shown, kNoArrayIndex, nullptr) ? shown : key;
}

void CNiveauRubriqueTCD::vCalculeLibelle(const CXValeur& key, IContexteLibelles* context, CXChaine& caption) const {
  const CXValeur value = key.IsNull() ? key : DisplayValue(key, context);
  // A null number would otherwise read as 0, and a null text as no caption at all.
  if (value.IsNull()) {
    caption.Affecte(kNoValueCaption);
    return;
  }

  const std::u16string text = TextOf(value);
  if (vbEstJour()) {
    FormatDate(context, text, mask.empty() ? kSystemDateMask : mask.c_str(), caption);
  } else if (context && !mask.empty() && IsNumber(value)) {
    context->FormatNumber(text, mask, caption);
  } else {
    caption.Affecte(text);
  }
}

void CNiveauRubriqueTCD::vEcrit(CXBufferBinaire& buffer) const {
  WriteObjectBlock(buffer, kVersion, [&] {
    // vbLit reads the fields in this same order, so a new field belongs at the end of the block,
    // with a version or a length test on the reading side.
    buffer.EcritTexte(file).EcritTexte(item).EcritU32(array_index).EcritTexte(key_item).EcritTexte(link_item);
    buffer.EcritU32(item_type).EcritU32(plain_comparison).EcritTexte(display_item).EcritTexte(mask);
    WriteBounds(buffer);
    value_procedure.Ecrit(buffer);
    selection_procedure.Ecrit(buffer);
    buffer.EcritU32(ascending_);
    display_procedure_.Ecrit(buffer);
    buffer.EcritU32(completion_option);
  });
}

bool CNiveauRubriqueTCD::vbLit(CXBufferBinaire& buffer) {
  const uint32_t version = buffer.LitU32();
  if (version < kOldestVersion || version > kNewestVersion) return false;
  BlockExtent block(buffer);
  // Bind returns at once while a valid description is held, so keeping the old one would leave the
  // level tied to its former item.
  description = nullptr;

  buffer.bLitTexte(file);
  buffer.bLitTexte(item);
  array_index = ReadInt32(buffer);
  buffer.bLitTexte(key_item);
  buffer.bLitTexte(link_item);
  item_type = ReadInt32(buffer);
  plain_comparison = buffer.LitU32() != 0;
  buffer.bLitTexte(display_item);
  buffer.bLitTexte(mask);
  if (version >= kBoundsVersion) ReadBounds(buffer);
  if (version >= kProceduresVersion && !(value_procedure.bLit(buffer) && selection_procedure.bLit(buffer)))
    return false;
  // The version is tested first so that no word is consumed from an older block. A block of
  // version 204 has bounds and procedures but no direction: it becomes ascending and keeps its
  // present display procedure.
  ascending_ = version < kDirectionVersion || buffer.LitU32() != 0;
  if (version >= kDisplayProcedureVersion) {
    if (!display_procedure_.bLit(buffer)) return false;
    // The option was added without a new version, so only the length tells whether it is there.
    if (version > kVersion || block.Remaining() >= sizeof(uint32_t)) completion_option = ReadInt32(buffer);
  }
  return block.StreamEndBlock();
}

}  // namespace kz
