/*
 * Stores a user's procedure with its parameters, binds it by name to a call object, and calls that
 * object with arguments pushed one after another. Setting a parameter's text parses it into a path
 * of files; with an empty path the parameter falls back on the owner that bLieProcedure recorded.
 * Binding has to come before a call that is to have an effect. Saving and loading use the same
 * field order, in versioned blocks.
 */
#include "pivot/procedures/procedure.h"

#include <algorithm>
#include <utility>

#include "foundation/errors/error.h"
#include "foundation/text/editing.h"
#include "pivot/containers/object_block.h"

namespace kz {
namespace {

constexpr uint32_t kProcedureVersion = 400;
constexpr uint32_t kParameterVersion = 150;
// How far ahead of ours a readable version may be.
constexpr uint32_t kLaterVersions = 100;
constexpr size_t kLeastParameterSize = 8;

// Accepts our own version and up to 100 later, both ends included: for 400 that is 400 to 500, so
// 399 and 501 are refused. The number is consumed in either case.
bool ReadVersion(CXBufferBinaire& buffer, uint32_t own) {
  const uint32_t version = buffer.LitU32();
  return version >= own && version <= own + kLaterVersions;
}

// Splits one piece at its dots; a missing part reads as empty. The place of the piece decides what
// its parts mean. "F.x" alone is a file and its value item. "F.a" followed by "G.b.c" gives F with
// first link a, then G with second link b and value item c. A middle piece "M.p.q" has first link
// p and second link q.
PathField ParsePathField(std::u16string_view piece, bool first, bool last) {
  const auto part = [&](int index) { return CXTexte(text_editing::Field(piece, index, u".").value_or(u"")); };
  if (first && last) return {.file = part(0), .value_item = part(1)};
  if (last) return {.file = part(0), .second_link_item = part(1), .value_item = part(2)};
  return {.file = part(0), .second_link_item = first ? CXTexte() : part(2), .first_link_item = part(1)};
}

}  // namespace

bool CParametreProcTCD::bSetTexte(TextView text) {
  text_.Affecte(text);
  // The path is derived from the text, so it goes first; being empty, it also marks the first
  // piece for ParsePathField.
  path_.clear();
  if (text_.empty()) return true;
  text_editing::ForEachField(text_, u"\t", [&](std::u16string_view piece, bool last) {
    path_.push_back(ParsePathField(piece, path_.empty(), last));
    return true;
  });
  return true;
}

std::u16string_view CParametreProcTCD::File(std::u16string_view default_file) const {
  // The last field is the file that holds the value; those before it are links on the way.
  if (!path_.empty()) return path_.back().file;
  return procedure_.Owner() ? procedure_.Owner()->OwnFile(default_file) : u"";
}

std::u16string_view CParametreProcTCD::Item() const {
  if (!path_.empty()) return path_.back().value_item;
  return procedure_.Owner() ? procedure_.Owner()->OwnItem() : u"";
}

CElementAxeTCD* CParametreProcTCD::Element() const {
  return procedure_.Owner() ? procedure_.Owner()->AsElement() : nullptr;
}

void CParametreProcTCD::Ecrit(CXBufferBinaire& buffer) const {
  WriteObjectBlock(buffer, kParameterVersion, [&] { buffer.EcritTexte(name_).EcritTexte(text_); });
}

bool CParametreProcTCD::bLit(CXBufferBinaire& buffer) {
  if (!ReadVersion(buffer, kParameterVersion)) return false;
  BlockExtent block(buffer);
  CXTexte text;
  // The text goes through bSetTexte, not straight into text_, so that the path is rebuilt with it.
  return buffer.bLitTexte(name_) && buffer.bLitTexte(text) && bSetTexte(text) && block.StreamEndBlock();
}

void CParamProcTCD::SetNom(TextView name) {
  // Compared before the assignment: setting the same name again, as a reload may do, keeps the
  // call object.
  if (!name_.bEgalTexte(name)) call_ = nullptr;
  name_.Affecte(name);
}

Ref<IParametreProcTCD> CParamProcTCD::piGetParametre(int index) const {
  return index >= 0 && index < nGetNbParametres() ? parameters_[index] : nullptr;
}

Ref<IParametreProcTCD> CParamProcTCD::piAjouteParametre() {
  return parameters_.emplace_back(MakeRef<CParametreProcTCD>(*this));
}

bool CParamProcTCD::bAParametreJoint() const {
  return IsNamed() && std::ranges::any_of(parameters_, [](const auto& one) { return one->Path().size() > 1; });
}

bool CParamProcTCD::bLieProcedure(IChercheurProcedures* finder, ProcedureOwner* owner, CXError* error) {
  if (!IsNamed()) return true;
  // The owner changes even when the lookup then fails, whereas call_ is replaced after a
  // successful one.
  owner_ = owner;
  if (!finder) return RaiseError(error, ErrorId::kProcedureGaveNoValue, name_);
  Ref<IAppelProcedure> call = finder->Find(name_, error);
  if (!call) return false;
  call_ = std::move(call);
  return true;
}

void CParamProcTCD::ForgetOwner(const ProcedureOwner& owner) {
  // Another owner may have been bound since, and that one must stay.
  if (owner_ == &owner) owner_ = nullptr;
}

bool CParamProcTCD::bAppelleProcedure(ParameterSource* row, CXValeur& result, CXError* error,
                                      std::span<const CXValeur> leading) const {
  if (!call_) return true;
  for (const CXValeur& value : leading) {
    if (!PushArgument(*call_, value, error)) return false;
  }
  // Without a row the parameters are left out altogether. The count given to Call must match the
  // pushes: two leading values and three parameters make 5.
  const int parameter_count = row ? nGetNbParametres() : 0;
  for (int i = 0; i < parameter_count; ++i) {
    CXValeur value;
    if (!row->vbGetValParamFoncQM(*parameters_[i], value, error) || !PushArgument(*call_, value, error)) return false;
  }
  return call_->Call(static_cast<int>(leading.size()) + parameter_count, result, error);
}

bool CParamProcTCD::ComputeValue(ParameterSource& row, CXValeur& value, CXError* error) const {
  // A local result keeps `value` untouched when the call fails or gives nothing.
  CXValeur result;
  if (!bAppelleProcedure(&row, result, error)) return false;
  if (result.IsEmpty()) return RaiseError(error, ErrorId::kProcedureGaveNoValue, name_);
  value = std::move(result);
  return true;
}

void CParamProcTCD::Ecrit(CXBufferBinaire& buffer) const {
  WriteObjectBlock(buffer, kProcedureVersion, [&] {
    buffer.EcritTexte(name_).EcritU32(nGetNbParametres());
    for (const auto& parameter : parameters_) parameter->Ecrit(buffer);
  });
}

bool CParamProcTCD::bLit(CXBufferBinaire& buffer) {
  if (!ReadVersion(buffer, kProcedureVersion)) return false;
  BlockExtent block(buffer);
  CXTexte name;
  if (!buffer.bLitTexte(name)) return false;
  SetNom(name);
  // The old parameters go first, so a load replaces the list. A failure midway leaves the
  // parameters read so far.
  VideParametres();
  for (uint32_t left = ReadCount(buffer, kLeastParameterSize); left > 0; --left) {
    if (!parameters_.emplace_back(MakeRef<CParametreProcTCD>(*this))->bLit(buffer)) return false;
  }
  return block.StreamEndBlock();
}

bool PushArgument(IAppelProcedure& call, const CXValeur& argument, CXError* error) {
  if (IRecepteurArguments* receiver = call.vpiGetVMPourParam()) return receiver->Push(argument, error);
  RaiseError(error, ErrorId::kResultTreeInconsistent);
  if (error) error->AjouteLigne(u"vpiGetVMPourParam() == NuLL");
  return false;
}

}  // namespace kz
