// The positions of the legacy repositioning model: each instance keeps those of the occurrences that begin with it.

#include <map>

#include "LegacyPathKey.h"
#include "NUQIMovable.h"
#include "NUQIScopingObjectForOldPGPPMRPrivateReps.h"
#include "NUQPLMAttributeNames.h"
#include "NUQRegistration.h"
#include "NUQSemanticRelationNames.h"
#include "PLMLinkFacade.h"

namespace {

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
struct Overloads final : NUQAnnex {
  /// A copy starts without any.
  void CopyTo(NUQEntity& copy) const override {
    // The attribute is a boolean of the copy's own type.
    std::ignore = copy.Write(NUQAttr::kHasInstanciationValue, false);
  }

  std::map<LegacyPathKey, NUQOmxSR<Overload>> byPath;
};

class OverloadManager final : public NUQILegacyOverloadManager {
 public:
  explicit OverloadManager(NUQEntity& instance) : instance_(&instance) {}

  NUQBaseUnknown_var GetOverload(const NUQListValNUQBaseUnknown_var& path) const override {
    const auto* overloads = instance_->FindAnnex<Overloads>();
    if (!overloads) return nullptr;
    const auto found = overloads->byPath.find(KeyOfInstances(path));
    return found == overloads->byPath.end() ? nullptr : found->second;
  }

  NUQBaseUnknown_var GetOverloadForEdit(const NUQListValNUQBaseUnknown_var& path) override {
    LegacyPathKey key = KeyOfInstances(path);
    if (key.size() < 2 || key.front() != instance_->PhysicalId()) return nullptr;
    if (FAILED(instance_->Write(NUQAttr::kHasInstanciationValue, true))) return nullptr;

    NUQOmxSR<Overload>& overload = instance_->Annex<Overloads>().byPath[std::move(key)];
    if (!overload) overload = NUQMake<Overload>();
    return overload;
  }

 private:
  NUQOmxSR<NUQEntity> instance_;
};

}  // namespace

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
    Instance().Annex<Overloads>().byPath.clear();
    return Instance().Write(NUQAttr::kHasInstanciationValue, false);
  }

 private:
  NUQEntity& Instance() const { return NUQEntity::Of(this); }

  bool HoldsPositions() const {
    const auto* overloads = Instance().FindAnnex<Overloads>();
    return overloads && !overloads->byPath.empty();
  }
};
NUQ_DEFINE_EXTENSION(NUQELegacyScopingObject, ClassKind::Stateless, LateTypeOf(NUQPLMCoreType::Instance));
NUQ_BIND_BOA(NUQIScopingObjectForOldPGPPMRPrivateReps, NUQELegacyScopingObject);
