// The platform's adaptors through which other applications work with products, attached to the product late types.

#include "NUQICCPObject.h"
#include "NUQICfgFilterableModelerExit.h"
#include "NUQILiteralsRoot.h"
#include "NUQIPLMComponentScale.h"
#include "NUQLateTypeNames.h"
#include "NUQPhyProductAdapt.h"
#include "NUQPrdWithModelerKey.h"
#include "NUQRegistration.h"
#include "PLMIMoveToDeclarations.h"
#include "PLMIOperationDeclaration.h"

// Like the other classes here, it adds no behaviour of its own: that comes from the adapter base.
// The definition after it lists the late types it extends, and the binding names the interface it
// implements.
class NUQEProductOnPrd final : public NUQPhyProductAdapt {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEProductOnPrd, ClassKind::Stateless, NUQLateType::kReference, NUQLateType::kInstance,
                     "WEQProduct");
NUQ_BIND_BOA(NUQIProduct, NUQEProductOnPrd);

// The only adaptor here whose base is wrapped in `NUQPrdWithModelerKey`. It covers references and
// instances of both products and representations, and "WEQOccurrence" besides.
class NUQEPLMComponentScaleOnPrd final : public NUQPrdWithModelerKey<NUQPLMComponentScaleAdapter> {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPLMComponentScaleOnPrd, ClassKind::Stateless, NUQLateType::kInstance,
                     NUQLateType::kRepInstance, NUQLateType::kRepReference, NUQLateType::kReference, "WEQOccurrence");
NUQ_BIND_BOA(NUQIPLMComponentScale, NUQEPLMComponentScaleOnPrd);

// Cut, copy and paste applies to all four product late types, so one class serves them together.
class NUQEPrdCCPObject final : public NUQPhyCCPObjectAdapt {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQEPrdCCPObject, ClassKind::Stateless, NUQLateType::kReference, NUQLateType::kInstance,
                     NUQLateType::kRepInstance, NUQLateType::kRepReference);
NUQ_BIND_BOA(NUQICCPObject, NUQEPrdCCPObject);

// Representations are left out here: the late types are "WEQProduct", the product instance and the
// product reference.
class NUQELiteralsRootOnWEQProduct final : public NUQPhyLiteralsRootAdapt {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQELiteralsRootOnWEQProduct, ClassKind::Stateless, "WEQProduct", NUQLateType::kInstance,
                     NUQLateType::kReference);
NUQ_BIND_BOA(NUQILiteralsRoot, NUQELiteralsRootOnWEQProduct);

// Extends the product instance alone; neither references nor representation instances get this
// adaptor.
class NUQECfgFilterableModelerExitOnPrdInst final : public NUQMBCfgFilterableModelerExitAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(NUQECfgFilterableModelerExitOnPrdInst, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(NUQICfgFilterableModelerExit, NUQECfgFilterableModelerExitOnPrdInst);

// This class and the next share their base and their interface and differ only in the late type
// they extend. A change of behaviour meant for both kinds of instance has to be made in both.
class PLMEPrdOperationDeclarationOnPrdInst final : public PLMMBOperationDeclarationAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPrdOperationDeclarationOnPrdInst, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(PLMIOperationDeclaration, PLMEPrdOperationDeclarationOnPrdInst);

class PLMEPrdOperationDeclarationOnPrdRepInst final : public PLMMBOperationDeclarationAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPrdOperationDeclarationOnPrdRepInst, ClassKind::Stateless, NUQLateType::kRepInstance);
NUQ_BIND_BOA(PLMIOperationDeclaration, PLMEPrdOperationDeclarationOnPrdRepInst);

// Unlike the operation declaration, this has no counterpart for representation instances in this
// group of adaptors.
class PLMEPrdMoveToDeclarationsOnPrdInst final : public PLMMBMoveToDeclarationsAdapter {
  NUQ_DECLARE_CLASS;
};
NUQ_DEFINE_EXTENSION(PLMEPrdMoveToDeclarationsOnPrdInst, ClassKind::Stateless, NUQLateType::kInstance);
NUQ_BIND_BOA(PLMIMoveToDeclarations, PLMEPrdMoveToDeclarationsOnPrdInst);
