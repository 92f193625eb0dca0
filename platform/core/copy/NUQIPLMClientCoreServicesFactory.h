#pragma once

#include "NUQFormat.h"
#include "NUQIPLMClientCoreCCPAtom.h"
#include "NUQIPLMClientCoreReference.h"

/// The services of the client core for cut, copy and paste.
class NUQIPLMClientCoreServicesFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreServicesFactory);

 public:
  /// Makes, under `father`, an instance with the type, reference, attributes, extensions and relations that the copied
  /// one had. It has no name yet; no rule runs and no event is sent. E_INVALIDARG for null; E_FAIL when the atom is not
  /// that of an instance, or its reference is gone or accepts no further instance.
  virtual HRESULT PasteCCPAtom(NUQIPLMClientCoreReference* father, const NUQIPLMClientCoreCCPAtom* atom,
                               NUQEntitySR& instance) const = 0;

  /// What the entity is copied out of: the entity that aggregates it or, without one, itself. E_INVALIDARG for what is
  /// no loaded entity; E_FAIL unless `PLMCompFormatId` is among the formats.
  virtual HRESULT GetContainerForFormats(const NUQIPLMClientCoreSpecializedEntity* entity,
                                         const NUQListValNUQString& formats, NUQBaseUnknown_var& container) const = 0;
};

using NUQIPLMClientCoreServicesFactory_var = NUQHandle<NUQIPLMClientCoreServicesFactory>;

/// Null between sessions.
NUQIPLMClientCoreServicesFactory_var NUQPCCGetServicesFactory();
