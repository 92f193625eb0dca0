#pragma once

#include "NUQIPLMNavInstance.h"
#include "NUQIPLMNavReference.h"
#include "NUQIPrdOldPGPManager.h"
#include "NUQIPrdRepInstance.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPrdOldPGPManagerFactory;

/// The component under which the application offers the interface. No graphic target works without it.
inline constexpr std::string_view kOldPGPManagerFactoryName = "NUQPrdOldPGPManagerFactory";

/// Makes the legacy managers of holders. Each is handed out with one reference.
class VARNHOLT_EXPORT NUQIPrdOldPGPManagerFactory : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPrdOldPGPManagerFactory);

 public:
  virtual HRESULT CreateForRepInstance(NUQIPrdOldPGPManager*& manager, NUQIPrdRepInstance* holder) = 0;
  virtual HRESULT CreateForReference(NUQIPrdOldPGPManager*& manager, NUQIPLMNavReference* holder) = 0;
  virtual HRESULT CreateForInstance(NUQIPrdOldPGPManager*& manager, NUQIPLMNavInstance* holder) = 0;
  /// The instances of an occurrence, perhaps followed by a representation instance.
  virtual HRESULT CreateForPath(NUQIPrdOldPGPManager*& manager, const NUQListValNUQBaseUnknown_var& holder) = 0;
};

using NUQIPrdOldPGPManagerFactory_var = NUQHandle<NUQIPrdOldPGPManagerFactory>;
