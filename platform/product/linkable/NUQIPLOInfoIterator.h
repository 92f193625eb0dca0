#pragma once

#include "NUQIPLOInfo.h"

/// Yields the publication shortcuts of a place as descriptions.
class NUQIPLOInfoIterator : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLOInfoIterator);

 public:
  /// Past the end it fails and leaves `description` as it is.
  virtual HRESULT NextPLOInfo(NUQIPLOInfo_var& description) = 0;
  /// Starts over, where the iterator can.
  virtual HRESULT Reset() = 0;
};

template <class Implementation>
class TIENUQIPLOInfoIterator : public NUQTie<NUQIPLOInfoIterator, Implementation> {
 public:
  HRESULT NextPLOInfo(NUQIPLOInfo_var& description) override { return this->Target().NextPLOInfo(description); }
  HRESULT Reset() override { return this->Target().Reset(); }
};
