#pragma once

#include "NUQHandle.h"
#include "NUQVisPropertiesValues.h"

/// The two sets of graphical modifications of a tree. A transient property covers a kept one.
enum class NUQGraphicalDataSet { Transient = 1, Kept = 2 };

/// The graphical modifications made under a root occurrence, which answers it. They last as long as the tree, apart
/// from the stored graphic properties. Once the tree has gone, every operation fails.
class NUQIGraphicalDataFactory : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIGraphicalDataFactory);

 public:
  /// Makes the set hold all the modifications that are in effect.
  virtual HRESULT Keep(NUQGraphicalDataSet set) = 0;

  /// Adds the defined properties to the transient set. E_INVALIDARG for what is no occurrence of this tree.
  virtual HRESULT Modify(const NUQBaseUnknown* occurrence, const NUQVisPropertiesValues& properties) = 0;

  /// Empties the set.
  virtual HRESULT Reset(NUQGraphicalDataSet set) = 0;

  /// The modifications that are in effect on the occurrence. E_INVALIDARG for what is no occurrence of this tree.
  virtual HRESULT GetModifications(const NUQBaseUnknown* occurrence, NUQVisPropertiesValues& properties) const = 0;
};

using NUQIGraphicalDataFactory_var = NUQHandle<NUQIGraphicalDataFactory>;
