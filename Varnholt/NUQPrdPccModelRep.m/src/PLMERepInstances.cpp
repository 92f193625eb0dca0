#include "NUQDiagnostics.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMRepresentationsServices.h"
#include "NUQPrdInternalFlags.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"
#include "PLMRepInstancesAdapter.h"

namespace {

PLMIRepReference_var ReferenceOf(const PLMIRepInstance* instance) {
  PLMIRepReference_var reference;
  return instance && SUCCEEDED(instance->GetRepReferenceInstanceOf(reference.Out())) ? reference : nullptr;
}

NUQUnicodeString MainDataTypeOf(const PLMIRepReference& reference) {
  NUQUnicodeString type;
  // A reference without a main data type answers an empty one.
  std::ignore = reference.GetMainDataType(type);
  return type;
}

}  // namespace

/// The product model's rules for replacing and removing representation instances.
class PLMERepInstances final : public NUQPrdWithModelerKey<PLMRepInstancesAdapter> {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ReplaceRepresentation(PLMIRepInstance* instance, PLMIRepReference* reference, NUQBaseUnknown*& replaced,
                                NUQUFOServiceOutput*& output, const IID& iid) override {
    const PLMIRepReference_var current = ReferenceOf(instance);
    if (!current || !reference) return E_FAIL;
    if (MainDataTypeOf(*current) != MainDataTypeOf(*reference)) {
      NUQOmx::LogError(NUQSeverity::Notice, "PrdSameType", "Different main type found on Replace");
      if (NUQPrdInternalFlags::ForceSameTypeOnReplace()) return E_FAIL;
    }
    return PLMRepInstancesAdapter::ReplaceRepresentation(instance, reference, replaced, output, iid);
  }

  bool CanRepInstanceAndReferenceBeRemoved(PLMIRepInstance* instance) const override {
    return CanReferenceOfRepInstanceBeRemoved(instance) &&
           NUQPLMRepresentationsServices::CanRepInstanceBeRemoved(instance);
  }

  bool CanReferenceOfRepInstanceBeRemoved(PLMIRepInstance* instance) const override {
    return NUQPLMRepresentationsServices::CanRepReferenceBeRemoved(ReferenceOf(instance).Get());
  }
};
NUQ_DEFINE_EXTENSION(PLMERepInstances, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(PLMIRepInstances, PLMERepInstances);
