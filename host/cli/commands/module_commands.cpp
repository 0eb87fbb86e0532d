/*
 * Prints the library's tables of functions, constants and types as JSON, and runs one function by
 * its number. RunDescribe writes the outer object by hand, and PrintTable turns each record into
 * JSON through the matching Describe. RunCall makes values of the words with ReadArgument, calls
 * the function and prints what ToJson makes of the result.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <optional>

#include "host/cli/commands/command.h"

namespace kz::host {
namespace {

using Json = nlohmann::ordered_json;

// Json is the ordered kind, so keys print in the order they are written here. An overload is bound
// when it has an entry to call.
Json Describe(const DescripteurFonctionVM& function) {
  Json overloads = Json::array();
  for (const SurchargeFonctionVM& overload : function.overloads()) {
    const auto parameters = overload.parameters();
    overloads.push_back({{"result", overload.result()},
                         {"parameters", std::vector(parameters.begin(), parameters.end())},
                         {"bound", overload.entry != nullptr}});
  }
  return {{"number", function.number}, {"overloads", overloads}};
}

Json Describe(const DescripteurConstanteVM& constant) {
  return {{"number", uint32_t{constant.number}}, {"value", int32_t{constant.value}}};
}

// Properties and members end up in one list, properties first. A property is bound when it has a
// getter, a member when it has an accessor.
Json Describe(const DescripteurTypeVM* type) {
  Json members = Json::array();
  for (const ProprieteTypeVM& row : type->properties) {
    members.push_back({{"id", row.id}, {"bound", row.AnyGetter() != nullptr}});
  }
  for (const MembreTypeVM& row : type->members) members.push_back({{"id", row.id}, {"bound", row.accessor != nullptr}});
  return {{"registration", type->registration}, {"members", members}};
}

// One record a line, so that the output can be read and searched as text too.
template <class Record>
void PrintTable(const char* name, std::span<const Record> records) {
  // Opens with a comma, so something must already stand in the object; RunDescribe writes the
  // version first. The first record is told by its address, and an empty table prints as [].
  std::cout << ",\n \"" << name << "\": [";
  for (const Record& record : records) std::cout << (&record == records.data() ? "\n  " : ",\n  ") << Describe(record);
  std::cout << ']';
}

struct DescribeOptions {};

void RunDescribe(const DescribeOptions&) {
  const Session session;
  std::cout << "{\"version\": " << session.library.exports().CheckVersion();
  PrintTable("functions", session.library.functions());
  PrintTable("constants", session.library.constants());
  PrintTable("types", session.library.types());
  std::cout << "}\n";
}

// The whole text must be the number: "12" is read, while "12a", "+5", an empty text and a value
// out of range give nothing.
template <class Number>
std::optional<Number> ReadNumber(std::string_view text) {
  Number number{};
  const auto [end, problem] = std::from_chars(text.begin(), text.end(), number);
  return problem == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

// The order of the attempts decides the type: 7 is an int32, 4294967295 fits only uint32, and
// 4294967296 or 1.5 becomes a real. "inf" and "nan" parse as reals too, but the finite test leaves
// them as texts.
Value ReadArgument(std::string_view text) {
  if (const auto integer = ReadNumber<int32_t>(text)) return *integer;
  if (const auto bits = ReadNumber<uint32_t>(text)) return *bits;
  if (const auto real = ReadNumber<double>(text); real && std::isfinite(*real)) return *real;
  return Value::FromUtf8(text);
}

Json ToJson(const Value& value) {
  // Tested before the switch, so that an array is written item by item, nested arrays included.
  if (value.ObjectAs<ITableauVM>()) {
    Json items = Json::array();
    for (const Value& item : value.Items()) items.push_back(ToJson(item));
    return items;
  }
  switch (value.type()) {
    case ValueType::kEmpty: return nullptr;
    case ValueType::kBoolean: return value.AsBool();
    case ValueType::kInt32: return value.AsInt();
    case ValueType::kObject: return {{"registration", value.AsObject()->hTypeVM()->registration}};
    // Whatever has no case above is written as its text, in a JSON string.
    default: return value.AsUtf8();
  }
}

// The arguments are taken as they stand: the parser would read some as options, and "[a,b]" as a list.
struct CallOptions {
  const CLI::App* parser = nullptr;
};

void RunCall(const CallOptions& options) {
  std::vector<std::string> words = options.parser->remaining();
  // Only the first "--" is dropped; a second one is passed on as a text.
  if (const auto mark = std::ranges::find(words, "--"); mark != words.end()) words.erase(mark);
  const auto number = words.empty() ? std::nullopt : ReadNumber<uint32_t>(words.front());
  if (!number) throw CLI::ValidationError("a function number is required");

  Session session;
  Library::Values arguments;
  // There is a first word to skip, since the number was read from it.
  for (const std::string& word : std::span(words).subspan(1)) arguments.push_back(ReadArgument(word));
  Json result;
  try {
    result = ToJson(session.library.Call(*number, arguments));
  } catch (const Failure& failure) {
    // An error that the library raised is said of the function that raised it.
    if (failure.id() == ErrorId::kNone) throw;
    throw Failure("function " + std::to_string(*number), failure);
  }
  // Prints on one line. Bytes that are not valid UTF-8 are replaced, where the default handler
  // would throw.
  std::cout << result.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

}  // namespace

void AddModuleCommands(CLI::App& app) {
  AddCommand(app, "describe", "Print the library's functions, constants and types as JSON", "describe", RunDescribe);

  auto [parser, options] = AddCommand(app, "call", "Run a function on numbers and texts, and print its result as JSON",
                                      "call 74 10 20 110 70 255", RunCall);
  // As a prefix command, the parser stops at the first word it does not know and leaves the rest
  // in remaining(), where RunCall finds them.
  parser.prefix_command()->footer(
      "Arguments: NUMBER [--] [ARG...]\n  Each ARG is an integer, a real, or else a text.\n\n" + parser.get_footer());
  // Set here rather than by parsing; RunCall reads its words through this pointer.
  options.parser = &parser;
}

}  // namespace kz::host
