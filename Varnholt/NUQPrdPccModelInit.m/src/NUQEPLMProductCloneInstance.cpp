#include "NUQError.h"
#include "NUQICfgFilterableModelerDelegation.h"
#include "NUQIPLMProductCloneInstance.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQRegistration.h"

namespace {

HRESULT CheckChild(const NUQIPLMNavReference_var& reference, const NUQIPLMNavInstance_var& instance) {
  if (!instance) return E_FAIL;
  NUQIPLMNavReference_var father;
  NUQ_RETURN_IF_FAILED(instance->GetFather(father.Out()));
  return !father || father == reference ? S_OK : E_FAIL;
}

HRESULT Clone(const NUQBaseUnknown& instance, NUQListPtrNUQIPLMComponent& clones) {
  NUQICfgFilterableModelerDelegation_var delegation;
  NUQ_RETURN_IF_FAILED(instance.QueryInterface(delegation.Out()));

  NUQICfgFilterable_var filterable;
  NUQListPtrNUQIPLMComponent others;
  NUQ_RETURN_IF_FAILED(delegation->PerformClone({}, filterable, others));
  if (const NUQIPLMComponent_var clone = filterable) clones.Append(clone);
  return S_OK;
}

}  // namespace

/// Clones children of a product reference, each through its own delegation.
class NUQEPLMProductCloneInstance final : public NUQIPLMProductCloneInstance {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CloneInstances(const NUQListValNUQBaseUnknown_var& instances, NUQListPtrNUQIPLMComponent& clones) override;
};

HRESULT NUQEPLMProductCloneInstance::CloneInstances(const NUQListValNUQBaseUnknown_var& instances,
                                                    NUQListPtrNUQIPLMComponent& clones) {
  if (instances.IsEmpty() || !clones.IsEmpty()) return E_INVALIDARG;
  NUQIPLMNavReference_var reference;
  NUQ_RETURN_IF_FAILED(QueryInterface(reference.Out()));
  for (const NUQBaseUnknown_var& instance : instances) {
    if (instance) NUQ_RETURN_IF_FAILED(CheckChild(reference, instance));
  }

  HRESULT firstFailure = S_OK;
  NUQErrorPtr firstError;
  for (const NUQBaseUnknown_var& instance : instances) {
    if (!instance) continue;
    const HRESULT result = NUQReportFailureOf([&] { return Clone(*instance, clones); });
    NUQErrorPtr error = NUQError::NUQGetLastError();
    if (FAILED(result) && SUCCEEDED(firstFailure)) {
      firstFailure = result;
      firstError = std::move(error);
    }
  }
  return firstError ? NUQError::GetReturn(NUQReturnKind::Failure, std::move(firstError)) : firstFailure;
}

NUQ_DEFINE_EXTENSION(NUQEPLMProductCloneInstance, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMProductCloneInstance, NUQEPLMProductCloneInstance);
