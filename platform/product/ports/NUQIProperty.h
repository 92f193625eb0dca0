/*
 * Declares the interface for named values on an object, with the value and sequence types that it
 * exchanges. Single values and whole sequences have their own methods.
 */
#pragma once

#include "NUQHandle.h"
#include "NUQOmxAny.h"

using CORBAAny = NUQOmxAny;

/// A value with its name.
struct NUQProperty {
  NUQString name;
  CORBAAny value;
};

using _SEQUENCE_PropertyName = NUQOmxVector<NUQString>;
using _SEQUENCE_Property = NUQOmxVector<NUQProperty>;

/// Free named values that an application hangs on an object. Each query comes with a code and without one.
class NUQIProperty : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIProperty);

 public:
  // Defining returns nothing, so a caller that must know the outcome has to ask afterwards.
  virtual void DefineProperty(std::string_view name, const CORBAAny& value) = 0;
  virtual void DefineProperties(const _SEQUENCE_Property& properties) = 0;
  virtual int CountProperties() const = 0;

  // In each pair, the form with an HRESULT fills an argument and can report a failure; the other
  // returns its result directly and has no code to report one.
  virtual HRESULT GetPropertyNames(_SEQUENCE_PropertyName& names) const = 0;
  virtual _SEQUENCE_PropertyName PropertyNames() const = 0;
  virtual HRESULT GetPropertyValue(std::string_view name, CORBAAny& value) const = 0;
  virtual CORBAAny PropertyValue(std::string_view name) const = 0;
  virtual HRESULT GetProperties(const _SEQUENCE_PropertyName& names, _SEQUENCE_Property& properties) const = 0;
  virtual _SEQUENCE_Property Properties(const _SEQUENCE_PropertyName& names) const = 0;
  virtual HRESULT GetAllProperties(_SEQUENCE_Property& properties) const = 0;
  virtual _SEQUENCE_Property AllProperties() const = 0;

  // Does not say whether the name was there; `IsPropertyDefined` must be asked beforehand if that
  // matters.
  virtual void DeleteProperty(std::string_view name) = 0;
  virtual void DeleteProperties(const _SEQUENCE_PropertyName& names) = 0;
  /// Whether there were any.
  virtual bool DeleteAllProperties() = 0;
  virtual bool IsPropertyDefined(std::string_view name) const = 0;
};

using NUQIProperty_var = NUQHandle<NUQIProperty>;
