#pragma once

#include "NUQHandle.h"
#include "NUQPsiPrdModelerKeyRegistration.h"
#include "NUQUnicodeString.h"

/// Does the work of `NUQIPLMInstanceNameManager` for one reference.
///
/// It keeps no names of its own: it asks the client core's index, which follows every rename and deletion. So any
/// number of these objects agree, and the three announcements need only check their instance.
class NUQPLMInstanceNameManagerServices : public NUQBaseUnknown {
 public:
  /// `owner` is an interface of the reference. It is not held, and must outlive this object.
  explicit NUQPLMInstanceNameManagerServices(NUQBaseUnknown* owner) : owner_(owner) {}

  HRESULT Initialize(NUQBaseUnknown* instance) const { return CheckChild(owner_, instance); }
  HRESULT AddPLMInstance(NUQBaseUnknown* instance) const { return CheckChild(owner_, instance); }
  HRESULT RemovePLMInstance(NUQBaseUnknown* instance) const { return CheckChild(owner_, instance); }

  HRESULT UpdatePLMInstanceName(NUQBaseUnknown* instance, const NUQUnicodeString& name) const;
  /// The reference's name is shortened when the number would not fit behind it. Constant time on average.
  HRESULT ComputeUniqueName(NUQBaseUnknown* reference, NUQUnicodeString& name) const {
    return ComputeUniqueName(owner_, reference, name);
  }
  HRESULT IsUniqueName(NUQBaseUnknown* object, const NUQUnicodeString& name, bool& isUnique) const;

  /// What the three announcements and `ComputeUniqueName` of the services of `owner` answer, for a caller that has
  /// the reference but not the services: they need nothing else of them.
  static HRESULT CheckChild(const NUQBaseUnknown* owner, const NUQBaseUnknown* instance);
  static HRESULT ComputeUniqueName(const NUQBaseUnknown* owner, NUQBaseUnknown* reference, NUQUnicodeString& name);
  /// The same name, as a view of the owner's index of names, valid until its next search, or of `storage`: what writes
  /// it at once need not copy it.
  static HRESULT FindUniqueName(const NUQBaseUnknown* owner, NUQBaseUnknown* reference, NUQUnicodeString& storage,
                                std::string_view& name);
  /// Names a new child of `owner` as a name manager of these services and the instance's own model attributes do
  /// together: `Initialize` of `instance`, `ComputeUniqueName` for `reference`, and the write of that name on the
  /// instance's entity through its type's name attribute, announced by a `ModifyAttributes` event on the product
  /// channel. One step, so that the name goes from the father's index to the entity without a copy or another search.
  /// E_FAIL when `instance` is no child of `owner`; otherwise the code of the search or of the write.
  static HRESULT NameNewChild(const NUQBaseUnknown* owner, NUQBaseUnknown* reference, NUQBaseUnknown* instance);

 protected:
  /// Appends the instances whose names must differ: by default the reference's product instances.
  virtual HRESULT GetPLMInstances(NUQListPtrNUQBaseUnknown& instances) const {
    return GetPLMInstances(instances, uDefaultKey);
  }
  HRESULT GetPLMInstances(NUQListPtrNUQBaseUnknown& instances, NUQModelerKey key) const;

 private:
  NUQBaseUnknown* owner_;
};
