// The one-step adaptors through which other applications ask about a product.

#include "NUQEntityAnswers.h"
#include "NUQICCPObject.h"
#include "NUQICfgFilterableModelerExit.h"
#include "NUQILiteralsRoot.h"
#include "NUQIPLMComponentScale.h"
#include "NUQIPrdObject.h"
#include "NUQOccurrence.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMCommonPrivateEventServices.h"

using NUQEntityAnswers::ReferenceOf;

// The scale is stored on the reference. An occurrence is not an entity itself, so its reference is
// taken first; anything else goes straight to `ReferenceOf`. S_FALSE comes with an empty text and
// still passes `SUCCEEDED`, so a caller that needs a value must compare with S_OK.
HRESULT NUQPLMComponentScaleAdapter::GetScale(NUQUnicodeString& scale) const {
  const NUQOccurrence* occurrence = NUQOccurrence::From(this);
  const NUQEntity* reference = occurrence ? ReferenceOf(occurrence->Reference()) : ReferenceOf(this);
  if (!reference) return E_FAIL;
  scale = reference->Text(NUQAttr::kScale);
  return scale.IsEmpty() ? S_FALSE : S_OK;
}

NUQBaseUnknown_var NUQPhyLiteralsRootAdapt::GetRoot() const { return ReferenceOf(this); }

const IID& NUQPhyLiteralsRootAdapt::InterfaceToSelect() const { return NUQIPrdObject::ClassId(); }

// Changes nothing itself: it logs a change of attributes for this object on the product event
// channel.
HRESULT NUQMBCfgFilterableModelerExitAdapter::AfterEffectivityModification() {
  if (IsNull()) return E_FAIL;
  return NUQPLMCommonPrivateEventServices(kProductEventChannel)
      .LogPLMEvent(this, NUQPLMModelerEventActionType::ModifyAttributes);
}

// An entity without a father is its own container.
HRESULT NUQPhyCCPObjectAdapt::GetCCPContainer(NUQBaseUnknown*& container) const {
  const NUQEntity& entity = NUQEntity::Of(this);
  return NUQEntityAnswers::HandOut(entity.Father() ? entity.Father() : &entity, container, CLSID_NUQBaseUnknown);
}
