#include "NUQHyxPLMCoreServices.h"
#include "NUQHyxTypeServices.h"
#include "NUQIPC2Component.h"
#include "NUQIPLMClientCoreReference.h"
#include "NUQIPLMPrivateRepresentations.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMRepInstanceCreationServices.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdModelerKey.h"
#include "NUQPsiPCCServices.h"
#include "NUQRegistration.h"
#include "PLMIAggregatedRepresentations.h"

namespace {

using PrivateRepresentations = NUQOmxVector<NUQIPsiPrivateRepresentation_var>;

HRESULT CreatePrivateRepReference(NUQBaseUnknown* product, std::string_view typeName, std::string_view content,
                                  NUQIPsiPrivateRepresentation*& representation) {
  if (representation) return E_INVALIDARG;
  const NUQIType_var base = NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(NUQTypeName::kPrivateRepReference);
  if (!base) return E_FAIL;
  const NUQIType_var type = typeName.empty() ? base : NUQHyxPLMNavPublicServices::RetrieveKnowledgeType(typeName);
  if (!type || !type->IsaKindOf(base)) return E_INVALIDARG;
  const NUQIPLMClientCoreReference_var owner = PLMModelerCoreServices::GetBaseEntity(product);
  if (!owner) return E_FAIL;

  NUQEntitySR created;
  // A creation that fails leaves the handle null, which the next lines test.
  std::ignore = NUQHyxPLMCoreServices::CreateAssociatedK1StructuredRepReferenceFromType(type, kPrdModelerKey, content,
                                                                                        owner.Get(), created);
  if (!created || FAILED(created->QueryInterface(representation))) return E_FAIL;

  const HRESULT filled =
      NUQHyxPLMCoreServices::FillAttributesFromProxyOrBusinessLogicOnObject(created, type, nullptr, nullptr, nullptr);
  // The representation is usable even when its instance cannot be named.
  if (SUCCEEDED(filled))
    std::ignore = NUQPLMRepInstanceCreationServices::SetMonoInstantiableRepInstanceName(product, created);
  return filled;
}

}  // namespace

/// Runs once over a list of private representations.
class NUQPrdLPPrivateRepShiterator final : public NUQIPrdIterator {
  NUQ_DECLARE_CLASS;

 public:
  explicit NUQPrdLPPrivateRepShiterator(PrivateRepresentations representations)
      : representations_(std::move(representations)) {}

  HRESULT Next(NUQBaseUnknown_var& object) override { return Next(object.Out()); }

  HRESULT Next(NUQBaseUnknown*& object) override {
    object = nullptr;
    if (taken_ == representations_.Size()) return E_INVALIDARG;
    object = representations_[taken_++].Detach();
    NUQOmxAssert(object != nullptr, "spPrivateRep");
    return S_OK;
  }

 private:
  PrivateRepresentations representations_;
  int taken_ = 0;
};
NUQ_DEFINE_PLAIN(NUQPrdLPPrivateRepShiterator, "NUQnull");

/// The private representations of a product reference.
class NUQEPrdPLMPrivateRepresentations final : public NUQIPLMPrivateRepresentations {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreatePrivateRepresentation(std::string_view typeName, std::string_view content,
                                      NUQIPsiPrivateRepresentation*& representation) override {
    return CreatePrivateRepReference(this, typeName, content, representation);
  }

  HRESULT RemovePrivateRepresentation(NUQBaseUnknown* representation) override {
    if (!representation) return E_INVALIDARG;
    const PLMIAggregatedRepresentations_var aggregated = this;
    const PLMIRepReference_var reference = representation;
    return aggregated && reference ? aggregated->Remove(reference.Get()) : E_FAIL;
  }

  HRESULT Iterator(NUQIPrdIterator*& iterator) const override {
    if (iterator) return E_INVALIDARG;
    PrivateRepresentations representations;
    // A listing that fails gives an empty iterator.
    std::ignore = List(representations);
    iterator = NUQMake<NUQPrdLPPrivateRepShiterator>(std::move(representations)).Detach();
    return S_OK;
  }

  HRESULT Count(int& count) const override {
    PrivateRepresentations representations;
    const HRESULT result = List(representations);
    count = representations.Size();
    return result;
  }

  HRESULT List(PrivateRepresentations& representations) const override {
    const NUQIPC2Component_var component = NUQPsiPCCServices::GetBaseEntity(this);
    // Asking for the one type spares a pass over all the children.
    NUQListPtrNUQIPLMClientCoreSpecializedEntity related;
    if (!component || FAILED(component->ListAggregated(NUQPLMTypeH(NUQTypeName::kPrivateRepReference), related))) {
      return E_FAIL;
    }
    for (const NUQIPsiPrivateRepresentation_var representation : related) {
      if (representation) representations.Append(representation);
    }
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMPrivateRepresentations, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMPrivateRepresentations, NUQEPrdPLMPrivateRepresentations);
