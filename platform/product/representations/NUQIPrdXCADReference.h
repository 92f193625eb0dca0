#pragma once

#include "NUQIPrdObject.h"
#include "XCADMappingTable.h"

/// A product reference that may come from an external CAD system (XCAD). An XCAD assembly has a representation whose
/// mapping table leads from that system's identifiers to the product structure. What is not found gives E_FAIL.
class NUQIPrdXCADReference : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdXCADReference);

 public:
  virtual HRESULT GetMappingTable(XCADMappingTable& table) const = 0;

  /// The first representation of the type "XCADAssemblyRepReference"; of a 3D part, its mandatory 3D shape.
  virtual HRESULT GetXCADAssemblyRepReference(NUQBaseUnknown_var& representation) const = 0;

  /// An instance is looked for among the direct children. A reference is looked for at any depth, but not inside an
  /// XCAD reference without assembly representation; each reference is visited once. An id that the table gives for
  /// both kinds is refused. `object` must be null (else E_INVALIDARG).
  virtual HRESULT GetObjectFromXCADId(const NUQUnicodeString& id, NUQIPrdObject_var& object,
                                      XCADMappingObject& mapping) const = 0;

  virtual bool IsXCADReferenceWithoutAssemblyRep() const = 0;

  /// Whether it carries the extension "XCADExtension".
  virtual bool IsXCADReference() const = 0;
};

using NUQIPrdXCADReference_var = NUQHandle<NUQIPrdXCADReference>;
