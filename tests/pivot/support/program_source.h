#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/vm/vm.h"
#include "pivot/api/vm_source.h"

namespace kz::cube_parts {

// A variable of the program: a collection of records, whose members the VM evaluates by name.
struct Sale final : Counted {
  std::map<std::u16string, CXValeur, std::less<>> members;
};

class Sales final : public IObjetSource, public ICollectionSource {
 public:
  Ref<ICollectionSource> Collection() override { return offers_collection ? this : nullptr; }
  int32_t Count(const CXBlocParametres&, CXError*) override { return static_cast<int32_t>(records.size()); }
  Ref<Counted> ElementAt(int32_t index, const CXBlocParametres&, CXError*) override { return records[index]; }

  std::vector<Ref<Sale>> records;
  bool offers_collection = true;
};

class MemberBinding final : public ILiaisonHote {
 public:
  int Bind(Counted*, std::u16string_view, std::u16string_view expression, uintptr_t&, CXError*) override {
    member_ = expression;
    return 1;
  }
  void EndBinding() override {}
  int Evaluate(Counted* element, CXValeur& value, CXError*, int) override {
    const auto& members = static_cast<Sale*>(element)->members;
    const auto found = members.find(member_);
    if (found == members.end()) return 0;
    value = found->second;
    return 1;
  }

 private:
  std::u16string member_;
};

// The program, whose only variable is V. Its members are bound through the VM's type registry.
class Program final : public IContexteSourceVM {
 public:
  Program() {
    vm_.types().SetBinder([](CObjetHoteLie&) { return Ref<ILiaisonHote>(MakeRef<MemberBinding>()); });
  }

  Ref<IObjetSource> FindVariable(TextView name) override { return name == std::u16string_view(u"V") ? sales : nullptr; }
  IContexteProprieteVM* Vm() override { return nullptr; }

  Ref<Sales> sales = MakeRef<Sales>();

 private:
  host::Vm vm_;
};

}  // namespace kz::cube_parts
