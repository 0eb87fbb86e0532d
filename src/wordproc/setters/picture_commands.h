#pragma once

#include <map>

#include "wordproc/context/document_context.h"
#include "wordproc/history/command.h"
#include "wordproc/setters/picture_property.h"
#include "wordproc/text/element_anchor.h"

namespace kz {

// A command on one picture of a story, which it finds again at every redo.
class PictureCommand : public RecordingCommand {
 protected:
  PictureCommand(IContexteDocument& document, IPlacementImageDocx& picture);

  // Null when it is gone.
  IPlacementImageDocx* FindPicture();
  virtual bool Change(IPlacementImageDocx& picture, CGroupeAnnulation& undo) = 0;

  IContexteDocument& document_;

 private:
  bool Apply(CGroupeAnnulation& undo) final;

  ElementAnchor picture_;
};

// Sets one property.
class CCommandeProprieteImage final : public PictureCommand {
 public:
  CCommandeProprieteImage(IContexteDocument& document, IPlacementImageDocx& picture, PictureProperty property,
                          CXValeur value)
      : PictureCommand(document, picture), property_(property), value_(std::move(value)) {}

 private:
  bool Change(IPlacementImageDocx& picture, CGroupeAnnulation& undo) override;

  const PictureProperty property_;
  const CXValeur value_;
};

// The offsets and the size that a drag has changed.
using PictureLengths = std::map<PictureProperty, int32_t>;

// One step of a drag. It takes in the next steps of the same picture until the drag ends, or is undone.
class CCommandePlacementImage final : public PictureCommand {
 public:
  CCommandePlacementImage(IContexteDocument& document, IPlacementImageDocx& picture, PictureLengths lengths)
      : PictureCommand(document, picture), lengths_(std::move(lengths)) {}

  MergeCategory vnCategorieFusion() const override { return category_; }
  bool vbFusionne(CCommande& newer) override;
  void vFinFusion() override { category_ = MergeCategory::kNone; }
  void vRefait() override;

 private:
  bool Change(IPlacementImageDocx& picture, CGroupeAnnulation& undo) override;

  PictureLengths lengths_;
  MergeCategory category_ = MergeCategory::kPictureDrag;
};

// Moves the picture to a position, as counted before the move. There must be a text or another item to put it beside.
class CCommandeDeplacementImage final : public PictureCommand {
 public:
  CCommandeDeplacementImage(IContexteDocument& document, IPlacementImageDocx& picture, int position)
      : PictureCommand(document, picture), position_(position) {}

 private:
  bool Change(IPlacementImageDocx& picture, CGroupeAnnulation& undo) override;

  const int position_;
};

}  // namespace kz
