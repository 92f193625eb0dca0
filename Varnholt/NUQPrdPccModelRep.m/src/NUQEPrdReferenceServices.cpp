/*
 * Gathers the loaded data behind a product reference's representation instances, going from
 * instance to reference to data, and hands the search for instances of a linkable object to a
 * shared service.
 */
#include "NUQIPrdReferenceServices.h"
#include "NUQIPsiRepRefDataAccess.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdPccRepPrivateServices.h"
#include "NUQRegistration.h"

/// Questions about the representations that a product reference shows.
class NUQEPrdReferenceServices final : public NUQIPrdReferenceServices {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT ListLoadedDataOfRepresentations(std::unique_ptr<NUQListPtrNUQBaseUnknown>& list) const override {
    const NUQIPLMRepInstances_var instances = this;
    if (!instances) return S_OK;
    for (const NUQIPrdObject_var instance : instances->ListAll()) {
      const auto access = instance ? instance->ReferenceObject<NUQIPsiRepRefDataAccess>() : nullptr;
      // A fresh handle in each round keeps the data of one instance from being appended again for
      // the next.
      NUQOmxSR<NUQBaseUnknown> data;
      // Data that is not loaded leaves the handle null, which the next line tests.
      if (access) std::ignore = access->GetLoadedData(data.Out());
      if (!data) continue;
      // The list is made at the first data found, so a null list stays null when nothing is
      // loaded, although the result is S_OK; a list passed in is extended.
      if (!list) list = std::make_unique<NUQListPtrNUQBaseUnknown>();
      list->Append(std::move(data));
    }
    return S_OK;
  }

  HRESULT RetrieveRepInstances(const NUQILinkableObject_var& linkable,
                               NUQListValNUQBaseUnknown_var& instances) const override {
    return NUQPrdPccRepPrivateServices::RetrieveRepInstances(this, linkable, instances);
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdReferenceServices, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPrdReferenceServices, NUQEPrdReferenceServices);
