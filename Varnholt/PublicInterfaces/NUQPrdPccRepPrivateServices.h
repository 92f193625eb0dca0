#pragma once

#include "NUQILinkableObject.h"
#include "NUQIPLMRepInstances.h"
#include "NUQIPrdObject.h"
#include "VarnholtExport.h"

/// Leads from an object inside a representation to that representation and to the instances that show it.
class VARNHOLT_EXPORT NUQPrdPccRepPrivateServices {
 public:
  /// `representation` must be null. E_FAIL when the object lies in none; E_UNEXPECTED when the application offers no
  /// linkable service.
  static HRESULT RetrieveRepRefOfLinkableObj(const NUQILinkableObject_var& linkable,
                                             NUQIPsiRepresentationReference_var& representation);
  /// Replaces the list's content by the instances, possibly none, through which the product (a reference or an
  /// instance) shows the object's representation. The list is untouched when that representation cannot be found.
  static HRESULT RetrieveRepInstances(const NUQIPrdObject_var& product, const NUQILinkableObject_var& linkable,
                                      NUQListValNUQBaseUnknown_var& instances);

 private:
  /// The first such instance; E_FAIL when there is none.
  static HRESULT RetrievePLMRepInstance(const NUQIPLMRepInstances_var& instances,
                                        const NUQILinkableObject_var& linkable, NUQIPrdRepInstance_var& instance);
};
