#include "NUQIBuildPath.h"
#include "NUQIPrdNavigator.h"
#include "NUQIPrdObject.h"
#include "NUQIPrdRepresentationServices.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMOccurrenceWrapper.h"
#include "NUQRegistration.h"

namespace {

HRESULT FindRepOccurrenceUnderOccurrence(const NUQIPLMNavOccurrence_var& occurrence,
                                         const NUQIPLMNavRepInstance_var& repInstance,
                                         NUQIPLMNavRepOccurrence_var& repOccurrence) {
  if (!occurrence || !repInstance) return E_INVALIDARG;
  const NUQPLMOccurrenceWrapper father(occurrence.Get());
  if (!father.IsValid()) return E_FAIL;
  NUQPLMOccurrenceWrapperIterator children;
  NUQ_RETURN_IF_FAILED(father.ScanChildren(children, NUQPLMCoreType::RepInstance));

  for (NUQPLMOccurrenceWrapper child; !repOccurrence && SUCCEEDED(children.Next(child)) && child.IsValid();) {
    if (child.GetRelatedRepInstance() == repInstance) repOccurrence = child.GetPLMNavRepOccurrenceObject();
  }
  return repOccurrence ? S_OK : E_FAIL;
}

/// The path to the next of the occurrences that lies under the root; null when there is no more.
NUQOmxSR<NUQPathElement> NextPathUnder(const NUQPathElement& root, NUQIPrdIterator& occurrences) {
  for (NUQBaseUnknown_var occurrence; SUCCEEDED(occurrences.Next(occurrence.Out())) && occurrence;) {
    const NUQIBuildPath_var builder = occurrence;
    NUQOmxSR<NUQPathElement> path;
    if (builder && SUCCEEDED(builder->ExtractPathElement(&root, &path.Out())) && path) return path;
  }
  return nullptr;
}

}  // namespace

/// Finds where a representation reference is shown under a root.
class NUQEPrdRepresentationServices final : public NUQIPrdRepresentationServices {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT BuildRepOccurrencePath(NUQBaseUnknown_var root, NUQPathElement*& path) override {
    path = nullptr;
    const NUQIPLMNavRepReference_var representation = this;
    NUQListPtrNUQIPLMNavRepInstance instances;
    if (!root || !representation || FAILED(representation->ListInstances(instances)) || instances.IsEmpty()) {
      return E_FAIL;
    }
    const NUQIPrdObject_var instance = instances.First();
    const NUQIPrdNavigator_var father = instance ? instance->FatherProduct() : nullptr;
    if (!father) return E_FAIL;

    // Confining the navigator spares it the occurrences under other roots, which may be countless.
    const auto rootPath = NUQMake<NUQPathElement>(root.Get());
    const auto occurrences =
        NUQIPrdIterator_var::Adopt(father->MakeIterator(CLSID_NUQBaseUnknown, rootPath->CurrentElement().Get()));
    NUQOmxSR<NUQPathElement> found = occurrences ? NextPathUnder(*rootPath, *occurrences) : nullptr;
    NUQIPLMNavRepOccurrence_var shown;
    if (!found || FAILED(FindRepOccurrenceUnderOccurrence(found->Elements().Last(), instance, shown))) return E_FAIL;

    found->AddChildElement(shown.Get());
    found->InitToLeafElement();
    path = found.Detach();
    return instances.Size() > 1 || NextPathUnder(*rootPath, *occurrences) ? S_FALSE : S_OK;
  }
};

NUQ_DEFINE_EXTENSION(NUQEPrdRepresentationServices, ClassKind::Stateless, NUQLateType::kRepReference);
NUQ_BIND_BOA(NUQIPrdRepresentationServices, NUQEPrdRepresentationServices);
