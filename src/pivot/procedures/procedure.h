#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "foundation/text/plain_text.h"
#include "pivot/api/procedures.h"

namespace kz {

class CElementAxeTCD;
class CParamProcTCD;

// The axis element or the measure that a procedure is bound for. A parameter without a path reads its item.
class ProcedureOwner {
 public:
  virtual std::u16string_view OwnFile(std::u16string_view default_file) const = 0;
  virtual std::u16string_view OwnItem() const = 0;
  virtual CElementAxeTCD* AsElement() { return nullptr; }

 protected:
  ~ProcedureOwner() = default;
};

// One file on the way to a parameter's item. Only the last has a value item.
struct PathField {
  CXTexte file;
  CXTexte second_link_item;
  CXTexte first_link_item;
  CXTexte value_item;
};

class CParametreProcTCD final : public IParametreProcTCD {
 public:
  explicit CParametreProcTCD(const CParamProcTCD& procedure) : procedure_(procedure) {}

  bool bSetTexte(TextView text) override;
  const char16_t* pszGetTexteParametre() const override { return text_.c_str(); }

  const std::vector<PathField>& Path() const { return path_; }
  // What the parameter reads. These three are for as long as it belongs to its procedure.
  std::u16string_view File(std::u16string_view default_file) const;
  std::u16string_view Item() const;
  // Null unless the procedure is bound for an element.
  CElementAxeTCD* Element() const;

  void Ecrit(CXBufferBinaire& buffer) const;
  bool bLit(CXBufferBinaire& buffer);

 private:
  const CParamProcTCD& procedure_;
  CXTexte name_;  // Only carried from a load to a save.
  CXTexte text_;
  std::vector<PathField> path_;
};

// The fact row that is being built, as procedures read it.
class ParameterSource {
 public:
  virtual bool vbGetValParamFoncQM(const CParametreProcTCD& parameter, CXValeur& value, CXError* error) = 0;

 protected:
  ~ParameterSource() = default;
};

// A user's procedure: its name, its parameters and, once bound, the VM's call object.
class CParamProcTCD final : public IParamProcTCD {
 public:
  CParamProcTCD() = default;
  CParamProcTCD(const CParamProcTCD&) = delete;
  CParamProcTCD& operator=(const CParamProcTCD&) = delete;

  // Another name undoes the binding.
  void SetNom(TextView name) override;
  const char16_t* pszGetNom() const override { return name_.c_str(); }
  int nGetNbParametres() const override { return static_cast<int>(parameters_.size()); }
  Ref<IParametreProcTCD> piGetParametre(int index) const override;
  void VideParametres() override { parameters_.clear(); }
  Ref<IParametreProcTCD> piAjouteParametre() override;

  bool IsNamed() const { return !name_.empty(); }
  const std::vector<Ref<CParametreProcTCD>>& Parameters() const { return parameters_; }
  // Whether a parameter is reached through a link, which takes a query.
  bool bAParametreJoint() const;

  // Succeeds at once without a name. A failure keeps the previous call object.
  bool bLieProcedure(IChercheurProcedures* finder, ProcedureOwner* owner, CXError* error);
  ProcedureOwner* Owner() const { return owner_; }
  // For an owner that goes before the procedure does.
  void ForgetOwner(const ProcedureOwner& owner);

  // The arguments are the leading values, then, when there is a row, the parameters. An unbound procedure succeeds and
  // leaves the result alone.
  bool bAppelleProcedure(ParameterSource* row, CXValeur& result, CXError* error,
                         std::span<const CXValeur> leading = {}) const;
  // Replaces `value` by the result for the row; a result without a type is a failure.
  bool ComputeValue(ParameterSource& row, CXValeur& value, CXError* error) const;

  void Ecrit(CXBufferBinaire& buffer) const;
  bool bLit(CXBufferBinaire& buffer);

 private:
  CXTexte name_;
  std::vector<Ref<CParametreProcTCD>> parameters_;
  Ref<IAppelProcedure> call_;
  ProcedureOwner* owner_ = nullptr;
};

bool PushArgument(IAppelProcedure& call, const CXValeur& argument, CXError* error);

}  // namespace kz
