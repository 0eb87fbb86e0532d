#pragma once

#include "component/value/value.h"
#include "foundation/core/ref.h"
#include "foundation/text/text_view.h"

// The user's procedures: how the VM offers them, and how the host names them in a cube.

namespace kz {

class CXError;

// Takes the arguments of the next call, in order.
class IRecepteurArguments {
 public:
  virtual bool Push(const CXValeur& argument, CXError* error) = 0;

 protected:
  ~IRecepteurArguments() = default;
};

class IAppelProcedure : public virtual Counted {
 public:
  // May be null.
  virtual IRecepteurArguments* vpiGetVMPourParam() = 0;
  // Calls the procedure with the last `argument_count` values pushed.
  virtual bool Call(int argument_count, CXValeur& result, CXError* error) = 0;
};

class IChercheurProcedures {
 public:
  // Null on failure.
  virtual Ref<IAppelProcedure> Find(TextView name, CXError* error) = 0;

 protected:
  ~IChercheurProcedures() = default;
};

// A parameter's text is the path to an item: "FILE.ITEM", or one piece for each linked file, separated by tabs. An
// empty text stands for the item of the level or measure itself.
class IParametreProcTCD : public virtual Counted {
 public:
  virtual bool bSetTexte(TextView text) = 0;
  virtual const char16_t* pszGetTexteParametre() const = 0;
};

// A procedure's name, empty for none, and its parameters. It is a part of its level or measure.
class IParamProcTCD {
 public:
  virtual void SetNom(TextView name) = 0;
  virtual const char16_t* pszGetNom() const = 0;
  virtual int nGetNbParametres() const = 0;
  // Null outside the list.
  virtual Ref<IParametreProcTCD> piGetParametre(int index) const = 0;
  virtual void VideParametres() = 0;
  virtual Ref<IParametreProcTCD> piAjouteParametre() = 0;

 protected:
  ~IParamProcTCD() = default;
};

}  // namespace kz
