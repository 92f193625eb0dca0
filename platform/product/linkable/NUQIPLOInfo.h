#pragma once

#include "NUQILinkableObject.h"
#include "NUQIPLOInfoFactory.h"
#include "NUQOmbObjectInContext.h"
#include "NUQPLOType.h"

/// The description of a product linkable object (PLO): a path of first instances from a root reference, a
/// representation instance under its last reference, and a target. The setters take anything, in any order.
class NUQIPLOInfo : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLOInfo);

 public:
  using UpdateContract = NUQIPLOInfoFactory::UpdateContract;

  /// A new snapshot of the described place, without contract or depth. A place that does not exist is refused with a
  /// catalogued error, and `plo` is then empty.
  virtual HRESULT GetPLO(NUQILinkableObject_var& plo) = 0;
  /// Takes the path, representation instance and target of a snapshot. E_FAIL for any other object.
  virtual HRESULT SetFromPLO(const NUQILinkableObject_var& plo) = 0;
  /// Refuses with the catalogued error of the first rule that the description breaks.
  virtual HRESULT CheckPLOInfo() = 0;

  virtual HRESULT SetPathOfFirstInstances(const NUQListValNUQIPrdObject_var& path) = 0;
  virtual HRESULT SetRepInstance(const NUQILinkableObject_var& repInstance) = 0;
  virtual HRESULT SetTargetObject(const NUQILinkableObject_var& target) = 0;
  virtual HRESULT SetUpdateContract(UpdateContract contract) = 0;
  /// Empties everything but the contract.
  virtual HRESULT Reset() = 0;

  /// The product or representation reference from which the place is reached; E_FAIL when there is none.
  virtual HRESULT GetRoot(NUQIPrdObject_var& root) const = 0;
  /// These answer S_OK for an absent part too.
  virtual HRESULT GetPathOfFirstInstances(NUQListValNUQIPrdObject_var& path) const = 0;
  virtual HRESULT GetTargetObject(NUQILinkableObject_var& target) const = 0;
  virtual HRESULT GetRepInstance(NUQILinkableObject_var& repInstance) const = 0;
  virtual HRESULT GetUpdateContract(UpdateContract& contract) const = 0;
  /// E_FAIL for an empty description.
  virtual HRESULT GetType(NUQPLOType& type) const = 0;
  /// `object` must be null on entry, and receives one reference.
  virtual HRESULT GetOmbObjectInContext(NUQOmbObjectInContext*& object) const = 0;
};
