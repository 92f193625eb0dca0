#pragma once

#include "NUQIType.h"
#include "NUQPLMTypeH.h"
#include "VarnholtExport.h"

/// Adds, finds and removes the PLM extensions of a product-structure object by the name of their type.
///
/// A null object and an empty list give E_INVALIDARG. The bulk forms work in order and stop at the first failure;
/// what was done before it stays.
class VARNHOLT_EXPORT NUQPrdExtensionServices {
 public:
  /// Gives the extension, which is made when it is absent. E_FAIL for what is no product-structure object.
  static HRESULT AddExtension(const NUQOmxSR<NUQBaseUnknown>& object, std::string_view typeName,
                              NUQOmxSR<NUQBaseUnknown>& extension);
  static HRESULT AddExtension(const NUQOmxSR<NUQBaseUnknown>& object, std::string_view typeName);
  static HRESULT GetOrCreate(const NUQOmxSR<NUQBaseUnknown>& object, std::string_view typeName,
                             NUQOmxSR<NUQBaseUnknown>& extension);

  /// E_INVALIDARG for what is no product-structure object, and at a null type.
  static HRESULT AddExtension_BULK(const NUQOmxSR<NUQBaseUnknown>& object, const NUQListValNUQIType_var& types);
  static HRESULT AddExtension_BULK(const NUQOmxSR<NUQBaseUnknown>& object,
                                   const std::vector<NUQUnicodeString>& typeNames);

  /// S_OK with a null extension when the object does not carry it. E_INVALIDARG for an object that cannot carry any.
  static HRESULT TryGetExtension(const NUQOmxSR<NUQBaseUnknown>& object, const NUQPLMTypeH& type,
                                 NUQOmxSR<NUQBaseUnknown>& extension);
  /// Whether the object itself carries a graphic property.
  static HRESULT HasAnyPGPExt(const NUQOmxSR<NUQBaseUnknown>& object, bool& hasAny);

  /// An extension that is absent is no failure.
  static HRESULT RemoveExtension(const NUQOmxSR<NUQBaseUnknown>& object, std::string_view typeName);
  static HRESULT RemoveExtension_BULK(const NUQOmxSR<NUQBaseUnknown>& object,
                                      const std::vector<NUQUnicodeString>& typeNames);
};
