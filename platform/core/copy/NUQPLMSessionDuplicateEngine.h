#pragma once

#include <memory>
#include <string_view>

#include "NUQIPLMClientCoreEntity.h"
#include "NUQPLMBag.h"
#include "NUQPLMID.h"

/// Duplicates a group of entities within the session. It runs no rule and sends no event.
///
/// A duplicate is unsaved, and has the attributes, extensions and content of its original; of what that aggregates,
/// only what is added too. Where its father, its reference or the source of a relation that leads to it was added
/// before it, their duplicate takes their place. A duplicated reference belongs to nobody unless its owner is
/// duplicated or substituted.
class NUQPLMSessionDuplicateEngine {
 public:
  virtual ~NUQPLMSessionDuplicateEngine() = default;

  /// The bag receives the duplicates; it must outlive the run.
  virtual void SetBag(NUQPLMBag& bag) = 0;
  /// What the names of duplicated references begin with. A name is cut where it would become too long.
  virtual void SetPrefix(std::string_view prefix) = 0;
  /// Whether a duplicated instance is named after its reference, with a number that is free under its father.
  virtual void SetInstanceRenaming(bool rename) = 0;

  /// `duplicate` becomes the identifier that the duplicate will have. E_INVALIDARG for what is no loaded entity.
  virtual HRESULT Add(const NUQIPLMClientCoreSpecializedEntity* original, NUQPLMID& duplicate) = 0;
  /// The duplicates of the children of `father` go under `substitute`. The same code.
  virtual HRESULT SubstituteFather(const NUQBaseUnknown* father, const NUQBaseUnknown* substitute) = 0;

  /// Duplicates all that has been added since the last run or, with E_FAIL, nothing.
  virtual HRESULT Run() = 0;
};

/// Makes duplicate engines.
struct NUQPLMSessionDuplicateEngineToolbox {
  /// A new engine; null between sessions.
  static std::unique_ptr<NUQPLMSessionDuplicateEngine> GetSessionDuplicateEngine();
};
