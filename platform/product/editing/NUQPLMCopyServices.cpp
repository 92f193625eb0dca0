#include "NUQPLMCopyServices.h"

#include <optional>

#include "NUQEntityAnswers.h"
#include "NUQEntitySnapshot.h"
#include "NUQPLMClientCore.h"
#include "NUQPLMClientCorePath.h"
#include "NUQSemanticRelationNames.h"
#include "PLMLinkFacade.h"

namespace {

using Path = NUQListValNUQBaseUnknown_var;
using Items = std::vector<NUQIPLMClientCoreCCPAtom::Item>;

Items PointedBy(const NUQEntity& entity) {
  Items items;
  for (const PLMLinkFacade& link : PLMLinkFacade::GetLinksForSourceAndRole(&entity, NUQSRRole::kPositioningSpec)) {
    items.push_back({NUQSRRole::kPositioningSpec, link.GetTargetId()});
  }
  return items;
}

/// The selected path from its root reference on; empty when it is no path.
Path Complete(const Path& selected) {
  Path path;
  for (const NUQBaseUnknown_var& element : selected) {
    const NUQEntity* entity = NUQEntity::Loaded(element.Get());
    if (!entity) return {};

    if (!path.IsEmpty()) {
      if (!entity->Father() || entity->Father() != NUQEntityAnswers::ReferenceOf(path.Last().Get())) return {};
    } else if (entity->IsInstance()) {
      path.Append(entity->Father());
    }
    path.Append(entity);
  }
  return path;
}

class CopyAtom final : public NUQIPLMClientCoreCCPAtom {
 public:
  explicit CopyAtom(Path path) : path_(std::move(path)), items_(PointedBy(Source())) {
    if (Source().IsInstance()) snapshot_.emplace(Source());
  }

  NUQIAdpType* GetAdpType() const override { return &Source().GetType(); }

  NUQBaseUnknown_var GetCopiedObject() const override {
    // Rules that look at the object must not pass what the snapshot would fail.
    const bool isCurrent = !Source().IsNull() && Source().Target() == Reference() && PointedBy(Source()) == items_;
    return isCurrent ? &Source() : nullptr;
  }

  NUQBaseUnknown_var GetCopiedReference() const override { return Reference(); }

  NUQIPLMClientCorePath_var GetCopiedPath() const override {
    // A deletion or a replaced reference may have broken it since.
    if (Complete(path_).IsEmpty()) return nullptr;
    return NUQMake<NUQPLMClientCorePath>(path_);
  }

  std::span<const Item> GetPointedIdentifiers() const override { return items_; }

  HRESULT Recreate(NUQIPLMClientCoreSpecializedEntity& father, NUQEntitySR& instance) const override {
    instance = snapshot_ ? snapshot_->Restore(NUQEntity::Of(&father)) : nullptr;
    return instance ? S_OK : E_FAIL;
  }

 private:
  const NUQEntity& Source() const { return NUQEntity::Of(path_.Last().Get()); }
  const NUQEntity* Reference() const { return snapshot_ ? snapshot_->Target() : nullptr; }

  Path path_;
  Items items_;
  std::optional<NUQEntitySnapshot> snapshot_;
};

class CopyRecord final : public NUQIPLMClientCoreCCPRecord {
 public:
  explicit CopyRecord(NUQListPtrNUQIPLMClientCoreCCPAtom atoms) : atoms_(std::move(atoms)) {}

  HRESULT GetAtoms(NUQListPtrNUQIPLMClientCoreCCPAtom& atoms) const override {
    atoms.AppendAll(atoms_);
    return S_OK;
  }

 private:
  NUQListPtrNUQIPLMClientCoreCCPAtom atoms_;
};

}  // namespace

HRESULT NUQPLMCopyServices::Copy(const Selection& selection, NUQIPLMClientCoreCCPRecord_var& record) {
  if (selection.empty()) return E_INVALIDARG;

  NUQListPtrNUQIPLMClientCoreCCPAtom atoms;
  for (const Path& selected : selection) {
    Path path = Complete(selected);
    if (path.IsEmpty()) return E_INVALIDARG;
    atoms.Append(NUQMake<CopyAtom>(std::move(path)));
  }
  record = NUQMake<CopyRecord>(std::move(atoms));
  return S_OK;
}

HRESULT NUQPLMCopyServices::Cut(const Selection& selection, NUQIPLMClientCoreCCPRecord_var& record) {
  NUQIPLMClientCoreCCPRecord_var copy;
  NUQ_RETURN_IF_FAILED(Copy(selection, copy));

  NUQListPtrNUQIPLMClientCoreSpecializedEntity instances;
  for (const Path& selected : selection) {
    const NUQEntity& entity = NUQEntity::Of(selected.Last().Get());
    if (!entity.IsInstance()) return E_INVALIDARG;
    instances.Append(&entity);
  }
  NUQ_RETURN_IF_FAILED(NUQPLMClientCore::GetCurrent()->DeleteEntities(instances));
  record = copy;
  return S_OK;
}
