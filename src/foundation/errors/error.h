#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/core/ref.h"
#include "foundation/errors/error_ids.h"
#include "foundation/errors/message_format.h"
#include "foundation/errors/module_descriptor.h"
#include "foundation/text/format.h"

namespace kz {

// What went wrong in an operation: an id and a level, a message for the user, lines of technical detail, numbered
// parameters and attached errors. It may live on the stack, in a member or behind a Ref, and belongs to one thread.
//
//   error.SetErreur(ErrorId::kUnknownResource, name, control_name);
//   return RaiseError(optional_error, ErrorId::kUnknownTask, id);
//
// Operations that take no descriptor speak for this module.
class CXError : public Counted {
 public:
  // A parameter's number, from 1 to 44, fixes which of these it holds.
  using Parameter = std::variant<std::u16string, std::pair<uint32_t, uint32_t>, uint32_t, Ref<Counted>>;
  static constexpr int kPathParameter = 1;

  CXError();
  // An error of `component` with the contents of `source`, which is left clear when `transfer` is set.
  CXError(uint32_t component, CXError& source, bool transfer);
  CXError(const CXError& source);
  CXError& operator=(const CXError& source);
  ~CXError() override;

  // Clears the error, then raises `id`.
  template <class... Inserts>
  void SetErreur(ErrorId id, const Inserts&... inserts) {
    SetErreur(gstDescripteurModule, static_cast<uint32_t>(id), inserts...);
  }
  template <class... Inserts>
  void SetErreur(const DescripteurModule& module, uint32_t id, const Inserts&... inserts) {
    EffaceEtSetErreur(module, id, Pack(inserts...));
  }
  void EffaceEtSetErreur(const DescripteurModule& module, uint32_t id, MessageInserts inserts);

  // Raises `id` without clearing: its message goes in front of those already there.
  template <class... Inserts>
  void AjouteErreur(ErrorId id, const Inserts&... inserts) {
    AjouteErreur(gstDescripteurModule, static_cast<uint32_t>(id), inserts...);
  }
  template <class... Inserts>
  void AjouteErreur(const DescripteurModule& module, uint32_t id, const Inserts&... inserts) {
    _AjouteErreurListe(module, id, Pack(inserts...));
  }

  // SetMessage puts a message first and AjouteMessage last. Neither changes the id or the level.
  template <class... Inserts>
  void SetMessage(MessageId id, const Inserts&... inserts) {
    SetMessage(gstDescripteurModule, static_cast<uint32_t>(id), inserts...);
  }
  template <class... Inserts>
  void SetMessage(const DescripteurModule& module, uint32_t id, const Inserts&... inserts) {
    _SetMessageListe(module, id, Pack(inserts...));
  }
  template <class... Inserts>
  void AjouteMessage(MessageId id, const Inserts&... inserts) {
    AjouteMessage(gstDescripteurModule, static_cast<uint32_t>(id), inserts...);
  }
  template <class... Inserts>
  void AjouteMessage(const DescripteurModule& module, uint32_t id, const Inserts&... inserts) {
    _AjouteMessageListe(module, id, Pack(inserts...));
  }
  // Appends a line to the message.
  void AjouteLigneMessage(TextView line);

  // Append a line to the detail, from a printf format or as it stands, or put one in front. Empty lines are ignored.
  template <class... Args>
  void AjouteDiagnostic(TextView format, const Args&... args) {
    AjouteLigne(Format(format, args...));
  }
  void AjouteLigne(TextView line);
  void InsereLigneDebut(TextView line);

  // Stores a system error code with its text; 0 removes both.
  void SetErreurSysteme(uint32_t code);
  void SetCodeExterne(uint32_t code) { state_.external_code = code; }
  // Going back to ErrorLevel::kNone clears the error. Answers the level.
  ErrorLevel SetNiveau(ErrorLevel level);
  // Sets or replaces a parameter. A null value, or one of another kind than the number's, is ignored.
  void SetParametre(int number, Parameter value);
  void SetParametre(int number, const char16_t* text);
  // Records which module raises the error; without `force`, only when none is recorded yet.
  void SetModule(const DescripteurModule& module, bool force);

  // Clears everything but the component number.
  void Efface();
  // Takes the contents of `source`. The attached errors of `source` are added to those already here.
  void Copie(const CXError& source);

  // Attaches a copy of `source`, or its very contents when `transfer` is set. Unless `no_line` is set, the message of
  // the first error attached also joins this error's message.
  void vAjouteErreurJointe(CXError& source, bool transfer, bool no_line);
  void vLibereErreursJointes();
  int nGetNbErreursJointes() const { return static_cast<int>(attached_.size()); }
  // Null outside the list.
  CXError* pGetErreurJointe(int index) const;

  // Whether the level is any other than ErrorLevel::kNone.
  bool IsRaised() const { return state_.level != ErrorLevel::kNone; }
  ErrorLevel Level() const { return state_.level; }
  ErrorId Id() const { return static_cast<ErrorId>(state_.id); }
  uint32_t ExternalCode() const { return state_.external_code; }
  // The message and the detail are lines joined by CR LF.
  const char16_t* pszGetMessage() const { return state_.message.c_str(); }
  const std::u16string& Message() const { return state_.message; }
  const std::u16string& Detail() const { return state_.detail; }
  // The messages that make up the text, in its order.
  const std::vector<uint32_t>& MessageIds() const { return state_.message_ids; }
  uint32_t SystemError() const { return state_.system_error; }
  const std::u16string& SystemText() const { return state_.system_text; }
  const std::u16string& ModuleName() const { return state_.module_name; }
  const std::u16string& ModuleVersion() const { return state_.module_version; }
  // Null when the parameter is not set.
  const Parameter* FindParameter(int number) const;

 private:
  // What a copy takes over as it stands.
  struct State {
    ErrorLevel level = ErrorLevel::kNone;
    uint32_t id = 0;
    uint32_t external_code = 0;
    uint32_t system_error = 0;
    std::u16string message;
    std::u16string detail;
    std::u16string system_text;
    std::u16string module_name;
    std::u16string module_version;
    std::vector<uint32_t> message_ids;
    std::vector<std::pair<int, Parameter>> parameters;
  };

  template <class... Inserts>
  static std::array<MessageInsert, sizeof...(Inserts)> Pack(const Inserts&... inserts) {
    return {MessageInsert(inserts)...};
  }

  void _AjouteErreurListe(const DescripteurModule& module, uint32_t id, MessageInserts inserts);
  void _SetMessageListe(const DescripteurModule& module, uint32_t id, MessageInserts inserts);
  void _AjouteMessageListe(const DescripteurModule& module, uint32_t id, MessageInserts inserts);
  std::u16string LoadMessage(const DescripteurModule& module, uint32_t id, MessageInserts inserts);
  // Copie without the test for the error itself.
  void _Copie(const CXError& source);
  void _Transfere(CXError& source);
  // Puts the line in front of the others, or alone in empty lines.
  static void _InsereLigneDebut(std::u16string& lines, std::u16string_view line);
  void DropObjectsOfOtherComponent(const CXError& source);

  uint32_t component_ = kComponentNumber;
  State state_;
  std::vector<std::unique_ptr<CXError>> attached_;
};

// SetErreur on an error that the caller may not have given. Always answers false, to be returned as the failure.
template <class... Inserts>
bool RaiseError(CXError* error, ErrorId id, const Inserts&... inserts) {
  if (error) error->SetErreur(id, inserts...);
  return false;
}

}  // namespace kz
