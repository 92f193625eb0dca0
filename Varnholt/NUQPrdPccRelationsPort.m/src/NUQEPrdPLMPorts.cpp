/*
 * Gives a reference its collection of ports. Counting, finding and removing are forwarded to
 * PLMIPublications, while the two creation methods validate the type and meet in
 * CreatePortInternal, which has the internal factory make the publication, points it if asked, and
 * only then hands it out. The factory in turn calls FindPort on the reference to refuse an
 * identifier that is taken.
 */
#include "NUQHyxPLMCoreServices.h"
#include "NUQIPLMPorts.h"
#include "NUQIPublicationInternalFactory.h"
#include "NUQITypeDictionary.h"
#include "NUQLateTypeNames.h"
#include "NUQPLMTypeNames.h"
#include "NUQPrdPortIteratorImpl.h"
#include "NUQRegistration.h"
#include "NUQUndoOnFailure.h"
#include "PLMIPublications.h"

namespace {

// New ports must have this type or one derived from it.
NUQIType_var PortType() { return NUQGlobalFunctions::GetTypeDictionary()->FindType(NUQTypeName::kPort); }

}  // namespace

/// The ports of a product or representation reference.
class NUQEPrdPLMPorts final : public NUQIPLMPorts {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CountPorts(int& count) const override { return Forward(&PLMIPublications::Count, count); }

  HRESULT FindPort(std::string_view identifier, NUQIPLMPort_var& port) const override {
    PLMIPublication_var publication;
    const HRESULT result = Forward(&PLMIPublications::GetByName, identifier, publication);
    // Assigned whatever the result, so an earlier port in the handle does not survive a search
    // that finds nothing.
    port = publication;
    return result;
  }

  HRESULT GetPortIterator(NUQIPrdIterator*& iterator) const override {
    // An iterator already held by the pointer would be overwritten without a release.
    if (iterator) return E_INVALIDARG;
    // Detach passes the reference to the caller, who has to release it.
    iterator = NUQMake<NUQPrdPortIteratorImpl>(this).Detach();
    return S_OK;
  }

  HRESULT RemovePort(const NUQBaseUnknown* port) override { return Forward(&PLMIPublications::Remove, port); }
  HRESULT RemovePortByName(std::string_view identifier) override {
    return Forward(&PLMIPublications::RemoveByName, identifier);
  }
  HRESULT RemoveAllPorts() override { return Forward(&PLMIPublications::RemoveAll); }

  HRESULT CreatePort(const NUQIType_var& type, std::string_view identifier, const NUQIAdpEnvironment* environment,
                     const NUQILinkableObject_var& pointed, NUQIPLMPort_var& port,
                     const NUQBRExtraParameters* extraParameters) override {
    const NUQIType_var portType = PortType();
    // A null type is allowed and stands for the plain port type. A type that does not derive from
    // it is refused, and so is a `port` that already holds something.
    if (port || (type && !type->IsaKindOf(portType))) return E_INVALIDARG;
    return NUQReportFailureOf([&] {
      return CreatePortInternal(type ? type : portType, nullptr, identifier, environment, pointed, port,
                                extraParameters);
    });
  }

  HRESULT CreatePortFromTypeProxy(const NUQIInstance_var& proxy, std::string_view identifier,
                                  const NUQIAdpEnvironment* environment, const NUQILinkableObject_var& pointed,
                                  NUQIPLMPort_var& port) override {
    if (!proxy || port) return E_INVALIDARG;
    return NUQReportFailureOf([&] {
      NUQIType_var type;
      // An unknown type leaves the handle null, which the next line tests.
      std::ignore = NUQHyxPLMCoreServices::RetrieveTypeFromProxy(proxy, type);
      // Checked before the factory is called, so a proxy of some other type creates nothing.
      if (!type || !type->IsaKindOf(PortType())) return E_FAIL;
      return CreatePortInternal(type, proxy, identifier, environment, pointed, port, nullptr);
    });
  }

 private:
  // Runs a PLMIPublications method given as a member pointer, so that its callers share the test
  // for missing publications. The arguments are taken by reference, which lets `count` and
  // `publication` carry the answers back.
  template <class Operation, class... Arguments>
  HRESULT Forward(Operation operation, Arguments&... arguments) const {
    const PLMIPublications_var publications = this;
    return publications ? (*publications.*operation)(arguments...) : E_INVALIDARG;
  }

  HRESULT CreatePortInternal(const NUQIType_var& type, const NUQIInstance_var& proxy, std::string_view identifier,
                             const NUQIAdpEnvironment* environment, const NUQILinkableObject_var& pointed,
                             NUQIPLMPort_var& port, const NUQBRExtraParameters* extraParameters) {
    const NUQIPublicationInternalFactory_var factory = this;
    if (!factory) return E_FAIL;
    NUQBaseUnknown_var publication;
    NUQ_RETURN_IF_FAILED(
        factory->CreatePublication(type, proxy, identifier, environment, publication.Out(), extraParameters));

    const NUQIPLMPort_var created = publication;
    // Pointing is optional: with a null `pointed` the new port is handed out without a target.
    if (pointed) {
      // The removal is the undo step for a port that refuses its target, so that no half-made port
      // stays in the reference. Its own result is dropped.
      NUQ_RETURN_IF_FAILED(NUQUndoOnFailure([&] { return created->SetPointedObject(pointed); },
                                            [&] { std::ignore = RemovePort(created.Get()); }));
    }
    // Set last, so the caller's handle stays null after each failure above.
    port = created;
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQEPrdPLMPorts, ClassKind::Stateless, NUQLateType::kReference, NUQLateType::kRepReference);
NUQ_BIND_BOA(NUQIPLMPorts, NUQEPrdPLMPorts);
