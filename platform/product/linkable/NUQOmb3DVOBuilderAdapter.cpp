#include "NUQOmb3DVOBuilderAdapter.h"

#include "NUQOmbVOServices.h"
#include "NUQRegistration.h"

class NUQOmb3DVOFactory final : public NUQIVOFactory {
  NUQ_DECLARE_CLASS;

 public:
  NUQILinkableObject_var CreateVirtualObject(const PLMIOmbVirtualObjectDescriptor& descriptor) const override {
    return NUQOmbVOServices::GetVOSnapshotFromVODesc(descriptor);
  }
};
NUQ_DEFINE_PLAIN(NUQOmb3DVOFactory, "NUQNull");

NUQIVOFactory_var NUQOmb3DVOBuilderAdapter::Factory() { return NUQMake<NUQOmb3DVOFactory>(); }
