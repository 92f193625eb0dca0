#pragma once

#include "NUQIPLOInfo.h"
#include "NUQIPrdRepInstance.h"
#include "NUQMathTransformation.h"

/// Reads a product linkable object, snapshot or description, as it is written; `NUQIPLOUnfold` follows its ports.
class NUQIPrdLinkableObjectMediator : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPrdLinkableObjectMediator);

 public:
  /// Replaces the contents of the list. For an empty path a snapshot answers E_FAIL.
  virtual HRESULT GetPathOfFirstInstances(NUQListValNUQIPrdObject_var& path) const = 0;
  /// The target. A snapshot without one gives the occurrence of its path, a description nothing.
  virtual HRESULT GetRefObj(NUQILinkableObject_var& object) = 0;
  /// That of a snapshot follows from its target: TOC for a knowledge parameter, else TIC.
  virtual HRESULT GetUpdateContract(NUQIPLOInfoFactory::UpdateContract& contract) = 0;
  /// The position of the end of the path in the root.
  virtual HRESULT GetTransformation(NUQMathTransformation& position) = 0;
  /// The occurrence, for a snapshot of a path alone; everything else fails.
  virtual HRESULT Evaluate(NUQBaseUnknown_var& result) = 0;
  /// Made on demand, with its root if need be.
  virtual HRESULT GetOccurrence(NUQIPrdObject_var& occurrence) = 0;
  virtual HRESULT GetRoot(NUQIPrdObject_var& root) const = 0;
  /// Without one a snapshot answers E_FAIL.
  virtual HRESULT GetRepInstance(NUQIPrdRepInstance_var& repInstance) = 0;
  virtual HRESULT GetType(NUQPLOType& type) const = 0;
  /// Whether both are snapshots of the same place.
  virtual bool IsSamePLO(const NUQIPrdLinkableObjectMediator* other) const = 0;
};
using NUQIPrdLinkableObjectMediator_var = NUQHandle<NUQIPrdLinkableObjectMediator>;

template <class Implementation>
class TIENUQIPrdLinkableObjectMediator : public NUQTie<NUQIPrdLinkableObjectMediator, Implementation> {
 public:
  HRESULT GetPathOfFirstInstances(NUQListValNUQIPrdObject_var& path) const override {
    return this->Target().GetPathOfFirstInstances(path);
  }
  HRESULT GetRefObj(NUQILinkableObject_var& object) override { return this->Target().GetRefObj(object); }
  HRESULT GetUpdateContract(NUQIPLOInfoFactory::UpdateContract& contract) override {
    return this->Target().GetUpdateContract(contract);
  }
  HRESULT GetTransformation(NUQMathTransformation& position) override {
    return this->Target().GetTransformation(position);
  }
  HRESULT Evaluate(NUQBaseUnknown_var& result) override { return this->Target().Evaluate(result); }
  HRESULT GetOccurrence(NUQIPrdObject_var& occurrence) override { return this->Target().GetOccurrence(occurrence); }
  HRESULT GetRoot(NUQIPrdObject_var& root) const override { return this->Target().GetRoot(root); }
  HRESULT GetRepInstance(NUQIPrdRepInstance_var& repInstance) override {
    return this->Target().GetRepInstance(repInstance);
  }
  HRESULT GetType(NUQPLOType& type) const override { return this->Target().GetType(type); }
  bool IsSamePLO(const NUQIPrdLinkableObjectMediator* other) const override { return this->Target().IsSamePLO(other); }
};
