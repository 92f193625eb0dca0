#pragma once

#include "NUQILinkableObject.h"

/// Something inside a representation reference that a link can point at: a face, a sketch, a parameter. It answers
/// `IsNull` once the representation has been deleted or unloaded.
class NUQOmbFeature : public NUQILinkableObject {
  NUQ_DECLARE_CLASS;

 public:
  struct Definition {
    NUQUnicodeString alias;
    /// False for a feature of a secondary stream.
    bool isInMainSD = true;
    /// Whether it can be shown and picked: it then answers `NUQIPathAccess`.
    bool hasPath = true;
  };

  /// Null unless `representation` is a loaded representation reference.
  static NUQOmxSR<NUQOmbFeature> Create(const NUQBaseUnknown* representation, Definition definition);

  const Definition& GetDefinition() const { return definition_; }

 protected:
  explicit NUQOmbFeature(Definition definition) : definition_(std::move(definition)) {}

 private:
  friend class NUQOmbRepContent;

  Definition definition_;
};
