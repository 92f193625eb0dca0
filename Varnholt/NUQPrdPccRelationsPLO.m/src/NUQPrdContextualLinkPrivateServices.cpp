/*
 * Decides whether the context and the input of a contextual link belong together, and prepares the
 * pair for use. The check has three forms: bare paths compare roots only, descriptions compare
 * contracts as well, and mediators are first read into descriptions. ComputePLOWithDepthMngt
 * counts the leading instances that both paths share; a side whose depth equals that count is
 * returned as it is, and the other is made anew from a description that is given the count.
 * Descriptions made here come from the factory, so without one these operations fail.
 */
#include "NUQPrdContextualLinkPrivateServices.h"

#include "NUQIPrdLinkableObjectFactory.h"
#include "NUQIPrivatePLOInfo.h"
#include "NUQPrdPLOPrivateServices.h"

namespace {

using Contract = NUQIPLOInfoFactory::UpdateContract;
using Mediator = NUQIPrdLinkableObjectMediator_var;

/// Null without a factory.
NUQIPLOInfo_var EmptyDescription() {
  NUQIPLOInfo_var description;
  if (NUQIPrdLinkableObjectFactory_var factory; SUCCEEDED(NUQGetPLOFactory(factory))) {
    // A creation that fails leaves the description null, which the callers test.
    std::ignore = factory->CreateEmptyPLOInfo(description);
  }
  return description;
}

/// Null for what is no snapshot.
NUQIPLOInfo_var DescriptionWithDepth(const Mediator& plo) {
  // Converting to the private interface gives null both when no description could be made and when
  // it lacks that interface; the next line catches both.
  const NUQIPrivatePLOInfo_var description = EmptyDescription();
  return description && SUCCEEDED(description->SetFromPLOWithDepth(plo)) ? description : nullptr;
}

/// For a description or a mediator; TIC when it cannot be read.
template <class Plo>
Contract ContractOf(Plo& plo) {
  auto contract = Contract::TIC;
  // A failed read may still have written to the local, so TIC is returned explicitly.
  return SUCCEEDED(plo.GetUpdateContract(contract)) ? contract : Contract::TIC;
}

std::uint16_t SharedDepth(const Mediator& context, const Mediator& input) {
  NUQListValNUQIPrdObject_var left;
  NUQListValNUQIPrdObject_var right;
  // A mediator answers its path, maybe empty.
  std::ignore = context->GetPathOfFirstInstances(left);
  std::ignore = input->GetPathOfFirstInstances(right);
  // Counts equal instances from the start and stops at the first difference or at the end of the
  // shorter path: A, B, C against A, B, D gives 2. The cap in the next line keeps a count above
  // 65535 from wrapping to a small depth.
  const auto shared = std::mismatch(left.begin(), left.end(), right.begin(), right.end()).first - left.begin();
  return static_cast<std::uint16_t>(std::min<std::ptrdiff_t>(shared, UINT16_MAX));
}

bool HasDepth(const NUQIPrivatePLOInfo_var& description, std::uint16_t wanted) {
  std::uint16_t depth = 0;
  // A description answers its depth, 0 when it has none.
  std::ignore = description->GetDepth(depth);
  return depth == wanted;
}

HRESULT RebuildAtDepth(const NUQIPLOInfo_var& description, std::uint16_t depth, Mediator& rebuilt) {
  // A private description takes any depth.
  std::ignore = NUQIPrivatePLOInfo_var(description)->SetDepth(depth);
  NUQILinkableObject_var plo;
  NUQ_RETURN_IF_FAILED(description->GetPLO(plo));
  rebuilt = plo;
  // The conversion can give null although GetPLO succeeded, so success is reported only for a PLO
  // that answers as a mediator.
  return rebuilt ? S_OK : E_FAIL;
}

}  // namespace

HRESULT NUQPrdContextualLinkPrivateServices::IsContextAndInputCompatible(const NUQListValNUQIPrdObject_var& context,
                                                                         const NUQListValNUQIPrdObject_var& input) {
  NUQIPrdObject_var contextRoot;
  NUQIPrdObject_var inputRoot;
  NUQ_RETURN_IF_FAILED(NUQPrdPLOPrivateServices::GetRootFromPath(context, contextRoot));
  // Comes after the root of the context was found: an empty input fits any context that has a
  // root, but not one without.
  if (input.IsEmpty()) return S_OK;
  NUQ_RETURN_IF_FAILED(NUQPrdPLOPrivateServices::GetRootFromPath(input, inputRoot));
  return contextRoot == inputRoot ? S_OK : E_FAIL;
}

HRESULT NUQPrdContextualLinkPrivateServices::IsContextAndInputCompatible(const NUQIPLOInfo* context,
                                                                         const NUQIPLOInfo* input) {
  if (!context || !input) return E_FAIL;
  NUQListValNUQIPrdObject_var inputPath;
  NUQIPrdObject_var contextRoot;
  NUQIPrdObject_var inputRoot;
  // A description answers each part, maybe empty, which the next lines test.
  std::ignore = input->GetPathOfFirstInstances(inputPath);
  std::ignore = context->GetRoot(contextRoot);
  std::ignore = input->GetRoot(inputRoot);
  // Only an input with neither path nor root counts as empty, and it fits before contract or root
  // of the context is looked at. An input with an empty path can still have a root, from its
  // representation instance or target, and is then compared.
  if (inputPath.IsEmpty() && !inputRoot) return S_OK;

  const Contract contract = ContractOf(*context);
  // Equal contracts are not enough: CO with CO is refused, TOC with TOC is accepted.
  const bool contractsFit = (contract == Contract::TIC || contract == Contract::TOC) && contract == ContractOf(*input);
  // The root is tested by itself because two missing roots would compare as equal.
  return contractsFit && contextRoot && contextRoot == inputRoot ? S_OK : E_FAIL;
}

HRESULT NUQPrdContextualLinkPrivateServices::IsContextAndInputCompatible(const Mediator& context,
                                                                         const Mediator& input) {
  const NUQIPLOInfo_var contextDescription = EmptyDescription();
  const NUQIPLOInfo_var inputDescription = EmptyDescription();
  if (!contextDescription || !inputDescription) return E_FAIL;
  // A context that cannot be read stays empty, which fits nothing but an empty input.
  std::ignore = contextDescription->SetFromPLO(context);
  // An input that cannot be read must not pass for an empty one, which fits every context.
  if (input && FAILED(inputDescription->SetFromPLO(input))) return E_FAIL;
  return IsContextAndInputCompatible(contextDescription.Get(), inputDescription.Get());
}

HRESULT NUQPrdContextualLinkPrivateServices::ComputePLOForContextAndInput(const NUQIPLOInfo_var& context,
                                                                          const NUQIPLOInfo_var& input,
                                                                          NUQILinkableObject_var& contextPlo,
                                                                          NUQILinkableObject_var& inputPlo) {
  // The context takes over the contract of the input before either PLO is made, which changes the
  // description that the caller passed in. If the input then fails, contextPlo is already set.
  if (!context || !input || FAILED(context->SetUpdateContract(ContractOf(*input)))) return E_FAIL;
  NUQ_RETURN_IF_FAILED(context->GetPLO(contextPlo));
  return input->GetPLO(inputPlo);
}

HRESULT NUQPrdContextualLinkPrivateServices::ComputePLOWithDepthMngt(const Mediator& context, const Mediator& input,
                                                                     Mediator& newContext, Mediator& newInput) {
  // The results have to arrive null; a handle that still holds something is refused instead of
  // overwritten.
  if (!context || !input || newContext || newInput) return E_FAIL;
  NUQIPrdObject_var contextRoot;
  NUQIPrdObject_var inputRoot;
  NUQ_RETURN_IF_FAILED(context->GetRoot(contextRoot));
  NUQ_RETURN_IF_FAILED(input->GetRoot(inputRoot));
  if (contextRoot != inputRoot) return E_FAIL;

  const NUQIPLOInfo_var contextDescription = DescriptionWithDepth(context);
  const NUQIPLOInfo_var inputDescription = DescriptionWithDepth(input);
  if (!contextDescription || !inputDescription) return E_FAIL;

  const std::uint16_t depth = SharedDepth(context, input);
  if (HasDepth(contextDescription, depth)) {
    newContext = context;
  } else {
    // A description takes any contract.
    std::ignore = contextDescription->SetUpdateContract(ContractOf(*input));
    NUQ_RETURN_IF_FAILED(RebuildAtDepth(contextDescription, depth, newContext));
  }
  // With a shared depth of 2, an input of depth 2 is returned as the same object and one of depth
  // 0 is rebuilt. When that fails, newContext is already filled, so callers have to go by the
  // HRESULT.
  if (!HasDepth(inputDescription, depth)) return RebuildAtDepth(inputDescription, depth, newInput);
  newInput = input;
  return S_OK;
}

HRESULT NUQPrdContextualLinkPrivateServices::GetReferenceAggregatingContextualLinkOwner(const NUQBaseUnknown* owner,
                                                                                        NUQBaseUnknown_var& reference) {
  NUQComponentId id;
  NUQ_RETURN_IF_FAILED(NUQComponentId::Get(owner, id));
  // Goes up one level at most. An owner without a PLM owner, or with a null one, stands for
  // itself.
  if (NUQComponentId father; SUCCEEDED(id.HasPLMOwner(father)) && !father.IsNull()) id = father;
  return id.QueryObjectInSession(CLSID_NUQBaseUnknown, reference.Out());
}
