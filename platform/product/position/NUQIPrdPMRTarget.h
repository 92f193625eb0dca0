#pragma once

#include "NUQFLPValidTransfoMatrix.h"
#include "NUQTie.h"

/// The position of one occurrence, named by two or more instances. It replaces the last instance's own position in
/// the occurrence above it, wherever the whole path occurs.
class NUQIPrdPMRTarget : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdPMRTarget);

 public:
  /// Whether it has a position and is repositionable below its first instance. `position` is filled whenever one is
  /// stored, even if it no longer counts.
  virtual HRESULT IsRepositioned(NUQMathTransformation& position, bool& isRepositioned) const = 0;

  /// E_FAIL unless `CanBeRepositioned`, with "ProductERR_2323" when the legacy model covers the occurrence;
  /// E_INVALIDARG for a transformation that is not rigid.
  virtual HRESULT SetPosition(const NUQMathTransformation& position) = 0;
  virtual HRESULT SetPosition(const NUQFLPValidTransfoMatrix& position) = 0;
  /// E_FAIL while the first instance is frozen; S_OK too when there is no position.
  virtual HRESULT UnsetPosition() = 0;

  /// Whether the first instance is not frozen and the rest of the path is repositionable. The legacy model is not
  /// asked.
  virtual HRESULT CanBeRepositioned(bool& canBe) const = 0;
  /// The position of the longest repositioned end of the path, the whole included.
  virtual HRESULT TryGetLongestPMRRepositioned(NUQMathTransformation& position, bool& found) const = 0;
};

using NUQIPrdPMRTarget_var = NUQHandle<NUQIPrdPMRTarget>;

template <class Implementation>
class TIENUQIPrdPMRTarget : public NUQTie<NUQIPrdPMRTarget, Implementation> {
 public:
  HRESULT IsRepositioned(NUQMathTransformation& position, bool& isRepositioned) const override {
    return this->Target().IsRepositioned(position, isRepositioned);
  }
  HRESULT SetPosition(const NUQMathTransformation& position) override { return this->Target().SetPosition(position); }
  HRESULT SetPosition(const NUQFLPValidTransfoMatrix& position) override {
    return this->Target().SetPosition(position);
  }
  HRESULT UnsetPosition() override { return this->Target().UnsetPosition(); }
  HRESULT CanBeRepositioned(bool& canBe) const override { return this->Target().CanBeRepositioned(canBe); }
  HRESULT TryGetLongestPMRRepositioned(NUQMathTransformation& position, bool& found) const override {
    return this->Target().TryGetLongestPMRRepositioned(position, found);
  }
};
