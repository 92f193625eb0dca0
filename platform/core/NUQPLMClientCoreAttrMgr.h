#pragma once

#include <span>
#include <utility>

#include "NUQIPLMClientCoreEntity.h"
#include "NUQOmxAny.h"

/// The single-valued attributes of an entity or an extension, by name, controlled ones included.
///
/// An undeclared name, a value of another kind and a string that is too long give E_INVALIDARG. An unset attribute
/// reads as false, zero or empty. A deleted entity can still be read; writing it gives E_FAIL, as does everything on
/// an object that is no entity.
class NUQPLMClientCoreAttrMgr {
 public:
  NUQPLMClientCoreAttrMgr(const NUQBaseUnknown* object, NUQModelerKey);
  /// For an entity at hand, which is not asked for its view again.
  NUQPLMClientCoreAttrMgr(NUQEntitySR entity, NUQModelerKey) : entity_(std::move(entity)) {}

  /// `T` is one of the value types of `NUQOmxAny` other than the list.
  template <class T>
  HRESULT Get(std::string_view name, T& value) const;
  /// The same for an attribute of the entity's type that the caller has found once for all reads.
  template <class T>
  HRESULT Get(const NUQPLMAttribute& attribute, T& value) const;
  HRESULT Set(std::string_view name, NUQOmxAny value);

  HRESULT GetString(std::string_view name, NUQUnicodeString& value) const { return Get(name, value); }
  HRESULT GetBoolean(std::string_view name, bool& value) const { return Get(name, value); }
  HRESULT GetDouble(std::string_view name, double& value) const { return Get(name, value); }
  HRESULT GetInteger(std::string_view name, int& value) const { return Get(name, value); }
  HRESULT GetDate(std::string_view name, NUQTime& value) const { return Get(name, value); }

  HRESULT SetString(std::string_view name, std::string_view value);
  /// The same for an attribute of the entity's type that the caller has found once for all writes.
  HRESULT SetString(const NUQPLMAttribute& attribute, std::string_view value);
  HRESULT SetBoolean(std::string_view name, bool value) { return Set(name, value); }
  HRESULT SetDouble(std::string_view name, double value) { return Set(name, value); }
  HRESULT SetInteger(std::string_view name, int value) { return Set(name, value); }
  HRESULT SetDate(std::string_view name, NUQTime value) { return Set(name, value); }
  /// What `SetDouble` of each name with its value, in turn, does, up to the first that fails, whose code it answers.
  /// Real attributes that the type keeps one after the other, in this order, are written at once.
  HRESULT SetDoubles(std::span<const std::string_view> names, std::span<const double> values);
  static constexpr std::size_t kPositionSize = 12;
  /// What `SetDoubles` of the twelve coefficients of the position does.
  HRESULT SetPosition(std::span<const double, kPositionSize> values);

  /// These three serve multi-valued attributes too. `Reset` restores what a new entity holds.
  HRESULT Unset(std::string_view name) { return Set(name, {}); }
  HRESULT Reset(std::string_view name);
  /// S_OK or S_FALSE. Zero is a value.
  HRESULT IsValuated(std::string_view name) const;

  NUQIPLMClientCoreSpecializedEntity* GetEntity() const { return entity_.Get(); }

  /// The type of an object that is an entity, which a manager of it reads; null for any other object. Neither this
  /// nor the next makes a manager or holds the entity.
  static const NUQPLMType* TypeOf(const NUQBaseUnknown& object);
  /// What `GetBoolean` of an attribute of the type reads, for an object that `TypeOf` found to be an entity.
  static HRESULT ReadBoolean(const NUQBaseUnknown& entity, const NUQPLMAttribute& attribute, bool& value);

 private:
  NUQEntitySR entity_;
};

/// A multi-valued attribute, with the codes of its manager. Positions count from 1; a bad one gives E_INVALIDARG.
class NUQPLMClientCoreAttrCollection {
 public:
  NUQPLMClientCoreAttrCollection(const NUQPLMClientCoreAttrMgr& manager, std::string_view name);

  /// 0 for an unset attribute.
  HRESULT GetSize(int& size) const;
  template <class T>
  HRESULT Get(int position, T& value) const {
    const NUQOmxAny* element = nullptr;
    NUQ_RETURN_IF_FAILED(Find(position, element));
    return element->TryGet(value) ? S_OK : E_INVALIDARG;
  }
  HRESULT GetDate(int position, NUQTime& value) const { return Get(position, value); }

  HRESULT Append(NUQOmxAny value);
  /// `position` may be one past the last.
  HRESULT Insert(int position, NUQOmxAny value);
  HRESULT InsertDate(int position, NUQTime value) { return Insert(position, value); }
  HRESULT Remove(int position);

 private:
  HRESULT Find(int position, const NUQOmxAny*& element) const;

  NUQEntitySR entity_;
  const NUQPLMAttribute* attribute_ = nullptr;
};
