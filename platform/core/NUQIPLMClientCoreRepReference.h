#pragma once

#include "NUQIPLMClientCoreEntity.h"

/// A value for an attribute that accepts only some.
struct NUQPLMClientCoreAuthorizedValue {
  NUQBaseUnknown_var object;
  std::string_view attribute;
  NUQUnicodeString value;
};

/// The update statuses of a representation, as the client core stores them.
namespace NUQPLMUpdateStatusName {

inline constexpr std::string_view kNotApplicable = "NotApplicable";
inline constexpr std::string_view kUpToDate = "UpdateToDate";
inline constexpr std::string_view kMustBeRebuilt = "MustBeRebuilt";

}  // namespace NUQPLMUpdateStatusName

/// A representation reference in the client core. All operations fail on a deleted one.
class NUQIPLMClientCoreRepReference : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPLMClientCoreRepReference);

 public:
  /// Appends, in creation order.
  virtual HRESULT ListInstances(NUQListPtrNUQIPLMClientCoreSpecializedEntity& instances) const = 0;

  /// S_OK when a second instance would be refused, else S_FALSE.
  virtual HRESULT IsOnceInstantiable() const = 0;
  /// E_FAIL when there are several instances already.
  virtual HRESULT SetOnceInstantiable() = 0;
  virtual HRESULT ClearOnceInstantiable() = 0;

  /// E_INVALIDARG for a nature other than "Definition" and "Specification".
  virtual HRESULT SetNature(const NUQPLMClientCoreAuthorizedValue& nature) = 0;
  virtual HRESULT SetUsage(const NUQUnicodeString& usage) = 0;

  /// "NotApplicable" until it is set.
  virtual HRESULT GetUpdateStatus(NUQUnicodeString& status) const = 0;
  virtual HRESULT SetUpdateStatus(const NUQUnicodeString& status) = 0;
};

using NUQIPLMClientCoreRepReference_var = NUQHandle<NUQIPLMClientCoreRepReference>;
