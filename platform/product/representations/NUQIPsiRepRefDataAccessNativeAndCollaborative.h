#pragma once

#include <memory>

#include "NUQ3DPhysicalRepRefStatus.h"

/// The status of a representation reference's streams. The conversion option is handed to the converters.
class NUQIPsiRepRefDataAccessNativeAndCollaborative : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiRepRefDataAccessNativeAndCollaborative);

 public:
  /// Of the main stream; `status` must be null. E_FAIL without that stream, without access, or in an unknown mode.
  virtual HRESULT GetNativeRepRefStatus(bool conversionOption,
                                        std::unique_ptr<NUQ3DPhysicalRepRefStatus>& status) const = 0;
  /// Appends one for each stream that is loaded for collaborative work; S_FALSE when the representation takes no part
  /// in any. A stream that fails ends its tuple and gives E_FAIL; the other tuples are still listed.
  virtual HRESULT GetCollaborativeRepRefStatus(bool conversionOption,
                                               NUQListValNUQ3DPhysicalRepRefStatus& statuses) const = 0;
};

using NUQIPsiRepRefDataAccessNativeAndCollaborative_var = NUQHandle<NUQIPsiRepRefDataAccessNativeAndCollaborative>;
