#pragma once

#include "NUQHandle.h"
#include "NUQPLMID.h"
#include "NUQPLMTypeH.h"

/// What the next save has to do with an entity.
enum class NUQPLMLogStatus { Saved = 0, NeverSaved = 1, ToBeRemoved = 2 };

/// Masks of what an entity behaves as. A product instance has the bit 8 and a representation instance the bit 32.
enum class NUQCoreBehavior { Instance = 8, HiddenInstance = 16, InstanceLike = 24, RepInstance = 32 };

/// Designates an entity of the session without holding it.
class NUQComponentId {
 public:
  /// The null identifier.
  constexpr NUQComponentId() = default;
  /// Null for a deleted entity and for whatever is no entity.
  explicit NUQComponentId(const NUQBaseUnknown* object);
  /// Null when the session knows no such entity.
  explicit NUQComponentId(const NUQPLMID_Simple& id);
  /// E_FAIL where the constructor gives the null identifier.
  static HRESULT Get(const NUQBaseUnknown* object, NUQComponentId& id);

  bool IsNull() const { return physicalId_ == 0; }
  std::uint64_t GetPhysicalId() const { return physicalId_; }
  const NUQPLMType* GetType() const { return type_; }

  /// These answer S_OK for yes, S_FALSE for no and E_FAIL on the null identifier.
  HRESULT IsMatchingCoreBehavior(NUQCoreBehavior mask) const;
  HRESULT IsAKindOf(const NUQPLMTypeH& type) const;
  /// `owner` becomes the entity that aggregates this one.
  HRESULT HasPLMOwner(NUQComponentId& owner) const;

  HRESULT GetTodoStatus(NUQPLMLogStatus& status) const;
  /// E_FAIL when the entity is not loaded.
  HRESULT QueryObjectInSession(const IID& iid, NUQBaseUnknown*& object) const;

  bool operator==(const NUQComponentId&) const = default;

 private:
  std::uint64_t physicalId_ = 0;
  const NUQPLMType* type_ = nullptr;
};

inline constexpr NUQComponentId NUQComponentId_Null;
