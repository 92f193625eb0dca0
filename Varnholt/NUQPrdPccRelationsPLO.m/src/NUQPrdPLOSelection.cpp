#include "NUQPrdPLOSelection.h"

#include "NUQDiagnostics.h"
#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavRepInstance.h"
#include "NUQIPLMNavRepOccurrence.h"
#include "NUQIPLMPort.h"
#include "NUQIProduct.h"
#include "NUQIPsiRepresentationReference.h"
#include "NUQPrdPLOPrivateServices.h"

namespace {

/// What the product part of a selection path is made of.
enum class WalkMode { Occurrences = 0, Instances = 1 };

/// The product part of a selection path. Either may be empty.
struct ProductPart {
  NUQListValNUQIPrdObject_var path;
  NUQIPrdObject_var root;
};

NUQIPLMNavRepInstance_var RepInstanceOf(const NUQIPLMNavRepOccurrence& occurrence) {
  NUQIPLMNavRepInstance_var repInstance;
  // An occurrence without a representation instance leaves the handle null.
  std::ignore = occurrence.GetRelatedRepInstance(repInstance.Out());
  return repInstance;
}

WalkMode ModeFor(const NUQIProduct_var& lowest) {
  if (!NUQIPLMNavInstance_var(lowest)) {
    return NUQIPLMNavReference_var(lowest) ? WalkMode::Instances : WalkMode::Occurrences;
  }
  const NUQIPrdObject_var instance = lowest;
  return instance && !instance->IsReference() ? WalkMode::Instances : WalkMode::Occurrences;
}

/// Appends the instances, the lowest first. True when the walk is to go on among instances.
bool ClimbOccurrences(NUQPathElement& selection, ProductPart& part) {
  while (const NUQIPLMNavOccurrence_var occurrence = selection.CurrentElement()) {
    NUQIPLMNavOccurrence_var father;
    if (FAILED(occurrence->GetFather(father.Out())) || !father) {
      NUQIPLMNavReference_var reference;
      // A root occurrence without a reference leaves the root null, which the callers test.
      std::ignore = occurrence->GetRelatedReference(reference.Out());
      part.root = reference;
      return false;
    }
    NUQIPLMNavInstance_var instance;
    // An occurrence without an instance leaves the handle null, which the next line tests.
    std::ignore = occurrence->GetRelatedInstance(instance.Out());
    if (!NUQIPrdObject_var(instance)) return false;
    part.path.Append(instance);
    selection.NextFatherElement();
    if (occurrence == instance) break;
  }
  return true;
}

void ClimbInstances(NUQPathElement& selection, ProductPart& part) {
  while (const NUQIPLMNavInstance_var instance = selection.CurrentElement()) {
    NUQIPLMNavReference_var father;
    if (FAILED(instance->GetFather(father.Out()))) {
      part.root = instance;
      return;
    }
    if (!NUQIPrdObject_var(instance)) return;
    part.path.Append(instance);
    selection.NextFatherElement();
  }
  part.root = NUQIPLMNavReference_var(selection.CurrentElement());
}

/// Walks up from the cursor as far as the product part goes.
ProductPart FindPrdObjectUpPathElement(NUQPathElement& selection, WalkMode mode) {
  ProductPart part;
  if (mode == WalkMode::Instances || ClimbOccurrences(selection, part)) ClimbInstances(selection, part);
  std::reverse(part.path.begin(), part.path.end());
  return part;
}

/// Cuts the product part below the first instance of the required root's reference.
HRESULT StartBelow(const NUQIPrdObject& requiredRoot, ProductPart& part) {
  const NUQIPrdObject_var reference = requiredRoot.ReferenceObject();
  if (!reference) return E_FAIL;
  if (reference == part.root) return S_OK;
  if (part.path.IsEmpty()) return E_FAIL;
  if (!reference->IsReference()) NUQFatalErrorSimple("spRequiredRootRefPrdObj->IsReference()");

  const auto above = std::find_if(part.path.begin(), part.path.end(), [&](const NUQIPrdObject_var& instance) {
    const NUQIPrdObject_var instantiated = instance->ReferenceObject();
    return reference == (instantiated ? instantiated : instance);
  });
  if (above == part.path.end()) return E_FAIL;
  part = {.path = {above + 1, part.path.end()}, .root = reference};
  return S_OK;
}

/// Gathers from a selection path the objects of which a description is made: leaf, representation instance, products.
class Selection {
 public:
  Selection(const NUQPathElement& path, const NUQIPrdObject_var& requiredRoot)
      : path_(NUQMake<NUQPathElement>(&path)), requiredRoot_(requiredRoot) {}

  HRESULT Describe(NUQIPLOInfo_var& description) {
    NUQ_RETURN_IF_FAILED(TakeLeaf());
    const bool isRootARepresentation = NUQIPsiRepresentationReference_var(requiredRoot_) != nullptr;
    if (mayLieInRepresentation_ && !isRootARepresentation) TakeRepresentation();

    const WalkMode mode = ModeFor(path_->FindElement<NUQIProduct>());
    ProductPart part = FindPrdObjectUpPathElement(*path_, mode);
    if (part.path.IsEmpty() && !part.root) return DescribeLeafAlone(description);

    if (isRootARepresentation) {
      if (!HoldsRepresentation()) return E_FAIL;
      part = {.root = requiredRoot_};
    } else if (requiredRoot_) {
      NUQ_RETURN_IF_FAILED(StartBelow(*requiredRoot_, part));
    }
    if (part.path.IsEmpty()) elements_.Append(part.root);
    elements_.AppendAll(part.path);

    if (hasBareRepInstance_ && mode == WalkMode::Occurrences) return E_FAIL;
    return NUQPrdPLOPrivateServices::FromElementListToPLOInfo(elements_, description);
  }

 private:
  /// The lowest port, which hides what lies below it, else the lowest linkable object.
  NUQBaseUnknown_var FindLeaf() {
    const NUQIPLMPort_var port = path_->FindElement<NUQIPLMPort>();
    if (!port) return path_->FindElement<NUQILinkableObject>();
    mayLieInRepresentation_ = NUQIPsiRepresentationReference_var(port->Owner()) != nullptr;
    while (const NUQBaseUnknown_var below = path_->NextChildElement()) path_->RemoveElement(below.Get());
    return port;
  }

  HRESULT TakeLeaf() {
    NUQBaseUnknown_var leaf = FindLeaf();
    if (NUQIPLMNavOccurrence_var(leaf) || NUQIPLMNavInstance_var(leaf) || NUQIPLMNavReference_var(leaf)) {
      // A product is gathered by the walk.
      path_->InitToLeafElement();
      leaf = path_->FindElement<NUQIPLMNavRepOccurrence>();
    }
    if (const NUQIPLMNavRepOccurrence_var occurrence = leaf) {
      leaf = RepInstanceOf(*occurrence);
      if (!leaf) return E_FAIL;
      mayLieInRepresentation_ = false;
    } else if (NUQIPrdRepInstance_var(leaf)) {
      hasBareRepInstance_ = true;
      mayLieInRepresentation_ = false;
    }
    if (leaf) elements_.Append(leaf);
    return S_OK;
  }

  void TakeRepresentation() {
    NUQIPLMNavRepInstance_var repInstance;
    if (const auto occurrence = path_->FindElement<NUQIPLMNavRepOccurrence>()) {
      repInstance = RepInstanceOf(*occurrence);
    } else {
      repInstance = path_->FindElement<NUQIPLMNavRepInstance>();
      hasBareRepInstance_ = repInstance != nullptr;
    }
    if (repInstance) elements_.Append(repInstance);
  }

  bool HoldsRepresentation() {
    path_->InitToLeafElement();
    return path_->FindElement<NUQIPLMNavRepOccurrence>() || path_->FindElement<NUQIPLMNavRepInstance>();
  }

  HRESULT DescribeLeafAlone(NUQIPLOInfo_var& description) const {
    if (elements_.IsEmpty()) return E_FAIL;
    // The description tells; its absence is the failure.
    std::ignore = NUQPrdPLOPrivateServices::FromElementListToPLOInfo({elements_.First()}, description);
    return description ? S_FALSE : E_FAIL;
  }

  /// A copy, whose cursor moves upwards from step to step.
  NUQOmxSR<NUQPathElement> path_;
  NUQIPrdObject_var requiredRoot_;
  NUQListValNUQBaseUnknown_var elements_;
  bool mayLieInRepresentation_ = true;
  /// The path holds a representation instance itself, rather than an occurrence of it.
  bool hasBareRepInstance_ = false;
};

}  // namespace

HRESULT NUQPrdDescribeSelection(const NUQPathElement& selection, const NUQIPrdObject_var& requiredRoot,
                                NUQIPLOInfo_var& description) {
  return Selection(selection, requiredRoot).Describe(description);
}
