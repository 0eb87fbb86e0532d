/*
 * Loads, names, copies and saves one entry of a package together with the parts that its
 * relationships lead to. Loading is depth first: bAffecteChemin settles the path, then vbCharge
 * loads the relationships with their targets and last the part's own XML. Saving follows the same
 * order and uses the set of stored keys in the output to write a shared part once. The
 * relationships part takes its path from the path of its owner, so a path that changes after
 * loading goes through SetPath, which moves both.
 */
#include "docx/package/part.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "docx/package/package.h"
#include "docx/package/package_io.h"
#include "docx/package/part_names.h"
#include "docx/package/part_paths.h"
#include "docx/package/relationships.h"
#include "docx/tree/copy_callback.h"
#include "foundation/errors/error.h"
#include "foundation/text/encoding.h"

namespace kz {
namespace {

// Hands what the XML writer produces to an entry of the archive, piece by piece.
class EntrySink final : public IPuitsXmlHote {
 public:
  EntrySink(Ref<IEntryWriter> entry, CXError& error) : entry_(std::move(entry)), error_(error) {}

  // Answers the number of bytes taken, or -1 when the archive refuses them.
  int64_t nEcrit(std::string_view bytes) override {
    return entry_->Write(bytes, error_) ? static_cast<int64_t>(bytes.size()) : -1;
  }
  bool Finish() { return entry_->Finish(error_); }

 private:
  const Ref<IEntryWriter> entry_;
  CXError& error_;
};

}  // namespace

CPartieDocx::CPartieDocx(PackageDocx& package, ETypeNoeudDocx type)
    : XmlRoot(type), package_(package), content_type_(TraitsOf(type).content_type) {}

CPartieDocx::~CPartieDocx() = default;

CDocumentDocx* CPartieDocx::pclGetDocument() const { return &package_.Document(); }

CPartieDocxRelationships& CPartieDocx::EnsureRelations() {
  if (!relations_) {
    relations_ = MakeRef<CPartieDocxRelationships>(package_);
    // The path is set directly, since a new list has no targets to rewrite as MoveTo would.
    relations_->path_ = RelationsPath();
    relations_->vInitialiseDefaut();
  }
  return *relations_;
}

void CPartieDocx::SetRelations(Ref<CPartieDocxRelationships> relations) {
  relations_ = std::move(relations);
  // A list made elsewhere may start from another folder, so moving it also rewrites its relative
  // targets.
  if (relations_) relations_->MoveTo(RelationsPath());
  package_.RegisterParts();
}

CElementDocxRelationship* CPartieDocx::pclChercheRelation(std::string_view id) const {
  return relations_ ? relations_->pclChercheRelationId(id) : nullptr;
}

CElementDocxRelationship& CPartieDocx::AjouteRelation(Ref<CPartieDocx> target, std::string_view relationship_type) {
  return EnsureRelations().AjouteRelationVers(std::move(target), SpellRelationshipType(relationship_type, IsStrict()));
}

// The order matters: AjouteRelation names the part, whose path is still empty, and
// DeclareContentType needs that name. The relationship then holds the part, which keeps the
// returned reference valid.
CPartieDocx& CPartieDocx::AddNewPart(ETypeNoeudDocx type) {
  CPartieDocx& part = *AjouteRelation(CreatePart(package_, type), TraitsOf(type).relationship_type).TargetPart();
  part.vInitialiseDefaut();
  package_.DeclareContentType(part);
  return part;
}

CElementDocxRelationship& CPartieDocx::ImportRelationship(const CElementDocxRelationship& source) {
  CPartieDocxRelationships& relations = EnsureRelations();
  // Cloning the element also clones its target part, through FinishCopy.
  auto copy = DowncastElement<CElementDocxRelationship>(source.Clone(&relations));
  // The source may be Strict and this document Transitional, or the reverse, so the type is
  // spelled anew.
  copy->SetType(SpellRelationshipType(source.Type(), IsStrict()));
  return relations.AdoptForeign(std::move(copy));
}

CElementDocxRelationship& CPartieDocx::ImportPart(const CPartieDocx& source, std::string_view relationship_type) {
  CXError ignored;
  CPartieDocxRelationships& relations = EnsureRelations();
  // Without a callback no copy is refused. The target URI that MakeRelationship writes is
  // provisional: AdoptForeign rewrites it once the copy has a free path.
  return relations.AdoptForeign(relations.MakeRelationship(source.vpclClone(package_, ignored, nullptr),
                                                           SpellRelationshipType(relationship_type, IsStrict())));
}

Ref<CPartieDocx> CPartieDocx::vpclClone(PackageDocx& package, CXError& error, IRappelCopieDocx* callback) const {
  const PackageDocx::CopyScope scope(package);
  // A part that several relationships share is copied once, and its copy shared in turn. A refusal
  // is remembered as null, so the callback is not asked again about the same part.
  if (const auto found = package.copies_.find(this); found != package.copies_.end()) return found->second;

  auto& source = const_cast<CPartieDocx&>(*this);
  Ref<CPartieDocx> copy;
  if (!callback || callback->bPeutCopierPartie(package.Document(), source)) {
    copy = CreatePart(package, vnGetType());
    copy->CopieDePartie(*this, error, callback);
    if (callback) callback->PartieCopiee(package.Document(), source, *copy);
  }
  package.copies_.emplace(this, copy);
  return copy;
}

void CPartieDocx::CopieDePartie(const CPartieDocx& source, CXError& error, IRappelCopieDocx* callback) {
  path_ = source.path_;
  relationship_id_ = source.relationship_id_;
  content_type_ = source.content_type_;
  Declarations() = source.Declarations();
  // The relationships part is cloned like any other part, so the callback is asked about it as
  // well.
  if (source.relations_) {
    relations_ = RefCast<CPartieDocxRelationships>(source.relations_->vpclClone(package_, error, callback));
  }
  CopieDe(source, error, callback);
}

// Tries up to three spellings and leaves path_ at the one that the archive has. For the target
// "word\a b.xml" the first two are the same, and the last is "word\a%20b.xml". When none exists,
// path_ keeps the target as given and the error names it.
bool CPartieDocx::bAffecteChemin(PackageInput& input, std::u16string_view path) {
  // The entry of a name may be spelled decoded, as the target stands or encoded, and is saved as it was.
  path_ = PercentDecoded(path);
  if (input.archive.bEntreeExiste(path_)) return true;
  path_ = path;
  if (input.archive.bEntreeExiste(path_)) return true;
  // With an empty folder each path counts as inside, so TargetFor adds no leading slash; its
  // slashes are then turned back into the backslashes of a path.
  std::u16string encoded = TargetFor({}, path);
  std::ranges::replace(encoded, u'/', u'\\');
  if (encoded != path && input.archive.bEntreeExiste(encoded)) {
    path_ = std::move(encoded);
    return true;
  }
  return RaiseError(&input.error, ErrorId::kEntryMissing, path_);
}

bool CPartieDocx::vbCharge(PackageInput& input) { return LoadRelations(input) && ParseEntry(input); }

bool CPartieDocx::LoadRelations(PackageInput& input) {
  auto relations = MakeRef<CPartieDocxRelationships>(package_);
  relations->path_ = RelationsPath();
  // Having no such entry is normal: the part refers to nothing, and relations_ stays null.
  if (!input.archive.bEntreeExiste(relations->path_)) return true;
  constexpr std::string_view kTooLong = "too long a chain of relationships";
  if (input.depth == PackageInput::kMaxDepth) return Refuse(input, kTooLong);

  // The depth counts the lists being loaded at this moment, so it goes down again even after a
  // failure.
  ++input.depth;
  const bool loaded = relations->vbCharge(input);
  --input.depth;
  if (!loaded) return false;

  // A chain that is met from its far end grows without loading going any deeper.
  for (const auto* relationship : relations->All()) {
    // With targets of lengths 0 and 3 the part gets 4. A target that was loaded earlier counts
    // too, although it cost no recursion here; storing and copying do recurse along the whole
    // chain.
    if (const auto* target = relationship->TargetPart())
      chain_length_ = std::max(chain_length_, target->chain_length_ + 1);
  }
  relations_ = std::move(relations);
  return chain_length_ <= PackageInput::kMaxDepth || Refuse(input, kTooLong);
}

bool CPartieDocx::ReadEntry(PackageInput& input, CXChaineAnsi& bytes) const {
  if (!input.archive.bLitEntree(input.error, path_, bytes)) {
    input.error.AjouteErreur(ErrorId::kEntryMissing, path_);
    return false;
  }
  // One budget serves all entries of the package: with 100 bytes left, an entry of 120 leaves -20
  // and is refused, while one of exactly 100 passes.
  input.bytes_left -= bytes.nLongueur();
  return input.bytes_left >= 0 || Refuse(input, "the package is too large");
}

bool CPartieDocx::ParseEntry(PackageInput& input) {
  CXChaineAnsi bytes;
  if (!ReadEntry(input, bytes)) return false;
  size_as_read_ = bytes.nLongueur();
  CLecteurXmlDocx reader(*this, input.error, input.elements);
  if (reader.Read(bytes.view())) return true;
  // Without a reason from the reader, the answer is false and the error stays as reading left it.
  return !reader.Failure().empty() && Refuse(input, reader.Failure());
}

bool CPartieDocx::Refuse(PackageInput& input, std::string_view reason) const {
  input.error.SetErreur(ErrorId::kInvalidDocument, package_.FilePath());
  input.error.AjouteLigne(Utf8ToUtf16(reason));
  input.error.AjouteLigne(path_);
  return false;
}

bool CPartieDocx::bEcritDansArchive(PackageOutput& output) {
  // The key goes in before the targets are visited, so a shared part is written once and a cycle
  // ends here.
  if (!output.stored_keys.insert(PartKey(path_)).second) return true;
  if (relations_ && !(relations_->StoreTargets(output) && relations_->bEcritDansArchive(output))) return false;
  // Asked after the relationships are stored, because an entry that can stay as it is may still
  // have relationships to write.
  if (!MustBeStored(output)) return true;

  if (vbSauve(output)) return true;
  output.error.AjouteErreur(ErrorId::kEntryNotStored, path_);
  return false;
}

// The expected size is what was read plus an eighth: 8000 bytes give 9000. The sum is made in 64
// bits so that it cannot overflow, and is 0 for a part that was never read.
bool CPartieDocx::vbSauve(PackageOutput& output) {
  // Room for what edits added.
  const int64_t expected_size = int64_t{size_as_read_} + size_as_read_ / 8;
  std::optional<EntrySink> sink;
  const auto open = [&]() -> IPuitsXmlHote* {
    // An entry that is not finished leaves nothing in the archive.
    sink.reset();
    Ref<IEntryWriter> entry = output.archive.BeginEntry(path_, expected_size, output.error);
    return entry ? &sink.emplace(std::move(entry), output.error) : nullptr;
  };
  // Finish is reached only after all the XML is written, so a failure on the way leaves the entry
  // unfinished.
  return WriteXml(open, output.error) && sink->Finish();
}

// A header added from "word\document.xml" starts from the stem "word\header" and becomes
// "word\header1.xml" if that is free. A type without numbers has one fixed name, such as
// "word\styles.xml".
void CPartieDocx::AttribueNomFichier(const CPartieDocxRelationships* relations) {
  const PartTraits& traits = TraitsOf(vnGetType());
  std::u16string stem(relations ? relations->SourceFolder() : std::u16string_view());
  stem += traits.file_stem;
  if (!traits.numbered) return SetPath(stem.append(FileExtension()));

  PartNames names(package_);
  // The list may not be reachable from the package yet, so its parts are counted in separately.
  if (relations) names.AddTree(*relations);
  SetPath(names.Numbered(stem, FileExtension()));
}

void CPartieDocx::SetPath(std::u16string_view path) {
  path_ = path;
  if (relations_) relations_->MoveTo(RelationsPath());
}

std::u16string CPartieDocx::RelationsPath() const {
  // The content types part stands for the package itself: the empty path gives "_rels\.rels", the
  // list from which the other parts are reached.
  return RelationshipsPathOf(vnGetType() == ETypeNoeudDocx::kContentTypesPart ? std::u16string_view() : path_);
}

}  // namespace kz
