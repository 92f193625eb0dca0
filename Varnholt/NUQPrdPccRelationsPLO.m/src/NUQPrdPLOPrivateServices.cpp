// The path rules, and the conversions between descriptions and what they are made from.

#include "NUQPrdPLOPrivateServices.h"

#include "NUQIPLMPort.h"
#include "NUQIPrdLinkableObjectFactory.h"
#include "NUQIPsiRepresentationReference.h"
#include "NUQPrdPLOPaths.h"

namespace {

/// Whether the object is a representation or lies in one.
bool NeedsRepInstance(const NUQILinkableObject_var& leaf) {
  // A leaf that is no `NUQIPrdObject` at all is taken to lie in a representation. A port is
  // decided by its owner below.
  if (!NUQIPrdObject_var(leaf) || NUQIPsiRepresentationReference_var(leaf)) return true;
  const NUQIPLMPort_var port = leaf;
  return port && NUQIPsiRepresentationReference_var(port->Owner());
}

// The list order decides between several representation instances. With none, the null result is
// what `DescribeLeaf` sets.
NUQIPrdRepInstance_var FirstRepInstance(const NUQListValNUQBaseUnknown_var& elements) {
  for (const NUQBaseUnknown_var& element : elements) {
    if (NUQIPrdRepInstance_var repInstance = element) return repInstance;
  }
  return nullptr;
}

// Only the first element can become the target, so the caller must put the leaf in front. If that
// element is a product instance, it is already in the path and the description gets no target.
void DescribeLeaf(const NUQListValNUQBaseUnknown_var& elements, NUQIPLOInfo& description) {
  const NUQILinkableObject_var leaf = elements.First();
  const NUQIPrdObject_var product = leaf;
  const bool isPartOfPath = NUQIPLMProducts_var(leaf) && !(product && product->IsReference());
  if (!leaf || isPartOfPath) return;

  // A fresh description takes any part.
  std::ignore = description.SetTargetObject(leaf);
  if (NeedsRepInstance(leaf)) {
    std::ignore = description.SetRepInstance(FirstRepInstance(elements));
  } else if (NUQIPrdRepInstance_var(leaf)) {
    // The instance stands as its own target until the representation it shows replaces it; if
    // there is none, the instance remains. `product` is not null here, since `NeedsRepInstance`
    // answers true for a leaf without that interface.
    std::ignore = description.SetRepInstance(leaf);
    if (const auto shown = product->ReferenceObject<NUQIPsiRepresentationReference>()) {
      std::ignore = description.SetTargetObject(shown);
    }
  }
}

}  // namespace

HRESULT NUQPrdPLOPrivateServices::GetRootFromPath(const NUQListValNUQIPrdObject_var& path, NUQIPrdObject_var& root) {
  // The root is overwritten on failure too: an empty path or a null first element makes it null.
  root = !path.IsEmpty() && path.First() ? path.First()->FatherProduct() : nullptr;
  return root ? S_OK : E_FAIL;
}

// For a path A.1, B.1 the answer is the reference of B.1; for an empty path it is the root itself.
// If the last element yields no reference, `reference` is not assigned, so callers pass an empty
// handle, as `CheckPLOInput` does.
HRESULT NUQPrdPLOPrivateServices::GetLastReferenceFromPath(const NUQIPrdObject_var& root,
                                                           const NUQListValNUQIPrdObject_var& path,
                                                           NUQIPrdObject_var& reference) {
  if (path.IsEmpty()) {
    reference = root;
  } else if (const NUQIPrdObject_var last = path.Last() ? path.Last()->ReferenceObject() : nullptr) {
    reference = last;
  }
  return reference ? S_OK : E_FAIL;
}

HRESULT NUQPrdPLOPrivateServices::GetPLOManagerFromRepInstance(const NUQIPrdRepInstance_var& repInstance,
                                                               NUQIPrdObject_var& father) {
  const NUQIPrdObject_var product = repInstance;
  if (!product) return E_FAIL;
  NUQBaseUnknown_var found;
  const HRESULT result = product->GetFatherProduct(found.Out(), NUQIPrdObject::ClassId());
  // The code is passed on as it came, even when nothing was found and `father` keeps its value. A
  // caller that needs the father tests the handle as well.
  if (SUCCEEDED(result) && found) father = found;
  return result;
}

HRESULT NUQPrdPLOPrivateServices::FromElementListToPLOInfo(const NUQListValNUQBaseUnknown_var& elements,
                                                           NUQIPLOInfo_var& description) {
  if (elements.IsEmpty()) return E_INVALIDARG;
  const auto factory = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory());
  if (!factory) return E_FAIL;
  // A description passed in is emptied and filled again, so other holders of that object see the
  // new content.
  if (description) {
    // Emptying a description cannot fail.
    std::ignore = description->Reset();
  } else if (FAILED(factory->CreateEmptyPLOInfo(description)) || !description) {
    return E_FAIL;
  }

  NUQListValNUQIPrdObject_var path;
  // The path keeps the order of the list and skips whatever is no product instance. A leaf L that
  // is none, followed by A.1 and B.1, gives the path A.1, B.1 and leaves L to `DescribeLeaf`.
  for (const NUQBaseUnknown_var& element : elements) {
    if (NUQPrdIsProductInstance(element)) path.Append(element);
  }
  // A fresh description takes any part.
  std::ignore = description->SetUpdateContract(NUQIPLOInfo::UpdateContract::TIC);
  std::ignore = description->SetPathOfFirstInstances(path);
  DescribeLeaf(elements, *description);
  return S_OK;
}

HRESULT NUQPrdPLOPrivateServices::DuplicatePLOInfo(const NUQIPLOInfo_var& source, NUQIPLOInfo_var& destination) {
  if (!source) return E_FAIL;
  // The two handles may be one, so the source is read before the destination is touched.
  NUQListValNUQIPrdObject_var path;
  NUQILinkableObject_var target;
  NUQILinkableObject_var repInstance;
  auto contract = NUQIPLOInfo::UpdateContract::TIC;
  // A description answers each part, maybe empty; the copy takes them as they are.
  std::ignore = source->GetPathOfFirstInstances(path);
  std::ignore = source->GetTargetObject(target);
  std::ignore = source->GetRepInstance(repInstance);
  std::ignore = source->GetUpdateContract(contract);
  // Emptying a description cannot fail.
  if (destination && destination != source) std::ignore = destination->Reset();

  NUQIPrdLinkableObjectFactory_var factory;
  // From here on a failure comes too late to keep the old content of a separate destination, which
  // is already emptied.
  NUQ_RETURN_IF_FAILED(NUQGetPLOFactory(factory));
  NUQ_RETURN_IF_FAILED(factory->CreateEmptyPLOInfo(destination));
  // A fresh description takes any part; the answer is that of its creation.
  std::ignore = destination->SetPathOfFirstInstances(path);
  std::ignore = destination->SetTargetObject(target);
  std::ignore = destination->SetRepInstance(repInstance);
  std::ignore = destination->SetUpdateContract(contract);
  return S_OK;
}

HRESULT NUQPrdPLOPrivateServices::ComputeNewPLOFromPLOAndNewPath(const NUQIPrdLinkableObjectMediator_var& oldPlo,
                                                                 const NUQIPrdObject_var& root,
                                                                 const NUQListValNUQIPrdObject_var& newPath,
                                                                 NUQIPrdLinkableObjectMediator_var& newPlo) {
  // Read before the next line clears `newPlo`; afterwards the test for an empty handle would
  // always hold. A caller that passes a filled handle gets E_FAIL and a null handle. `root` is
  // only tested for null.
  const bool isWellAsked = oldPlo && root && !newPlo;
  newPlo = nullptr;
  if (!isWellAsked) return E_FAIL;

  const auto factory = NUQInstantiateComponent<NUQIPLOInfoFactory>(kPLOFactoryComponent);
  NUQIPLOInfo_var description;
  if (!factory || FAILED(factory->CreateEmptyPLOInfo(description)) || !description) return E_FAIL;
  // The new path is set last, so that nothing taken over from `oldPlo` can replace it.
  if (FAILED(description->SetFromPLO(oldPlo)) || FAILED(description->SetPathOfFirstInstances(newPath))) return E_FAIL;
  NUQILinkableObject_var plo;
  // A description that gives no linkable object leaves the handle null, which is the answer.
  std::ignore = description->GetPLO(plo);
  newPlo = plo;
  return newPlo ? S_OK : E_FAIL;
}

// Tells whether `subPath` is the tail of `fullPath`, and how many elements precede it. For A.1,
// B.1, C.1 the tail B.1, C.1 gives the offset 1, equal paths give 0, and A.1, B.1 gives false.
// `offset` changes only on success.
bool NUQPrdPLOPrivateServices::IsAnInstanceOf(const NUQListValNUQIPrdObject_var& fullPath,
                                              const NUQListValNUQIPrdObject_var& subPath, int& offset) {
  const int before = fullPath.Size() - subPath.Size();
  // The sign is tested before the iterator is moved: a longer `subPath` makes `before` negative,
  // and the iterator would then point ahead of the beginning.
  if (subPath.IsEmpty() || before < 0 || !std::equal(subPath.begin(), subPath.end(), fullPath.begin() + before)) {
    return false;
  }
  offset = before;
  return true;
}

using Issue = NUQPrdPLOPrivateServices::PLOOnPC2Issue;

const Issue Issue::REPINST_DOES_NOT_ADHERE_TO_NUQIBUILDPATH("PLMC2 PS REP INST DOES NOT ADHERE TO NUQIBUILDPATH!!");

// The message is taken by value and moved in, so a temporary is not copied again.
Issue::PLOOnPC2Issue(NUQUnicodeString message) : message_(std::move(message)) {}

Issue::PLOOnPC2Issue(const PLOOnPC2Issue& other) = default;

Issue::PLOOnPC2Issue(PLOOnPC2Issue&&) noexcept = default;

Issue::~PLOOnPC2Issue() = default;

HRESULT NUQPrdPLOPrivateServices::LogPLOOnPC2Issue(const PLOOnPC2Issue&) { return S_OK; }
