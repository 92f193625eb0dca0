#pragma once

#include "NUQBRExtraParameters.h"
#include "NUQIAdpEnvironment.h"
#include "NUQIInstance.h"
#include "NUQIPLMPort.h"
#include "NUQIPrdIterator.h"

/// The ports of a product or representation reference, which go with it.
class NUQIPLMPorts : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMPorts);

 public:
  /// These two take constant time. E_FAIL, with null, when no port has the identifier.
  virtual HRESULT CountPorts(int& count) const = 0;
  virtual HRESULT FindPort(std::string_view identifier, NUQIPLMPort_var& port) const = 0;
  /// Over the ports that exist now, in creation order; it ends with E_FAIL. `iterator` must be null on entry and
  /// receives one reference.
  virtual HRESULT GetPortIterator(NUQIPrdIterator*& iterator) const = 0;

  /// Each removal is announced. E_INVALIDARG for anything but a port of this owner, E_FAIL for an unknown identifier.
  virtual HRESULT RemovePort(const NUQBaseUnknown* port) = 0;
  virtual HRESULT RemovePortByName(std::string_view identifier) = 0;
  virtual HRESULT RemoveAllPorts() = 0;

  /// Creates and announces a port, of the type "WEQPort" unless a subtype is given. `port` must be empty; `pointed`
  /// may be null. An empty identifier or a type that is no port's gives E_INVALIDARG, an identifier in use
  /// "ProductERR_2302". When `pointed` is refused (see `PLMIPublication::SetPointed`) the port is removed again.
  virtual HRESULT CreatePort(const NUQIType_var& type, std::string_view identifier,
                             const NUQIAdpEnvironment* environment, const NUQILinkableObject_var& pointed,
                             NUQIPLMPort_var& port, const NUQBRExtraParameters* extraParameters = nullptr) = 0;
  /// The same with the type and the values of a proxy, except its "V_FunctionalName". E_FAIL for a type that is no
  /// port's.
  virtual HRESULT CreatePortFromTypeProxy(const NUQIInstance_var& proxy, std::string_view identifier,
                                          const NUQIAdpEnvironment* environment, const NUQILinkableObject_var& pointed,
                                          NUQIPLMPort_var& port) = 0;
};

using NUQIPLMPorts_var = NUQHandle<NUQIPLMPorts>;
