#pragma once

#include <cstddef>

#include "NUQIValue.h"

using NUQBinary = std::vector<std::byte>;

/// The attributes of an object by name, controlled ones included: single values (Sva) and multiple values (Mva).
///
/// An undeclared name, a value of another kind and a string that is too long give E_INVALIDARG; writing a deleted
/// object gives E_FAIL. An unset single value reads as false, zero or empty. Each successful write is announced by one
/// `ModifyAttributes` event on the product channel.
class NUQIPsiModelAttributes : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIPsiModelAttributes);

 public:
  /// A multi-value write replaces all values; a multi-value read appends to the caller's list.
  virtual HRESULT SetStringSva(std::string_view name, const NUQUnicodeString& value) = 0;
  virtual HRESULT SetStringMva(std::string_view name, const NUQListValNUQUnicodeString& values) = 0;
  virtual HRESULT GetStringSva(std::string_view name, NUQUnicodeString& value) const = 0;
  virtual HRESULT GetStringMva(std::string_view name, NUQListValNUQUnicodeString& values) const = 0;

  virtual HRESULT SetBooleanSva(std::string_view name, bool value) = 0;
  virtual HRESULT SetBooleanMva(std::string_view name, const NUQListValNUQBoolean& values) = 0;
  virtual HRESULT GetBooleanSva(std::string_view name, bool& value) const = 0;
  virtual HRESULT GetBooleanMva(std::string_view name, NUQListValNUQBoolean& values) const = 0;

  virtual HRESULT SetDoubleSva(std::string_view name, double value) = 0;
  virtual HRESULT SetDoubleMva(std::string_view name, const NUQRawColldouble& values) = 0;
  virtual HRESULT GetDoubleSva(std::string_view name, double& value) const = 0;
  virtual HRESULT GetDoubleMva(std::string_view name, NUQRawColldouble& values) const = 0;

  virtual HRESULT SetIntegerSva(std::string_view name, int value) = 0;
  virtual HRESULT SetIntegerMva(std::string_view name, const NUQRawCollint& values) = 0;
  virtual HRESULT GetIntegerSva(std::string_view name, int& value) const = 0;
  virtual HRESULT GetIntegerMva(std::string_view name, NUQRawCollint& values) const = 0;

  /// The schema knows no binary attributes: E_INVALIDARG.
  virtual HRESULT SetBinary(std::string_view name, NUQBinary value) = 0;
  virtual HRESULT GetBinary(std::string_view name, NUQBinary& value) const = 0;

  /// Multiple dates go one at a time: `position` counts from 1, and one past the last appends.
  virtual HRESULT SetDateSva(std::string_view name, const NUQTime& value) = 0;
  virtual HRESULT SetDateMva(std::string_view name, const NUQTime& value, int position) = 0;
  virtual HRESULT GetDateSva(std::string_view name, NUQTime& value) const = 0;
  virtual HRESULT GetDateMva(std::string_view name, NUQTime& value, int position) const = 0;

  /// Writes a knowledge value through the typed setter of the attribute.
  virtual HRESULT InitialSetValue(std::string_view name, const NUQIValue* value) = 0;

  /// What the client core manages itself. Each gives E_FAIL on an object that does not have the property. The terminal
  /// and the once-instantiable flag can only be cleared.
  virtual HRESULT SetTerminalProperty(const bool& isTerminal) = 0;
  virtual HRESULT GetTerminalProperty(bool& isTerminal) const = 0;
  virtual HRESULT SetUsage(const NUQUnicodeString& usage) = 0;
  virtual HRESULT SetDiscipline(const NUQUnicodeString& discipline) = 0;
  virtual HRESULT SetCustoDiscipline(const NUQUnicodeString& discipline) = 0;
  virtual HRESULT SetNature(const NUQUnicodeString& nature) = 0;
  virtual HRESULT GetOnceInstanciableProperty(bool& isOnceInstantiable) const = 0;
  virtual HRESULT SetOnceInstanciableProperty(bool isOnceInstantiable) = 0;
  /// "MustBeUpdated", "Updated" or "NotRelevant".
  virtual HRESULT GetisUptodateProperty(NUQUnicodeString& status) const = 0;

  /// `Reset` restores what a new object holds. Without `notify` no event is sent.
  virtual HRESULT Unset(std::string_view name, bool notify) = 0;
  virtual HRESULT Reset(std::string_view name, bool notify) = 0;
  /// S_OK or S_FALSE. Zero is a value.
  virtual HRESULT IsValuated(std::string_view name) const = 0;
};

using NUQIPsiModelAttributes_var = NUQHandle<NUQIPsiModelAttributes>;
