#pragma once

#include "NUQIAttributesDescription.h"
#include "NUQIInstance.h"
#include "NUQIInstanceAttributes.h"
#include "NUQIParmPublisher.h"
#include "NUQPsiPrdModelerKeyRegistration.h"

class NUQPLMType;
struct NUQPLMAttribute;

/// The base of a knowledge view: an extension of an entity's late type that shows the entity to the knowledge language.
/// It holds no data. Bind a derived class with `NUQ_BIND_KNOWLEDGE_VIEW`.
class NUQFLPZmoInstanceAdapter : public NUQIParmPublisher {
 public:
  /// The instances, representation instances, connections and ports of the entity.
  NUQListValNUQBaseUnknown_var RetrieveDirectChildren() const override;

  NUQIType_var Type() const;
  /// The entity's father.
  virtual NUQBaseUnknown_var GetOwner() const;
  NUQIValue_var GetValue(std::string_view name) const { return GetValueInternal(name); }
  HRESULT SetValue(std::string_view name, const NUQIValue_var& value) { return SetValueInternal(name, value); }
  /// Offers the value to `DelegateAttributeValuation`, past `SetValueInternal`. Unlike a later write it also reaches a
  /// controlled attribute, through the entity's model attributes.
  HRESULT InitializeValue(std::string_view name, const NUQIValue_var& value);
  [[nodiscard]] NUQSubscription AddInstanceListener(NUQInstanceListener listener);
  /// False when no listener was ever added to the knowledge views of this entity, so that an event advised to it
  /// would reach nobody; true for any other object. It costs no knowledge view.
  static bool MayHaveListeners(const NUQBaseUnknown* object);
  /// Whether the father of a new instance, or the instance's reference, may have a listener, in one call: the
  /// reference is found without a view of the instance. False for an instance entity without a reference under a father
  /// that has none, true where either is no entity of that kind.
  static bool MayInsertionBeHeard(const NUQBaseUnknown* father, const NUQBaseUnknown* instance);
  /// What `GetValue(name)->AsString()` of the object's knowledge view gives; none when it has no knowledge view or the
  /// view no value. An entity is read without a view.
  static std::optional<NUQUnicodeString> ReadText(const NUQBaseUnknown* object, std::string_view name);
  /// The same, where `attributeOf` gives the attribute of that name that an entity's type resolved once.
  static std::optional<NUQUnicodeString> ReadText(const NUQBaseUnknown* object, std::string_view name,
                                                  const NUQPLMAttribute* (NUQPLMType::*attributeOf)() const);
  /// The same for two objects, the second read only where the first has a text, each in place where it can be: each
  /// `held` keeps a text that cannot. For two entities of one type, which gives them one layout, the attribute is found
  /// once. The views last until the objects' values or the `held` strings change.
  static std::pair<std::optional<std::string_view>, std::optional<std::string_view>> ViewTexts(
      const NUQBaseUnknown* first, const NUQBaseUnknown* second, std::string_view name,
      const NUQPLMAttribute* (NUQPLMType::*attributeOf)() const, NUQUnicodeString& firstHeld,
      NUQUnicodeString& secondHeld);
  void AdviseSpecificEvent(const NUQIHyxSignature& event, const NUQListValNUQBaseUnknown_var& arguments);

  NUQListValNUQAttributeInfos List() const;
  std::optional<NUQAttributeInfos> FindByName(std::string_view name) const;
  std::optional<NUQAttributeInfos> FindByNLSName(std::string_view nlsName) const;

  virtual NUQModelerKey GetModelerKey() const { return uDefaultKey; }
  /// Lets the modeler write the attribute itself; E_FAIL leaves it to the adapter.
  virtual HRESULT DelegateAttributeValuation(std::string_view name, const NUQIValue_var& value);

 protected:
  virtual NUQIValue_var GetValueInternal(std::string_view name) const;
  /// Offers the value to `DelegateAttributeValuation`, then stores it, without an event, if the attribute is writable.
  virtual HRESULT SetValueInternal(std::string_view name, const NUQIValue_var& value);

  /// What an override does to take a valuation over: `InitialSetValue` of the entity's model attributes. E_FAIL when
  /// it has none.
  HRESULT ValuateThroughModelAttributes(std::string_view name, const NUQIValue_var& value);
};

using NUQZmoInstanceAdapter = NUQFLPZmoInstanceAdapter;

/// Binds the four interfaces of a knowledge view. `attributesTieKind` is the `TieKind` of `NUQIInstanceAttributes`.
#define NUQ_BIND_KNOWLEDGE_VIEW(Class, attributesTieKind)         \
  NUQ_BIND_TIE(NUQIInstance, Class);                              \
  NUQ_BIND_TIE(NUQIAttributesDescription, Class);                 \
  NUQ_BIND_TIE(NUQIInstanceAttributes, Class, attributesTieKind); \
  NUQ_BIND_BOA(NUQIParmPublisher, Class)
