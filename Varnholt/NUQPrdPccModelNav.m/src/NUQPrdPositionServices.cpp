/*
 * Offers position reading and removal behind an interface, through a single object registered
 * under a creation name. Reading turns the path into instances and passes it on to
 * `NUQPrdOccPositionServices`, while removal works on the semantic relations that the instance
 * owns.
 */
#include "NUQIPrdPositionServices.h"
#include "NUQPrdOccPositionInternals.h"
#include "NUQPrdPGPConstants.h"
#include "NUQPrdSRServices.h"
#include "NUQRegistration.h"

/// Lets other modules read and drop the positions of occurrences without linking to this one.
class NUQPrdPositionServices final : public NUQIPrdPositionServices {
  NUQ_DECLARE_CLASS;

 public:
  /// The one object of the process, which is never freed.
  static NUQOmxSR<NUQPrdPositionServices> Instance() {
    // `Detach` keeps the creating reference, so the count never drops to zero and the object
    // outlives static destruction.
    static NUQPrdPositionServices* const instance = NUQMake<NUQPrdPositionServices>().Detach();
    return instance;
  }

  HRESULT GetRelativePosition(const NUQListValNUQBaseUnknown_var& path,
                              NUQMathTransformation& position) const override {
    NUQOmxList<NUQIPLMNavInstance> instances;
    // Rejects a path with a null or non-instance element before any position is looked for.
    NUQ_RETURN_IF_FAILED(NUQPrdOccPositionServices::ToNavInstances(path, instances));
    return NUQPrdOccPositionServices::GetRelativePosition(instances, position);
  }

  HRESULT RemoveOccurrencePositions(NUQBaseUnknown* instance) override {
    if (!NUQIPLMNavInstance_var(instance)) return E_INVALIDARG;

    bool hadAny = false;
    // Asked before the deletion, since afterwards nothing tells whether there were relations. The
    // update stamp changes only if there were, so a removal that finds nothing leaves it alone.
    NUQ_RETURN_IF_FAILED(
        NUQPrdSRServices::HasAnySemanticRelation(*instance, NUQPrdPGPConstants::SR_ON_INST_PMR_PATH, hadAny));
    NUQ_RETURN_IF_FAILED(NUQPrdSRServices::DeleteAllSRs(*instance, NUQPrdPGPConstants::SR_ON_INST_PMR_PATH));
    if (hadAny) NUQ_RETURN_IF_FAILED(NUQPrdChangeUpdateStamp(*instance));
    return S_OK;
  }
};
NUQ_DEFINE_PLAIN(NUQPrdPositionServices, "NUQnull");
NUQ_BIND_BOA(NUQIPrdPositionServices, NUQPrdPositionServices);
NUQ_REGISTER_CREATION("NUQPrdPositionServices", NUQPrdPositionServices::Instance);
