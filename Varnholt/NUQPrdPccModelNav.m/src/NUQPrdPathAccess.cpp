#include "NUQIPathAccess.h"
#include "NUQLateTypeNames.h"
#include "NUQMBNavigationServices.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQRegistration.h"

/// The selection path of a product: the product, under its father when it is an instance.
class NUQPrdPathAccess final : public NUQIPathAccess {
  NUQ_DECLARE_CLASS;

 public:
  NUQPathElement* GetPathElement() override {
    auto path = NUQMake<NUQPathElement>(GetImpl());
    if (!NUQMBNavigationServices::IsReference(this)) path->AddFatherElement(FatherOf(this).Get());
    path->InitToLeafElement();
    return path.Detach();
  }
};
NUQ_DEFINE_EXTENSION(NUQPrdPathAccess, ClassKind::Stateless, "ASMPRODUCT", NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPathAccess, NUQPrdPathAccess);
