#include "NUQBasicNameServer.h"
#include "NUQDiagnostics.h"
#include "NUQICollectionAlias.h"
#include "NUQIPLMProducts.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdInstanceNameManagerServices.h"
#include "NUQPrdModelerKey.h"
#include "NUQPrdTestEnvironment.h"
#include "NUQRegistration.h"

/// Keeps the name server of a product reference.
class NUQECollectionAliasOnProd final : public NUQICollectionAlias {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT GetNameServer(NUQIPrdNameServer*& server) override {
    // The server is the interface itself, so it is handed out without a query.
    server = &Server();
    server->AddRef();
    return S_OK;
  }

  HRESULT AddAlias(NUQIPLMIdentifierSet* instance) override {
    return Tell(instance, &NUQIPrdNameServer::Insert, &NUQPLMInstanceNameManagerServices::AddPLMInstance);
  }

  HRESULT RemoveAlias(NUQIPLMIdentifierSet* instance) override {
    return Tell(instance, &NUQIPrdNameServer::Remove, &NUQPLMInstanceNameManagerServices::RemovePLMInstance);
  }

  HRESULT ChangeComponentState(NUQComponentState state) override {
    if (state == NUQComponentState::Destroyed) {
      server_ = nullptr;
      manager_ = nullptr;
    }
    return NUQICollectionAlias::ChangeComponentState(state);
  }

 private:
  using ServerOperation = HRESULT (NUQIPrdNameServer::*)(const NUQUnicodeString&, NUQIPLMIdentifierSet*);
  using ManagerOperation = HRESULT (NUQPLMInstanceNameManagerServices::*)(NUQBaseUnknown*) const;

  HRESULT Tell(NUQIPLMIdentifierSet* instance, ServerOperation tellServer, ManagerOperation tellManager);
  NUQIPrdNameServer& Server();
  NUQListPtrNUQIPLMIdentifierSet ListChildren() const;

  NUQOmxSR<NUQBasicNameServer> server_;
  NUQOmxSR<NUQPrdInstanceNameManagerServices> manager_ =
      NUQMake<NUQPrdInstanceNameManagerServices>(this, kPrdModelerKey);
};

HRESULT NUQECollectionAliasOnProd::Tell(NUQIPLMIdentifierSet* instance, ServerOperation tellServer,
                                        ManagerOperation tellManager) {
  if (!instance) return E_INVALIDARG;

  NUQIPrdNameServer& server = Server();
  NUQUnicodeString name;
  const HRESULT result = SUCCEEDED(instance->GetIdentifierSet(name)) ? (server.*tellServer)(name, instance) : E_FAIL;
  return manager_ && !NUQPrdIsTestEnvironment() ? (*manager_.*tellManager)(instance) : result;
}

NUQIPrdNameServer& NUQECollectionAliasOnProd::Server() {
  if (!server_) {
    server_ = NUQMake<NUQBasicNameServer>();
    // Children may share a name; that is no reason to refuse the next one.
    std::ignore = server_->Initialize(ListChildren());
  }
  return *server_;
}

NUQListPtrNUQIPLMIdentifierSet NUQECollectionAliasOnProd::ListChildren() const {
  NUQListPtrNUQIPLMIdentifierSet children;
  const NUQIPLMProducts_var products = this;
  NUQIPrdIterator_var iterator;
  if (!products || FAILED(products->Iterator(iterator.Out(), NUQIPLMIdentifierSet::ClassId()))) return children;

  for (NUQBaseUnknown_var child; SUCCEEDED(iterator->Next(child.Out()));) {
    if (!child) {
      NUQSysLogAbend("Bad iterator result");
      break;
    }
    if (const NUQIPLMIdentifierSet_var identified = child) children.Append(identified);
  }
  return children;
}

NUQ_DEFINE_EXTENSION(NUQECollectionAliasOnProd, ClassKind::Stateful, NUQLateType::kReference);
NUQ_BIND_BOA(NUQICollectionAlias, NUQECollectionAliasOnProd);
