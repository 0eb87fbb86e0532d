#include "foundation/errors/error.h"

#include <algorithm>

#include "foundation/errors/messages.h"
#include "foundation/platform/system_error.h"
#include "foundation/text/plain_text.h"

namespace kz {
namespace {

constexpr std::u16string_view kLineEnd = u"\r\n";

// `line` may point into `lines`.
void AppendLine(std::u16string& lines, std::u16string_view line) {
  lines += lines.empty() ? std::u16string(line) : std::u16string(kLineEnd).append(line);
}

constexpr int kLastParameter = 44;
// An object of the raising module itself, which no other module can use.
constexpr int kModuleObjectParameter = 21;
// Given by value and not through an address, so that 0 is its null.
constexpr int kPlainValueParameter = 29;

bool IsOneOf(int number, std::initializer_list<int> numbers) {
  return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

bool IsStorable(int number, const CXError::Parameter& value) {
  if (number < 1 || number > kLastParameter || IsOneOf(number, {34, 35})) return false;
  if (IsOneOf(number, {12, 36})) return std::holds_alternative<std::pair<uint32_t, uint32_t>>(value);
  if (IsOneOf(number, {15, 16, 17, kPlainValueParameter, 30, 37, 41, 42, 44})) {
    const auto* word = std::get_if<uint32_t>(&value);
    return word && (*word != 0 || number != kPlainValueParameter);
  }
  if (IsOneOf(number, {kModuleObjectParameter, 38, 43})) {
    const auto* object = std::get_if<Ref<Counted>>(&value);
    return object && *object;
  }
  return std::holds_alternative<std::u16string>(value);
}

}  // namespace

CXError::CXError() = default;

CXError::CXError(uint32_t component, CXError& source, bool transfer) : component_(component) {
  transfer ? _Transfere(source) : _Copie(source);
}

CXError::CXError(const CXError& source) : Counted(source), component_(source.component_) { _Copie(source); }

CXError& CXError::operator=(const CXError& source) {
  CXError copy(source);
  _Transfere(copy);
  return *this;
}

CXError::~CXError() = default;

void CXError::EffaceEtSetErreur(const DescripteurModule& module, uint32_t id, MessageInserts inserts) {
  Efface();
  _AjouteErreurListe(module, id, inserts);
}

void CXError::_AjouteErreurListe(const DescripteurModule& module, uint32_t id, MessageInserts inserts) {
  SetModule(module, true);
  const auto row = std::ranges::find(module.errors, id, &STDefinitionErreur::id);
  if (row == module.errors.end()) {
    SetNiveau(ErrorLevel::kError);
    AjouteDiagnostic(u"##(CXError)-Pas de definition d'erreur dans gstErrorDef pour l'identifiant <%u>##", id);
    return;
  }
  state_.id = id;
  _SetMessageListe(module, row->message_id, inserts);
  SetCodeExterne(row->external_code);
  SetNiveau(row->level);
}

void CXError::_SetMessageListe(const DescripteurModule& module, uint32_t id, MessageInserts inserts) {
  state_.message_ids.insert(state_.message_ids.begin(), id);
  if (const auto text = LoadMessage(module, id, inserts); !text.empty()) _InsereLigneDebut(state_.message, text);
}

void CXError::_AjouteMessageListe(const DescripteurModule& module, uint32_t id, MessageInserts inserts) {
  state_.message_ids.push_back(id);
  if (const auto text = LoadMessage(module, id, inserts); !text.empty()) AppendLine(state_.message, text);
}

// Empty, with the reason in the detail, when the message gives no text.
std::u16string CXError::LoadMessage(const DescripteurModule& module, uint32_t id, MessageInserts inserts) {
  SetModule(module, false);
  CXTexte format;
  if (!bTexteMessageModule(module, id, format) || format.empty()) {
    AjouteDiagnostic(u"##(CXError)-Ressource <%u> non chargée##", id);
    return {};
  }
  std::u16string text = FormatMessage(format, inserts);
  if (text.empty()) AjouteDiagnostic(u"##(CXError)-Ressource <%u> vide. LastError = <%u>##", id, LastSystemError());
  return text;
}

void CXError::AjouteLigneMessage(TextView line) { AppendLine(state_.message, line); }

void CXError::AjouteLigne(TextView line) {
  if (!line.empty()) AppendLine(state_.detail, line);
}

void CXError::InsereLigneDebut(TextView line) {
  if (!line.empty()) _InsereLigneDebut(state_.detail, line);
}

void CXError::SetErreurSysteme(uint32_t code) {
  state_.system_error = code;
  state_.system_text = SystemErrorText(kz::SystemError{code});
}

ErrorLevel CXError::SetNiveau(ErrorLevel level) {
  if (level == ErrorLevel::kNone && IsRaised()) Efface();
  return state_.level = level;
}

void CXError::SetParametre(int number, Parameter value) {
  if (!IsStorable(number, value)) return;
  for (auto& [held_number, held] : state_.parameters) {
    if (held_number != number) continue;
    held = std::move(value);
    return;
  }
  state_.parameters.emplace_back(number, std::move(value));
}

void CXError::SetParametre(int number, const char16_t* text) {
  if (text) SetParametre(number, std::u16string(text));
}

const CXError::Parameter* CXError::FindParameter(int number) const {
  for (const auto& [held_number, held] : state_.parameters) {
    if (held_number == number) return &held;
  }
  return nullptr;
}

void CXError::SetModule(const DescripteurModule& module, bool force) {
  if (!force && !state_.module_name.empty()) return;
  state_.module_name = TextView(module.file_name);
  state_.module_version = TextView(module.version);
}

void CXError::Efface() {
  state_ = {};
  vLibereErreursJointes();
}

void CXError::Copie(const CXError& source) {
  if (&source != this) _Copie(source);
}

void CXError::_Copie(const CXError& source) {
  state_ = source.state_;
  DropObjectsOfOtherComponent(source);
  for (const auto& attached : source.attached_) vAjouteErreurJointe(*attached, false, true);
}

// `line` may point into `lines`.
void CXError::_InsereLigneDebut(std::u16string& lines, std::u16string_view line) {
  lines.insert(0, lines.empty() ? std::u16string(line) : std::u16string(line).append(kLineEnd));
}

void CXError::_Transfere(CXError& source) {
  state_ = std::exchange(source.state_, {});
  DropObjectsOfOtherComponent(source);
  attached_ = std::exchange(source.attached_, {});
}

void CXError::DropObjectsOfOtherComponent(const CXError& source) {
  if (source.component_ == component_) return;
  std::erase_if(state_.parameters, [](const auto& entry) { return entry.first == kModuleObjectParameter; });
}

void CXError::vAjouteErreurJointe(CXError& source, bool transfer, bool no_line) {
  attached_.push_back(std::make_unique<CXError>(component_, source, transfer));
  if (!no_line && attached_.size() == 1) AjouteLigneMessage(attached_.front()->Message());
}

void CXError::vLibereErreursJointes() { attached_.clear(); }

CXError* CXError::pGetErreurJointe(int index) const {
  return index >= 0 && index < nGetNbErreursJointes() ? attached_[index].get() : nullptr;
}

}  // namespace kz
