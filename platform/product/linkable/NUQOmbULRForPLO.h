#pragma once

#include "NUQILinkableObject.h"

/// An unfold record: how a link comes to its target. It names the target itself, or has a function that finds it.
class NUQOmbULRForPLO final : public NUQILinkableObject {
 public:
  /// The record that names `target`.
  explicit NUQOmbULRForPLO(const NUQBaseUnknown* target) : object_(target) {}
  /// The record whose function asks `object` for its successor; null unless it answers `NUQIOmbDelegateMigration`.
  static NUQOmxSR<NUQOmbULRForPLO> CreateULRWithFunctionCall(const NUQBaseUnknown* object);
  /// What such a record results in when that is a linkable object, else `object` itself.
  static NUQBaseUnknown_var Migrated(const NUQBaseUnknown_var& object);

  bool HasFunction() const { return hasFunction_; }
  /// Null for a record with a function.
  NUQBaseUnknown_var GetStaticTarget() const { return hasFunction_ ? nullptr : object_; }
  /// E_FAIL, with `target` null, when it is deleted or the function finds none.
  HRESULT GetResultTarget(NUQBaseUnknown_var& target) const;
  /// The same, but ports are followed to the last published object: a target, else a representation instance, else the
  /// last instance of a path.
  HRESULT GetUnfoldResultTarget(NUQBaseUnknown_var& target) const;
  /// Appends "Static" or "Function".
  void Dump(NUQUnicodeString& text) const { text += hasFunction_ ? "Function" : "Static"; }

 private:
  NUQBaseUnknown_var object_;
  bool hasFunction_ = false;
};
