#pragma once

#include "NUQFormat.h"
#include "NUQHandle.h"
#include "NUQIPLMClientCorePath.h"

using NUQListPtrIUnknown = NUQListPtr<IUnknown>;

/// An object onto which copy records can be pasted.
class NUQIPLMClientCorePaste : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCorePaste);

 public:
  /// Appends what such a paste would be aimed at.
  virtual HRESULT GetImpactedObjects(const NUQListValNUQBaseUnknown_var& objects, const NUQFormat* format,
                                     NUQListPtrIUnknown& impacted) const = 0;

  /// Pastes the records among `objects`, atom by atom, and appends each new object to `pasted`, which must be empty.
  /// With `path`, this object in its context, a copied instance keeps the absolute position and the graphic properties
  /// that it shows where it was copied; without, its own. A path that does not lead, instance under reference, from
  /// its first element down to this object gives E_INVALIDARG before anything is pasted; so does an empty one.
  ///
  /// A refusal by a rule is thrown as a `NUQError`. The first failure ends the paste, and nothing is rolled back.
  virtual HRESULT Paste(const NUQListValNUQBaseUnknown_var& objects, const NUQFormat* format,
                        NUQListValNUQBaseUnknown_var& pasted, const NUQIPLMClientCorePath* path) = 0;
  /// The same without a path.
  virtual HRESULT Paste(const NUQListValNUQBaseUnknown_var& objects, const NUQFormat* format,
                        NUQListValNUQBaseUnknown_var& pasted) = 0;
};

using NUQIPLMClientCorePaste_var = NUQHandle<NUQIPLMClientCorePaste>;
