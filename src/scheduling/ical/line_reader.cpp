/*
 * Turns iCalendar text into content lines, one per call. A call joins a physical line with its
 * continuations, splits off the name and parameters up to the colon, then undoes the escapes in
 * the value. Two things carry over between calls: the version, which decides how parameters are
 * read, and the stack of open components, which tells the calendar's own VERSION from one nested
 * deeper. Lines must therefore be read in order, from the start.
 */
#include "scheduling/ical/line_reader.h"

#include <algorithm>

#include "foundation/text/numbers.h"
#include "scheduling/ical/syntax.h"

namespace kz {
namespace {

using ical::IsKeyword;
using ical::kLineEnd;

// This version knows neither quotes, carets nor lists in parameters.
constexpr double kFirstVersion = 1.0;

// The trimmed upper-case form lets map lookups ignore case and outer spaces, as IsKeyword does.
std::string KeywordKey(std::string_view name) {
  std::string key(ical::TrimSpaces(name));
  std::ranges::transform(key, key.begin(), ascii::ToUpper<char>);
  return key;
}

char TakeCharacter(std::string_view& text) {
  const char first = text.front();
  text.remove_prefix(1);
  return first;
}

// Both take the character after the escape's sign, if there is one, and append what the pair stands for.
void UndoBackslash(std::string_view& text, std::string& token) {
  if (text.empty()) return;
  const char escaped = TakeCharacter(text);
  token += ascii::ToLower(escaped) == 'n' ? kLineEnd : std::string_view(&escaped, 1);
}

void UndoCaret(std::string_view& text, std::string& token) {
  if (text.empty()) return;
  const char escaped = TakeCharacter(text);
  token += escaped == 'n' ? kLineEnd : escaped == '\'' ? "\"" : std::string_view(&escaped, 1);
}

// Reads the name and the parameters, and leaves in `text` what follows their colon.
void ReadHead(std::string_view& text, bool first_version, CLigneICal& line) {
  // `token` gathers the text since the last separator; `parameter` holds the name before "=", so a
  // second "=" falls through into the value.
  std::string token;
  std::string parameter;
  bool quoted = false;
  const auto store_parameter = [&] {
    const auto trimmed = [&](std::string_view part) { return first_version ? ical::TrimSpaces(part) : part; };
    line.parameters.Set(trimmed(parameter), trimmed(token));
    token.clear();
  };

  while (!text.empty()) {
    const char c = TakeCharacter(text);
    if (c == '\\') {
      UndoBackslash(text, token);
    } else if (c == '^' && !first_version && !parameter.empty()) {
      UndoCaret(text, token);
    } else if (c == '"' && !first_version) {
      quoted = !quoted;
    } else if (c == ',' && !first_version && !quoted) {
      // The parameter's name is kept, so the items of a list are all stored under it: X=a,b gives
      // X=a, then X=b.
      store_parameter();
    } else if ((c == ':' || c == ';') && !quoted) {
      if (line.name.empty()) {
        line.name.swap(token);
      } else {
        store_parameter();
        parameter.clear();
      }
      if (c == ':') return;
    } else if (c == '=' && parameter.empty()) {
      parameter.swap(token);
    } else {
      token += c;
    }
  }
}

void ReadValue(std::string_view text, std::string& value) {
  for (size_t escape; (escape = text.find('\\')) != text.npos;) {
    value += text.substr(0, escape);
    text.remove_prefix(escape + 1);
    UndoBackslash(text, value);
  }
  value += text;
}

}  // namespace

std::string_view CICalTableProprietes::Find(std::string_view name) const {
  const auto found = std::find_if(parameters_.rbegin(), parameters_.rend(),
                                  [name](const auto& parameter) { return parameter.first == name; });
  return found == parameters_.rend() ? std::string_view() : found->second;
}

void CICalListeLignes::Open(std::string_view name) {
  names_.push_back(KeywordKey(name));
  // try_emplace leaves an existing entry alone, so a name keeps its lowest depth.
  outermost_.try_emplace(names_.back(), names_.size() - 1);
}

void CICalListeLignes::Close(std::string_view name) {
  const auto found = outermost_.find(KeywordKey(name));
  if (found == outermost_.end()) return;
  // The depth is copied because erasing can remove the entry that `found` points to. With
  // VCALENDAR, VEVENT, VEVENT open, closing VEVENT pops both, and its entry goes only with the one
  // at depth 1.
  for (const size_t depth = found->second; names_.size() > depth; names_.pop_back()) {
    if (outermost_.at(names_.back()) == names_.size() - 1) outermost_.erase(names_.back());
  }
}

bool CICalListeLignes::IsDirectlyInside(std::string_view name) const {
  const auto found = outermost_.find(KeywordKey(name));
  // An entry means that at least one name is open, so the subtraction cannot wrap.
  return found != outermost_.end() && found->second == names_.size() - 1;
}

bool CLecteurICal::ICalDecoupeLignes(CLigneICal& line) {
  for (;;) {
    line.name.clear();
    line.value.clear();
    line.parameters.Clear();
    std::string_view text = Unfold();
    ReadHead(text, version_ == kFirstVersion, line);
    ReadValue(text, line.value);
    if (!IsKeyword(line.name, "VERSION") || !components_.IsDirectlyInside("VCALENDAR")) break;
    // This takes effect from the next line on; the head of this one was read under the earlier
    // setting.
    version_ = dTexteVersReelA(line.value);
  }
  if (IsKeyword(line.name, "BEGIN")) components_.Open(line.value);
  if (IsKeyword(line.name, "END")) components_.Close(line.value);
  return !line.name.empty();
}

std::string_view CLecteurICal::Unfold() {
  const auto continues = [this] { return rest_.starts_with(' ') || rest_.starts_with('\t'); };
  const std::string_view first = TakePhysicalLine().value_or("");
  if (!continues()) return first;
  unfolded_ = first;
  while (continues()) {
    // Drops just the one space or tab that marks the fold. Joining bytes before any decoding mends
    // a UTF-8 character cut by a fold. Without a CR LF, `rest_` becomes empty and the loop ends.
    if (const std::optional<std::string_view> next = TakePhysicalLine()) unfolded_ += next->substr(1);
  }
  return unfolded_;
}

std::optional<std::string_view> CLecteurICal::TakePhysicalLine() {
  const size_t end = rest_.find(kLineEnd);
  if (end == rest_.npos) {
    rest_ = {};
    return std::nullopt;
  }
  return std::exchange(rest_, rest_.substr(end + kLineEnd.size())).substr(0, end);
}

}  // namespace kz
