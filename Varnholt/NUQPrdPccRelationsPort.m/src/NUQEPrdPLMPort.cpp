/*
 * Implements the port interface on top of PLMIPublication: each method queries that interface from
 * `this` and forwards the call, or answers E_INVALIDARG when there is none. Two methods do more.
 * SetPointedObject also notifies the owner, and GetPointedObjectAsPLO converts the publication's
 * relation descriptor into a fresh description.
 */
#include "NUQIPLOInfo.h"
#include "NUQIPrdLinkableObjectFactory.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdPortServices.h"
#include "NUQRegistration.h"
#include "PLMIPublication.h"

/// A port, as its publication describes it.
class NUQEPrdPLMPort final : public NUQIPLMPort {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetName(NUQUnicodeString& name) const override {
    const PLMIPublication_var publication = this;
    return publication ? publication->GetName(name) : E_INVALIDARG;
  }

  HRESULT SetPointedObject(const NUQILinkableObject_var& object) override {
    const PLMIPublication_var publication = this;
    if (!publication) return E_INVALIDARG;
    // Kept until the owner has been notified, because the caller must get the publication's own
    // answer.
    const HRESULT result = publication->SetPointed(object);
    // The owner hears of a refused object too.
    NUQPrdPortServices::NotifyOwner(*this);
    return result;
  }

  HRESULT GetPointedObject(NUQILinkableObject_var& object) const override {
    const PLMIPublication_var publication = this;
    return publication ? publication->GetPointed(object) : E_INVALIDARG;
  }

  HRESULT GetOwnerReference(NUQBaseUnknown_var& owner) const override {
    const PLMIPublication_var publication = this;
    return publication ? publication->GetOwner(owner) : E_INVALIDARG;
  }

  HRESULT GetStatus(int& status, int mask) const override {
    const PLMIPublication_var publication = this;
    return publication ? publication->GetStatus(status, mask) : E_INVALIDARG;
  }

  HRESULT GetPointedObjectAsPLO(NUQIPLOInfo_var& description) const override {
    const PLMIPublication_var publication = this;
    // The caller must pass a null handle: a description that already exists is refused, not
    // overwritten.
    if (!publication || description) return E_INVALIDARG;
    if (const auto factory = NUQIPrdLinkableObjectFactory_var::Adopt(NUQGetPLOFactory())) {
      // A creation that fails leaves the description null, which the next lines test.
      std::ignore = factory->CreateEmptyPLOInfo(description);
    }
    // Reached with a null description both when there is no factory and when the creation failed.
    if (!description) return E_FAIL;

    PLMIOmbVirtualObjectDescriptor_var descriptor;
    const HRESULT result = publication->GetRelationInfo(descriptor);
    // From here on the caller already holds the new description. If the query fails, or succeeds
    // without a descriptor, its result goes back with a description that is still empty, so a
    // non-null handle alone does not prove that the parts were filled in.
    if (FAILED(result) || !descriptor) return result;
    const NUQOmbDesignation& place = descriptor->GetDesignation();
    // A fresh description takes any part.
    std::ignore = description->SetPathOfFirstInstances({place.components.begin(), place.components.end()});
    std::ignore = description->SetRepInstance(place.repInstance);
    std::ignore = description->SetTargetObject(place.target);
    return result;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMPort, ClassKind::Stateless, NUQLateType::kPort);
NUQ_BIND_BOA(NUQIPLMPort, NUQEPrdPLMPort);
