/*
 * Answers for a representation instance by going to the reference behind it: the type comes from
 * that reference, the visualization from its loaded data.
 */
#include "NUQIDocRoots.h"
#include "NUQIPrdObject.h"
#include "NUQIPrdRepInstance.h"
#include "NUQIPsiRepRefDataAccess.h"
#include "NUQIPsiRepresentationReference.h"
#include "NUQLateTypeNames.h"
#include "NUQRegistration.h"

/// What a representation instance shows.
class NUQEPrdRepInstance2 final : public NUQIPrdRepInstance {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetRepresentationType(NUQUnicodeString& type) const override {
    const auto reference = Reference<NUQIPsiRepresentationReference>();
    // An instance without a reference of this interface gives E_FAIL and leaves `type` as it was.
    return reference ? reference->GetRepresentationType(type) : E_FAIL;
  }

  HRESULT GetVisualization(NUQI3DGeoVisu*& visualization) const override {
    NUQBaseUnknown_var data;
    // Data that is not loaded leaves the handle null, which the next line tests.
    if (const auto access = Reference<NUQIPsiRepRefDataAccess>()) std::ignore = access->GetLoadedData(data.Out());
    if (!data) return E_FAIL;
    // The data itself comes first; its roots are tried only when it offers no visualization and is
    // a document. `direct` is kept because it is also the answer when there is no usable root.
    const HRESULT direct = data->QueryInterface(visualization);
    const NUQIDocRoots_var document = data;
    if (SUCCEEDED(direct) || !document) return direct;

    const auto roots = document->GiveDocRoots();
    // Only the first root is asked, even if a later one could supply a visualization.
    return roots && !roots->IsEmpty() && roots->First() ? roots->First()->QueryInterface(visualization) : direct;
  }

 private:
  template <class Interface>
  NUQHandle<Interface> Reference() const {
    const NUQIPrdObject_var object = this;
    return object ? object->ReferenceObject<Interface>() : nullptr;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdRepInstance2, ClassKind::Stateful, NUQLateType::kRepInstance,
                     NUQLateType::kPrivateRepInstance, NUQLateType::kDECViewableInstance,
                     NUQLateType::kViewableRelation);
NUQ_BIND_BOA(NUQIPrdRepInstance, NUQEPrdRepInstance2);
