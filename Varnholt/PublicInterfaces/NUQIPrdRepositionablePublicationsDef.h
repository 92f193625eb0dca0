#pragma once

#include "NUQHandle.h"
#include "VarnholtExport.h"

extern VARNHOLT_EXPORT const IID IID_NUQIPrdRepositionablePublicationsDef;

/// The publications of a product reference that can be repositioned. Another module implements it.
class VARNHOLT_EXPORT NUQIPrdRepositionablePublicationsDef : public NUQBaseUnknown {
  NUQ_DECLARE_MODULE_INTERFACE(NUQIPrdRepositionablePublicationsDef);

 public:
  /// Lists, each as an `NUQIPrdRepositionablePrivateDef`, those that apply under `context`, an instance of the
  /// reference.
  virtual HRESULT ListRepositionablePublications(const NUQBaseUnknown_var& context,
                                                 NUQListValNUQBaseUnknown_var& definitions) = 0;
  /// A port of the reference points at something else, or is about to be synchronised. Ports pass 0 as `reason`.
  virtual HRESULT NotifyPublicationChanged(const NUQBaseUnknown_var& publication, int reason) = 0;
  /// S_OK or S_FALSE.
  virtual HRESULT IsRepositionablePublication(const NUQBaseUnknown_var& publication) = 0;
};

using NUQIPrdRepositionablePublicationsDef_var = NUQHandle<NUQIPrdRepositionablePublicationsDef>;
