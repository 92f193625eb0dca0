// The positions of the legacy repositioning model: each instance keeps those of the occurrences that begin with it.

#include "LegacyOverloads.h"

#include <unordered_map>

#include "LegacyPathKey.h"
#include "NUQIMovable.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQPLMAttributeNames.h"
#include "NUQRegistration.h"
#include "NUQSemanticRelationNames.h"
#include "PLMLinkFacade.h"

namespace {

/// The instances that keep any position, in every session.
constinit std::size_t holderCount = 0;

/// The identity without a context.
NUQMathTransformation FrameOf(const NUQIMovable_var& context) {
  return context ? context->GetPosition() : NUQMathTransformation();
}

class Overload final : public NUQIMovable {
 public:
  NUQMathTransformation GetPosition(const NUQIMovable_var& context, const NUQRepMode&, bool) const override {
    NUQMathTransformation intoContext;
    return SUCCEEDED(FrameOf(context).ComputeInverse(intoContext)) ? intoContext * position_ : NUQMathTransformation();
  }

  HRESULT GetAbsPosition(NUQMathTransformation& position) const override {
    position = position_;
    return S_OK;
  }

  HRESULT SetPosition(const NUQMathTransformation& position, const NUQIMovable_var& context, const NUQRepMode&,
                      bool) const override {
    position_ = FrameOf(context) * position;
    return S_OK;
  }

  HRESULT SetAbsPosition(const NUQMathTransformation& position) override {
    position_ = position;
    return S_OK;
  }

  HRESULT ApplyTransformation(const NUQMathTransformation& transformation, const NUQIMovable_var& context,
                              const NUQRepMode& mode, bool option) const override {
    return SetPosition(transformation * GetPosition(context, mode, option), context, mode, option);
  }

 private:
  mutable NUQMathTransformation position_;
};

/// The instance's marker is raised while it has any; it keeps the current model away.
class Overloads final : public NUQAnnex {
 public:
  ~Overloads() override { Clear(); }

  /// A copy starts without any.
  void CopyTo(NUQEntity& copy) const override {
    // The attribute is a boolean of the copy's own type.
    std::ignore = copy.Write(NUQAttr::kHasInstanciationValue, false);
  }

  template <class Key>
  const NUQOmxSR<Overload>* Find(const Key& key) const {
    const auto found = byPath_.find(key);
    return found == byPath_.end() ? nullptr : &found->second;
  }

  NUQOmxSR<Overload>& Get(LegacyPathKey key) {
    const bool wasEmpty = byPath_.empty();
    NUQOmxSR<Overload>& overload = byPath_[std::move(key)];
    if (wasEmpty) ++holderCount;
    return overload;
  }

  void Clear() {
    if (byPath_.empty()) return;
    byPath_.clear();
    --holderCount;
  }

  bool IsEmpty() const { return byPath_.empty(); }

 private:
  std::unordered_map<LegacyPathKey, NUQOmxSR<Overload>, LegacyPathKeyHash, LegacyPathKeyEqual> byPath_;
};

class OverloadManager final : public NUQILegacyOverloadManager {
 public:
  explicit OverloadManager(NUQEntity& instance) : instance_(&instance) {}

  NUQBaseUnknown_var GetOverload(const NUQListValNUQBaseUnknown_var& path) const override {
    const auto* overloads = instance_->FindAnnex<Overloads>();
    if (!overloads) return nullptr;
    const NUQOmxSR<Overload>* found = overloads->Find(KeyOfInstances(path));
    return found ? *found : nullptr;
  }

  NUQBaseUnknown_var GetOverloadOfRun(const NUQInstancePathIds::Run& path) const override {
    const auto* overloads = path.namesInstances ? instance_->FindAnnex<Overloads>() : nullptr;
    const NUQOmxSR<Overload>* found = overloads ? overloads->Find(path) : nullptr;
    return found ? *found : nullptr;
  }

  NUQBaseUnknown_var GetOverloadForEdit(const NUQListValNUQBaseUnknown_var& path) override {
    LegacyPathKey key = KeyOfInstances(path);
    if (key.size() < 2 || key.front() != instance_->PhysicalId()) return nullptr;
    if (FAILED(instance_->Write(NUQAttr::kHasInstanciationValue, true))) return nullptr;
    instance_->Raise(NUQEntity::Mark::LegacyPositions);

    NUQOmxSR<Overload>& overload = instance_->Annex<Overloads>().Get(std::move(key));
    if (!overload) overload = NUQMake<Overload>();
    return overload;
  }

 private:
  NUQOmxSR<NUQEntity> instance_;
};

}  // namespace

std::size_t CountLegacyHolders() { return holderCount; }

class NUQELegacyScopingObject final : public NUQIScopingObjectForOldPGPPMRPrivateReps {
  NUQ_DECLARE_CLASS;

 public:
  NUQILegacyOverloadManager_var GetLegacyOverloadManager() const override {
    return HoldsPositions() ? NUQMake<OverloadManager>(Instance()) : nullptr;
  }

  NUQILegacyOverloadManager_var GetLegacyOverloadManagerForEdit() override {
    return IsNull() ? nullptr : NUQMake<OverloadManager>(Instance());
  }

  HRESULT RemoveLegacyGraphicProperties() override {
    if (IsNull()) return E_FAIL;
    for (const PLMLinkFacade& relation : PLMLinkFacade::GetLinksForSourceAndRole(this, NUQSRRole::kLegacyOverride)) {
      NUQ_RETURN_IF_FAILED(relation.Break());
    }
    return S_OK;
  }

  HRESULT RemoveLegacyPositions() override {
    if (IsNull()) return E_FAIL;
    if (!HoldsPositions()) return S_OK;
    Instance().Annex<Overloads>().Clear();
    return Instance().Write(NUQAttr::kHasInstanciationValue, false);
  }

 private:
  NUQEntity& Instance() const { return NUQEntity::Of(this); }

  bool HoldsPositions() const {
    const auto* overloads = Instance().FindAnnex<Overloads>();
    return overloads && !overloads->IsEmpty();
  }
};
NUQ_DEFINE_EXTENSION(NUQELegacyScopingObject, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Instance));
NUQ_BIND_BOA(NUQIScopingObjectForOldPGPPMRPrivateReps, NUQELegacyScopingObject);
