#include "NUQPrdNavigationSteps.h"

NUQNavReferenceSR FatherOf(const NUQIPLMNavInstance_var& instance) {
  NUQNavReferenceSR father;
  if (instance) instance->GetFather(father.Out());
  return father;
}

NUQNavReferenceSR ReferenceOf(const NUQIPLMNavInstance_var& instance) {
  NUQNavReferenceSR reference;
  if (instance) instance->GetReferenceInstanceOf(reference.Out());
  return reference;
}

NUQListPtrNUQIPLMNavInstance ChildInstancesOf(const NUQIPLMNavReference_var& reference) {
  NUQListPtrNUQIPLMNavEntity children;
  if (reference) reference->ListChildren(children, NUQPLMCoreType::Instance);

  NUQListPtrNUQIPLMNavInstance instances;
  instances.ReserveMore(children.Size());
  for (const NUQNavEntitySR& child : children) {
    if (NUQNavInstanceSR instance{child}) instances.Append(std::move(instance));
  }
  return instances;
}

NUQListPtrNUQIPLMNavInstance InstancesOf(const NUQIPLMNavReference_var& reference) {
  NUQListPtrNUQIPLMNavInstance instances;
  if (reference) reference->ListInstances(instances);
  return instances;
}
