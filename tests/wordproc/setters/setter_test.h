#pragma once

#include <gmock/gmock.h>

#include <string>
#include <type_traits>

#include "tests/wordproc/support/document_test.h"
#include "wordproc/setters/property_command.h"

namespace kz {

// A write of a setter, for a check that is given one write after another.
template <auto kWrite>
using Writing = std::integral_constant<decltype(kWrite), kWrite>;

class SetterTest : public DocumentTest {
 protected:
  // A package with a paragraph style "S" that has those properties.
  static TestPackage WithStyle(const std::string& properties, std::string_view body) {
    const std::string style = R"(<w:style w:type="paragraph" w:styleId="S">)" + properties + "</w:style>";
    return TestPackage().Body(body).Part(ETypeNoeudDocx::kStylesPart, style);
  }
  static inline const std::string kStyled = R"(<w:pStyle w:val="S"/>)";

  template <class Setter, class... More>
  Ref<Setter> SetterOf(int paragraph, More... more) {
    return MakeRef<Setter>(document_.get(), &Paragraph(paragraph), more...);
  }

  int Steps() { return document_->History().UndoCount(); }
  void Undo(int steps = 1) {
    while (steps-- > 0) Editor().Annule();
  }
  void Redo(int steps = 1) {
    while (steps-- > 0) Editor().Refait();
  }

  // Every entry of the saved file, but the content types.
  ZipEntries Stored() {
    const CVerrouDocument lock(*document_);
    ZipEntries entries = Saved(document_->Model());
    entries.erase("[Content_Types].xml");
    return entries;
  }

  // Checks that undoing every step gives that file, and that redoing them gives the present one.
  void ExpectUndoesTo(const ZipEntries& original) {
    const ZipEntries edited = Stored();
    const int steps = Steps();
    Undo(steps);
    EXPECT_EQ(Stored(), original);
    Redo(steps);
    EXPECT_EQ(Stored(), edited);
  }
};

}  // namespace kz
