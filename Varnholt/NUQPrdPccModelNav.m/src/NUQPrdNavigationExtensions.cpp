// The platform's navigation adaptors, attached to the product late types.

#include "NUQLateTypeNames.h"
#include "NUQMBPLMNavInstanceAdapter.h"
#include "NUQMBPLMNavReferenceAdapter.h"
#include "NUQMBPLMNavRepInstanceAdapter.h"
#include "NUQMetaClass.h"
#include "NUQPhyNavEntityPositionAdapt.h"
#include "NUQPhyPrdInstanceAdapt.h"
#include "NUQPhyPrdObjectAdapt.h"
#include "NUQPhyPrdProductChildrenAdapt.h"
#include "NUQPrdAnswers.h"
#include "NUQPrdNavigationSteps.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"

// The behaviour comes from the base; the class exists to give the macros below a distinct type to
// attach and bind. It adds no data member, in keeping with `ClassKind::Stateless`.
class NUQEPrdPLMNavReferenceOnPrdRef final : public NUQPrdWithModelerKey<NUQMBPLMNavReferenceAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavReferenceOnPrdRef, ClassKind::Stateless, NUQLateType::kReference);
NUQ_BIND_BOA(NUQIPLMNavReference, NUQEPrdPLMNavReferenceOnPrdRef);

class NUQEPrdPLMNavInstanceOnPrdInst final : public NUQPrdWithModelerKey<NUQMBPLMNavInstanceAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavInstanceOnPrdInst, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPLMNavInstance, NUQEPrdPLMNavInstanceOnPrdInst);

// Built on the bare adaptor, without the `NUQPrdWithModelerKey` layer of the two classes above,
// and attached to both kinds of representation instance.
class NUQEPrdRepPLMNavRepInstance final : public NUQMBPLMNavRepInstanceAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdRepPLMNavRepInstance, ClassKind::Stateless, NUQLateType::kRepInstance,
                     NUQLateType::kPrivateRepInstance);
NUQ_BIND_BOA(NUQIPLMNavRepInstance, NUQEPrdRepPLMNavRepInstance);

class NUQEPrdPLMNavEntityPosition final : public NUQPhyNavEntityPositionAdapt {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMNavEntityPosition, ClassKind::Stateless, "ASMPRODUCT", "WEQOccurrence",
                     NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPLMNavEntityPosition, NUQEPrdPLMNavEntityPosition);

// Besides serving the interface, this type is what `NUQPrdHoldsReference` compares with to choose
// its direct route.
class NUQEPrdProductChildren final : public NUQPhyPrdProductChildrenAdapt {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdProductChildren, ClassKind::Stateless, "ASMPRODUCT", NUQLateType::kReference,
                     NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPrdProductChildren, NUQEPrdProductChildren);

// Gives nullopt when the product is null or has no children interface, which callers must keep
// apart from false: the question could not be answered.
std::optional<bool> NUQPrdHoldsReference(const NUQBaseUnknown& product, const NUQBaseUnknown& reference) {
  // A product whose class is bound to the extension above is asked through the adaptor's static
  // function, without an interface handle. Another implementation of the interface may answer
  // differently, so it has to be asked itself.
  if (NUQBindsTo<NUQIPrdProductChildren, NUQEPrdProductChildren>(*product.GetImpl()->GetMetaObject())) {
    if (product.IsNull()) return std::nullopt;
    // A product counts as holding itself, so the answer is true here even when it has no children.
    return product.GetImpl() == reference.GetImpl() || NUQPhyPrdProductChildrenAdapt::HasBelowOf(product, &reference);
  }
  const NUQIPrdProductChildren_var structure = &product;
  if (!structure || structure->IsNull()) return std::nullopt;
  return structure == &reference || structure->HasBelow(&reference);
}

class NUQEPrdInstPrdObject final : public NUQPrdWithModelerKey<NUQPhyPrdObjectAdaptForInst> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdInstPrdObject, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPrdObject, NUQEPrdInstPrdObject);

// Whether the object is an instance placed directly under `father`; deeper levels do not count. A
// null object gives false.
bool IsChildInstanceOf(const NUQBaseUnknown_var& object, const NUQBaseUnknown& father) {
  if (!object) return false;
  if (NUQBindsTo<NUQIPrdObject, NUQEPrdInstPrdObject>(*object->GetImpl()->GetMetaObject())) {
    // No `IsReference` test is needed on this route, because the extension is attached to the
    // instance type only. The route through the interface below can meet references and has to
    // rule them out.
    return NUQPhyFatherOfInstance(object.Get()) == father.GetImpl();
  }
  const NUQIPrdObject_var view = object;
  return view && !view->IsReference() && view->FatherProduct<NUQBaseUnknown>() == &father;
}

class NUQEPrdInstPrdInstance final : public NUQPhyPrdInstanceAdapt {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdInstPrdInstance, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQIPrdInstance, NUQEPrdInstPrdInstance);
