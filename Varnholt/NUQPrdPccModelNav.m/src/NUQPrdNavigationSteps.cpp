#include "NUQPrdNavigationSteps.h"

NUQNavReferenceSR FatherOf(const NUQIPLMNavInstance_var& instance) {
  NUQNavReferenceSR father;
  // A root has no father: the handle stays null.
  if (instance) std::ignore = instance->GetFather(father.Out());
  return father;
}

NUQNavReferenceSR ReferenceOf(const NUQIPLMNavInstance_var& instance) {
  NUQNavReferenceSR reference;
  // A deleted instance has no reference: the handle stays null.
  if (instance) std::ignore = instance->GetReferenceInstanceOf(reference.Out());
  return reference;
}

NUQListPtrNUQIPLMNavInstance ChildInstancesOf(const NUQIPLMNavReference_var& reference) {
  NUQListPtrNUQIPLMNavEntity children;
  // A listing that fails leaves the list empty.
  if (reference) std::ignore = reference->ListChildren(children, NUQPLMCoreType::Instance);

  NUQListPtrNUQIPLMNavInstance instances;
  instances.ReserveMore(children.Size());
  for (const NUQNavEntitySR& child : children) {
    if (NUQNavInstanceSR instance{child}) instances.Append(std::move(instance));
  }
  return instances;
}

NUQListPtrNUQIPLMNavInstance InstancesOf(const NUQIPLMNavReference_var& reference) {
  NUQListPtrNUQIPLMNavInstance instances;
  // A listing that fails leaves the list empty.
  if (reference) std::ignore = reference->ListInstances(instances);
  return instances;
}
