#include "NUQLateTypeNames.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPhyPrdObjectAdapt.h"
#include "NUQPrdAnswers.h"
#include "NUQPrdInstancesIterator2.h"
#include "NUQRegistration.h"

/// The place of a product reference in the structure.
class NUQEPrdRefPrdObject final : public NUQPhyPrdObjectAdaptForRef {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetInstances(NUQIPrdIterator*& iterator, const IID& iid) const override {
    if (iterator) return E_INVALIDARG;
    iterator = NUQMake<NUQPrdInstancesIterator2ForNUQIPrdObject>(this, iid).Detach();
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdRefPrdObject, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPrdObject, NUQEPrdRefPrdObject);

bool NUQPrdIsReference(const NUQBaseUnknown& object) {
  if (NUQBindsTo<NUQIPrdObject, NUQEPrdRefPrdObject>(*object.GetImpl()->GetMetaObject())) return true;
  return NUQPLMBasicStructureServices::IsPrdReference(&object);
}
