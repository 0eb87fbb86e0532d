#include "host/vm/loader/library.h"

#include <algorithm>

#include "component/descriptor/type_codes.h"
#include "component/value/vm_callbacks.h"
#include "host/vm/marshalling/arguments.h"

namespace kz::host {
namespace {

class ResultReceiver final : public IResultatVM {
 public:
  void Store(uintptr_t cookie, const void* address, uint32_t type_code) override {
    *reinterpret_cast<Value*>(cookie) = TakeResult(address, type_code);
  }
};

uintptr_t Send(const SharedLibrary& exports, ModuleMessage message, const void* parameter = nullptr) {
  return exports.Execution(static_cast<uint32_t>(message), reinterpret_cast<uintptr_t>(parameter));
}

std::string Named(std::string_view what, uint32_t number) { return std::string(what) + ' ' + std::to_string(number); }

const DescripteurTypeVM& DescriptorOf(const IValeurObjetVM* object) {
  const TypeHandle type = object ? object->hTypeVM() : nullptr;
  if (!type || !type->descriptor) throw Failure("the value is not an object of a model type");
  return *type->descriptor;
}

const DescripteurTypeVM& DescriptorOf(const Value& value) { return DescriptorOf(value.AsObject()); }

template <class Row>
const Row& FindRow(const DescripteurTypeVM& type, std::span<const Row> rows, std::string_view what, uint32_t id) {
  const auto row = std::ranges::find(rows, id, &Row::id);
  if (row == rows.end()) throw Failure(std::string(type.registration) + " has no " + Named(what, id));
  return *row;
}

const ProprieteTypeVM& FindProperty(const IValeurObjetVM* object, uint32_t id) {
  const DescripteurTypeVM& type = DescriptorOf(object);
  return FindRow(type, type.properties, "property", id);
}

}  // namespace

Library::Session::Session(const SharedLibrary& exports, Vm& vm) : exports_(exports) {
  if (exports.CheckVersion() != kModuleVersion) throw Failure("the library is of another version");
  exports.bExternalInitLibrary();
  const StartBlock block{.vm = &vm};
  if (!exports.bInitQMConvFromVM(&vm, kValueCallbacksVersion, kValueCallbacksVersion) ||
      !exports.bInitQMCalcFromVM(&vm, kValueCallbacksVersion, kValueCallbacksVersion) ||
      !Send(exports, ModuleMessage::kStart, &block)) {
    exports.ExternalTermLibrary();
    throw Failure("the library refused to start");
  }
  Send(exports, ModuleMessage::kResolveHostTypes);
}

Library::Session::~Session() {
  Send(exports_, ModuleMessage::kStop);
  exports_.ExternalTermLibrary();
}

Library::Library(Vm& vm, const std::string& path)
    : vm_(vm),
      exports_(path),
      session_(exports_, vm),
      function_proxy_(static_cast<CProxyComposanteModeles*>(exports_.pQueryProxy(kFunctionProxyId))) {
  if (!function_proxy_) throw Failure("the library has no function proxy");
  for (const DescripteurTypeVM* type : types()) {
    // The library itself may be asking, and no exception may cross it.
    TypeRecord& record = vm_.types().Register(type->registration, [this, type]() -> Ref<IValeurObjetVM> {
      try {
        return Construct(*type, {});
      } catch (const Failure&) {
        return nullptr;
      }
    });
    record.descriptor = type;
    type->set_type_handle(&record);
  }
}

Library::~Library() {
  for (const DescripteurTypeVM* type : types()) vm_.types().Register(type->registration).descriptor = nullptr;
}

Ref<IProxyModeles> Library::RootProxy() const {
  return Ref<IProxyModeles>::Adopt(static_cast<IProxyModeles*>(exports_.pQueryProxy(kRootProxyId)));
}

template <class Record>
std::span<const Record> Library::Table(DescriptionField records, DescriptionField count) const {
  return {reinterpret_cast<const Record*>(exports_.InfoComposante(static_cast<uint32_t>(records), 0)),
          exports_.InfoComposante(static_cast<uint32_t>(count), 0)};
}

std::span<const DescripteurFonctionVM> Library::functions() const {
  return Table<DescripteurFonctionVM>(DescriptionField::kFunctions, DescriptionField::kFunctionCount);
}

std::span<const DescripteurConstanteVM> Library::constants() const {
  return Table<DescripteurConstanteVM>(DescriptionField::kConstants, DescriptionField::kConstantCount);
}

std::span<const DescripteurTypeVM* const> Library::types() const {
  return Table<const DescripteurTypeVM*>(DescriptionField::kTypes, DescriptionField::kTypeCount);
}

std::span<const char* const> Library::referenced_types() const {
  return Table<const char*>(DescriptionField::kReferencedTypes, DescriptionField::kReferencedTypeCount);
}

const DescripteurFonctionVM& Library::FindFunction(uint32_t number) const {
  const auto table = functions();
  const auto found = std::ranges::find(table, number, &DescripteurFonctionVM::number);
  if (found == table.end()) throw Failure("there is no " + Named("function", number));
  return *found;
}

TypeHandle Library::ObjectTypeOf(uint32_t type_code) const {
  const uint32_t entry = code::TypeEntryOf(type_code);
  return entry == 0 ? nullptr : vm_.types().FindType(referenced_types()[entry - 1]);
}

int Library::Score(std::span<const Value> arguments, std::span<const uint32_t> type_codes) const {
  constexpr int kWeightOfWorst = 100;
  if (arguments.size() != type_codes.size()) return 0;
  Fit worst = Fit::kExact;
  int sum = 0;
  for (size_t index = 0; index < arguments.size(); ++index) {
    const Fit fit = FitOf(arguments[index], type_codes[index], ObjectTypeOf(type_codes[index]));
    if (fit == Fit::kNone) return 0;
    worst = std::min(worst, fit);
    sum += static_cast<int>(fit);
  }
  return static_cast<int>(worst) * kWeightOfWorst + sum;
}

template <class Entry>
const OverloadRecord<Entry>& Library::Choose(std::span<const OverloadRecord<Entry>> overloads, const Values& arguments,
                                             const std::string& name) const {
  const OverloadRecord<Entry>* best = nullptr;
  int best_score = 0;
  for (const OverloadRecord<Entry>& overload : overloads) {
    if (const int score = Score(arguments, overload.parameters()); score > best_score) {
      best = &overload;
      best_score = score;
    }
  }
  if (!best) throw Failure(name + " has no overload that takes these arguments");
  return *best;
}

void Library::Settle(CXError& error) {
  const std::vector<CXError> reported = vm_.types().TakeReportedErrors();
  if (error.Level() == ErrorLevel::kWarning) {
    vm_.ReportWarning(error);
    error.Efface();
  }
  if (!error.IsRaised() && !reported.empty()) error = reported.front();
}

Library::Outcome Library::Run(const DescripteurFonctionVM& function, const SurchargeFonctionVM& overload,
                              const Values& arguments) {
  const Arguments laid_out(arguments, overload.parameters());
  const CallContext context{.vm = &vm_, .position = function.position()};
  ResultReceiver receiver;
  Outcome outcome;

  function_proxy_->pclErreur()->Efface();
  const CallContext* const outer_context = function_proxy_->pFixeContexte(&context);
  overload.entry({&receiver, reinterpret_cast<uintptr_t>(&outcome.result)}, *function_proxy_, laid_out.array());
  function_proxy_->pFixeContexte(outer_context);

  outcome.error = *function_proxy_->pclErreur();
  Settle(outcome.error);
  return outcome;
}

Value Library::Call(uint32_t number, const Values& arguments) {
  Outcome outcome = TryCall(number, arguments);
  ThrowIfRaised(outcome.error);
  return std::move(outcome.result);
}

Library::Outcome Library::TryCall(uint32_t number, const Values& arguments) {
  const DescripteurFonctionVM& function = FindFunction(number);
  return Run(function, Choose(function.overloads(), arguments, Named("function", number)), arguments);
}

Library::Outcome Library::TryOverload(uint32_t number, size_t overload, const Values& arguments) {
  const DescripteurFonctionVM& function = FindFunction(number);
  const auto overloads = function.overloads();
  const auto candidate = overload < overloads.size() ? overloads.subspan(overload, 1) : overloads.first(0);
  return Run(function, Choose(candidate, arguments, Named("function", number)), arguments);
}

Ref<IValeurObjetVM> Library::Construct(const DescripteurTypeVM& type, const Values& arguments) const {
  const auto& constructor =
      Choose(type.constructors, arguments, std::string("the constructor of ") + type.registration);
  return Ref<IValeurObjetVM>::Adopt(constructor.entry(Arguments(arguments, constructor.parameters()).array()));
}

Value Library::Create(std::string_view registration, const Values& arguments) {
  const TypeHandle type = vm_.types().FindType(registration);
  if (!type) throw Failure("there is no type " + std::string(registration));
  return type->descriptor ? Construct(*type->descriptor, arguments) : Instantiate(type);
}

template <class Entry>
Value Library::Access(const Value& object, Entry entry) {
  return Access(object.AsObject(), entry);
}

template <class Entry>
Value Library::Access(IValeurObjetVM* object, Entry entry) {
  Vm::PropertyCall context;
  context.vm = &vm_;
  CXError error;
  entry(*object->pclObjet(), CXBlocParametres(&vm_, static_cast<CallContext*>(&context)), &error);
  Settle(error);
  ThrowIfRaised(error);
  return std::move(context.result);
}

void Library::Copy(const Value& target, const Value& source) {
  const DescripteurTypeVM& type = DescriptorOf(target);
  if (&DescriptorOf(source) != &type) throw Failure("the two objects are of different types");
  Access(target, [&](CXObjetBase& native, const CXBlocParametres& call, CXError* error) {
    type.copy(native, *source.AsObject()->pclObjet(), call, error);
  });
}

void Library::Reset(const Value& object) { Access(object, DescriptorOf(object).reset); }

Value Library::Get(const Value& object, uint32_t property) {
  IValeurObjetVM* const native = object.AsObject();
  return Access(native, FindProperty(native, property).AnyGetter());
}

void Library::Set(const Value& object, uint32_t property, const Value& value) {
  IValeurObjetVM* const native = object.AsObject();
  const ProprieteTypeVM& row = FindProperty(native, property);
  if (!row.AnySetter()) throw Failure(Named("property", property) + " is read only");
  if (FitOf(value, row.type_code, nullptr) == Fit::kNone) {
    throw Failure(Named("property", property) + " does not take this value");
  }
  const Value held = row.object_setter && value.AsObject() ? Get(object, property) : Value();
  const Arguments laid_out({&value, 1}, {&row.type_code, 1});
  Access(native, [&](CXObjetBase& target, const CXBlocParametres& call, CXError* error) {
    if (held.AsObject() && held.AsObject() != value.AsObject()) {
      held.AsObject()->nAffecte(&call, error, *value.AsObject());
    }
    row.AnySetter()(target, laid_out.array(), call, error);
  });
}

Ref<ICollectionVM> Library::Member(const Value& object, uint32_t member) {
  const DescripteurTypeVM& type = DescriptorOf(object);
  const MembreTypeVM& row = FindRow(type, type.members, "member", member);
  Ref<ICollectionVM> collection;
  Access(object, [&](CXObjetBase& native, const CXBlocParametres& call, CXError* error) {
    collection = Ref<ICollectionVM>::Adopt(row.accessor(native, call, error));
  });
  return collection;
}

Library::Values Library::Items(const Value& object, uint32_t member) {
  const Ref<ICollectionVM> collection = Member(object, member);
  const int32_t count = collection ? collection->Count() : 0;
  Values items;
  for (int32_t index = 0; index < count; ++index) items.emplace_back(collection->ItemAt(index));
  return items;
}

}  // namespace kz::host
