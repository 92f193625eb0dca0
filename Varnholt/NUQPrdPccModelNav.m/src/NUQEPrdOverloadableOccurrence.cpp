#include "NUQIOverloadableOccurrence.h"
#include "NUQIPrdInstance.h"
#include "NUQLateTypeNames.h"
#include "NUQMBNavigationServices.h"
#include "NUQPrdOccPositionServices.h"
#include "NUQRegistration.h"

/// Splits a path of instances after those that the legacy repositioning model moves as one.
class NUQEPrdOverloadableOccurrence final : public NUQIOverloadableOccurrence {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT SplitOverloadablePath(const NUQListPtrNUQBaseUnknown& path, NUQListPtrNUQBaseUnknown& head,
                                NUQListPtrNUQBaseUnknown& rest) const override {
    if (path.IsEmpty() || path.Contains(nullptr)) return E_FAIL;
    // References answer `NUQIPrdInstance` too, but begin no path.
    if (!NUQIPrdInstance_var(path.First()) || NUQMBNavigationServices::IsReference(path.First())) return E_FAIL;

    const NUQListValNUQBaseUnknown_var instances(path.begin(), path.end());
    NUQListValNUQBaseUnknown_var movable;
    NUQ_RETURN_IF_FAILED(NUQPrdOccPositionServices::donotuse::GetDescriptionOfMovableObject(instances, movable));
    for (int position = 1; position <= instances.Size(); ++position) {
      (position <= movable.Size() ? head : rest).Append(instances[position]);
    }
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdOverloadableOccurrence, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIOverloadableOccurrence, NUQEPrdOverloadableOccurrence);
