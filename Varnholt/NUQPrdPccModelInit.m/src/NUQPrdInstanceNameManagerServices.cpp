/*
 * Lists the instances of an owner through the base class, always with the key that was given at
 * construction.
 */
#include "NUQPrdInstanceNameManagerServices.h"

NUQPrdInstanceNameManagerServices::NUQPrdInstanceNameManagerServices(NUQBaseUnknown* owner, NUQUnicodeString key)
    : NUQPLMInstanceNameManagerServices(owner), key_(std::move(key)) {}

HRESULT NUQPrdInstanceNameManagerServices::GetPLMInstances(NUQListPtrNUQBaseUnknown& instances) const {
  return NUQPLMInstanceNameManagerServices::GetPLMInstances(instances, key_);
}
