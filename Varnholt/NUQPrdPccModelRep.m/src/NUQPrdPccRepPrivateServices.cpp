#include "NUQPrdPccRepPrivateServices.h"

#include "NUQIPLMLinkable.h"
#include "NUQInstantiateComponent.h"

namespace {

bool Shows(const NUQIPrdObject_var& instance, const NUQIPsiRepresentationReference_var& representation) {
  return instance && instance->ReferenceObject<NUQIPsiRepresentationReference>() == representation;
}

}  // namespace

HRESULT NUQPrdPccRepPrivateServices::RetrieveRepRefOfLinkableObj(const NUQILinkableObject_var& linkable,
                                                                 NUQIPsiRepresentationReference_var& representation) {
  if (representation) return E_INVALIDARG;
  const auto service = NUQInstantiateComponent<NUQIPLMLinkable>(kPLMLinkableComponent);
  if (!service) return E_UNEXPECTED;
  NUQBaseUnknown_var holder;
  if (FAILED(service->GetObjectFromLinkable(linkable, holder))) return E_FAIL;
  representation = holder;
  return representation ? S_OK : E_FAIL;
}

HRESULT NUQPrdPccRepPrivateServices::RetrieveRepInstances(const NUQIPrdObject_var& product,
                                                          const NUQILinkableObject_var& linkable,
                                                          NUQListValNUQBaseUnknown_var& instances) {
  if (!product || !linkable) return E_INVALIDARG;
  const NUQIPrdObject_var reference = product->ReferenceObject();
  if (!reference) return E_FAIL;
  const NUQIPLMRepInstances_var candidates = reference;
  if (!candidates) return S_OK;
  NUQIPsiRepresentationReference_var representation;
  NUQ_RETURN_IF_FAILED(RetrieveRepRefOfLinkableObj(linkable, representation));

  instances.RemoveAll();
  for (const NUQBaseUnknown_var& candidate : candidates->ListAll()) {
    if (Shows(candidate, representation)) instances.Append(NUQIPrdRepInstance_var(candidate));
  }
  return S_OK;
}

HRESULT NUQPrdPccRepPrivateServices::RetrievePLMRepInstance(const NUQIPLMRepInstances_var& instances,
                                                            const NUQILinkableObject_var& linkable,
                                                            NUQIPrdRepInstance_var& instance) {
  if (!instances || !linkable) return E_INVALIDARG;
  NUQIPsiRepresentationReference_var representation;
  if (FAILED(RetrieveRepRefOfLinkableObj(linkable, representation))) return E_FAIL;
  for (const NUQBaseUnknown_var& candidate : instances->ListAll()) {
    if (!Shows(candidate, representation)) continue;
    instance = candidate;
    return S_OK;
  }
  return E_FAIL;
}
