/*
 * Writes a calculated cube to a binary buffer and rebuilds it against the engine's current setup.
 * The writer and the reader keep one section order: header, optional filter bytes, optional
 * definition, tree, optional cell store, with the flags telling which optional ones are present.
 * Loading parses the header, matches its elements and measures to the engine's, swaps in the
 * engine's own element objects, then reads the tree over them. A second entry point reads the
 * header alone to get the filter bytes.
 */
#include "pivot/storage/saved_cube.h"

#include <algorithm>
#include <utility>

#include "foundation/errors/error.h"
#include "pivot/api/engine.h"
#include "pivot/database/files.h"
#include "pivot/dimensions/dimension.h"
#include "pivot/storage/tree_records.h"

namespace kz {
namespace {

constexpr uint32_t kMagic = 0x339824CD;
constexpr uint32_t kOldestVersion = 1;
constexpr uint32_t kFlagsVersion = 2;
// The writer stamps 3, while the reader takes 1 to 101, so a change of layout must keep each
// version in that range readable.
constexpr uint32_t kVersion = 3;
constexpr uint32_t kNewestVersion = 101;

struct CubeHeader {
  uint32_t flags = 0;
  ElementList elements;
  MeasureLayout measures;
  // A view that owns nothing: the memory behind it must outlive the header.
  std::span<const uint8_t> filter_bytes;
};

bool bLitEnTete(CXBufferBinaire& buffer, CubeHeader& header) {
  if (buffer.LitU32() != kMagic) return false;
  const uint32_t version = buffer.LitU32();
  if (version < kOldestVersion || version > kNewestVersion) return false;
  // An image of version 1 has no flags word, so its flags stay 0 and each optional section is
  // skipped.
  if (version >= kFlagsVersion) header.flags = buffer.LitU32();

  MeasureList measures;
  if (!ReadElementList(buffer, header.elements, WeekUpgrade::kOff) || !ReadMeasureList(buffer, measures)) return false;
  header.measures = MeasureLayout(std::move(measures));
  // The stored count must equal the one that the layout derives from the measures just read, since
  // the tree is later sized by it.
  if (std::cmp_not_equal(buffer.LitU32(), header.measures.nNbCumuls())) return false;

  if (header.flags & kCubeHasFilterBytes) header.filter_bytes = buffer.ReadBytes(buffer.LitU32());
  // Catches a buffer that ran short in any read above whose result was not tested on its own.
  return !buffer.ReadFailed();
}

bool RaiseLacking(CXError& error, TextView kind, TextView name) {
  error.SetErreur(ErrorId::kCubeDoesNotFit);
  error.AjouteLigne(kind);
  error.AjouteLigne(name);
  return false;
}

// Whether the cube has the engine's elements and no other, and all of its measures, which it then takes as its own.
bool bVerifieChargement(CubeHeader& header, const CubeSetup& engine, CXError& error) {
  // Equal sizes, with each engine element then found in the cube, are what rule out an extra one.
  if (header.elements.size() != engine.elements.size()) return RaiseError(&error, ErrorId::kCubeDoesNotFit);
  for (const auto& element : engine.elements) {
    if (IndexOfElement(header.elements, *element, ElementMatch::kAnyDimension) >= 0) continue;
    return RaiseLacking(error, u"Dimetnion", element->pszGetTexte());
  }
  const CMesureTCD* lacking = header.measures.Adopt(engine.measures);
  return !lacking || RaiseLacking(error, u"Mesure", lacking->pszGetNom());
}

bool AdoptElements(ElementList& loaded, ElementSpan own) {
  for (Ref<CElementAxeTCD>& element : loaded) {
    const int index = IndexOfElement(own, *element);
    if (index < 0) return false;
    // The cube's order stays and only the objects change: loaded B, A against the engine's A, B
    // gives the engine's B, then its A.
    element = own[index];
  }
  return true;
}

// Keys that the host orders cannot be searched unless their file is there.
bool bVerifieFichiers(ElementSpan elements, const CubeSetup& engine, CXError& error) {
  if (IsVmSource(engine.source)) return true;
  for (const auto& element : elements) {
    if (!element->bComparaisonHote()) continue;
    if (!engine.database) return false;
    element->Dimension()->SetDatabase(engine.database);
    const TextView file = element->pszGetFichierNiveau();
    if (engine.database->OpenFile(file)) continue;
    // Before the host is asked anything else, which would clear its last error.
    ReportHostError(*engine.database, &error);
    // A file without a key is accepted although it did not open, so the error just reported is
    // erased.
    if (!IsKeylessFile(engine.database, file)) return false;
    error.Efface();
  }
  return true;
}

}  // namespace

void EcritCube(CXBufferBinaire& buffer, const CContexteCalculTCD& result, uint32_t flags, CDefinitionTCD& definition,
               std::span<const uint8_t> filter_bytes) {
  buffer.EcritU32(kMagic).EcritU32(kVersion).EcritU32(flags);
  WriteElementList(buffer, result.Elements());
  result.Measures().Ecrit(buffer);
  buffer.EcritU32(result.nNbCumuls());
  if (flags & kCubeHasFilterBytes) buffer.EcritU32(static_cast<uint32_t>(filter_bytes.size())).Ecrit(filter_bytes);
  if (flags & kCubeHasDefinition) definition.Ecrit(buffer);
  WriteTree(buffer, result.Tree());
  if (flags & kCubeHasCellStore) definition.CellStore().Ecrit(buffer, result.Elements());
}

bool bLitCube(CXBufferBinaire& buffer, const CubeSetup& engine, CDefinitionTCD& current, LoadedCube& cube,
              CXError& error) {
  const auto damaged = [&] { return RaiseError(&error, ErrorId::kBadCubeImage); };
  CubeHeader header;
  if (!bLitEnTete(buffer, header)) return damaged();
  cube.flags = header.flags;

  if (header.flags & kCubeHasDefinition) {
    auto definition = MakeRef<CDefinitionTCD>();
    if (!definition->bLit(buffer)) return damaged();
    cube.definition = definition;
    if (!definition->HasSameShape(current)) return RaiseError(&error, ErrorId::kCubeDoesNotFit);
  }
  if (!bVerifieChargement(header, engine, error)) return false;
  if (!AdoptElements(header.elements, engine.elements)) return damaged();

  ResultTree tree(header.elements, header.measures.nNbCumuls());
  if (!ReadTree(buffer, tree)) return damaged();
  if (!bVerifieFichiers(header.elements, engine, error)) return false;
  // Follows the file check, because host-ordered keys need their file.
  RestoreKeyOrder(tree);

  // The figures are good without the attributes and the collapsed lines, so damage here fails nothing.
  if (header.flags & kCubeHasCellStore) current.CellStore().bLit(buffer, header.elements);
  // The moves empty the header, so they come after its last use; a failed load never sets the
  // result.
  cube.result = MakeRef<CContexteCalculTCD>(std::move(header.elements), std::move(header.measures), std::move(tree));
  return true;
}

// Stops after the header, so damage in the tree goes unnoticed; on false, the bytes are left
// untouched.
bool bLitOctetsFiltre(CXBufferBinaire& buffer, CXTamponOctets& bytes) {
  CubeHeader header;
  if (!bLitEnTete(buffer, header) || !(header.flags & kCubeHasFilterBytes)) return false;
  bytes.Affecte(header.filter_bytes);
  return true;
}

}  // namespace kz
