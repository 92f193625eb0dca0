#pragma once

// A class states its kind, late types (the product's are in `NUQLateTypeNames.h`) and bindings once, beside its
// definition and outside any namespace:
//
//     NUQ_DEFINE_EXTENSION(NUQEDoorOnPrdRef, ClassKind::Stateless, NUQLateType::kReference);
//     NUQ_BIND_BOA(NUQIDoor, NUQEDoorOnPrdRef);
//
// Each binding puts one dictionary-fill function into the section NUQ_MODULE_TABLE. One source file of the library or
// program says NUQ_DEFINE_MODULE, which has them run at load.

#include <type_traits>

#include "NUQAttachments.h"
#include "NUQFillDictionary.h"
#include "NUQHandle.h"
#include "NUQMetaClass.h"
#include "NUQOMModule.h"

namespace qzl::internal {

/// The creation function of a class: the new object is attached where it is made, so that a query hands it out with
/// one call.
template <class Class>
NUQBaseUnknown* Create(NUQBaseUnknown& component, const NUQMetaClass* meta) {
  if constexpr (std::is_default_constructible_v<Class>) {
    NUQBaseUnknown* extension = new Class;
    NUQAttachments::Attach(component, *extension, meta);
    return extension;
  } else {
    return nullptr;
  }
}

template <class Interface, class Class>
IUnknown* CreateBOA(NUQBaseUnknown* component) {
  static_assert(std::is_base_of_v<Interface, Class>, "a class bound by BOA derives from the interface");
  return ToCreateBOA(component, Class::MetaObject(), Create<Class>);
}

template <class Tie, class Class>
IUnknown* CreateTIE(NUQBaseUnknown* component) {
  if (IUnknown* existing = Tie_Link(component, Tie::MetaObject())) return existing;
  auto target = NUQBaseUnknown_var::Adopt(ToCreateBOA(component, Class::MetaObject(), Create<Class>));
  if (!target) return nullptr;

  Tie* tie = new Tie;
  tie->AdoptTarget(target.Detach());
  Tie_Construct(tie, Tie::MetaObject(), component);
  return tie;
}

/// A forwarded class has a base meta object only when it derives from an interface.
template <class Base>
NUQMetaClass* BaseMetaObject(ClassKind kind) {
  return kind == ClassKind::Forwarded && std::is_same_v<Base, NUQBaseUnknown> ? nullptr : Base::MetaObject();
}

constexpr TieKind TieKindOr(TieKind kind = TieKind::Plain) { return kind; }

}  // namespace qzl::internal

#define NUQ_PASTE_NOW(left, right) left##right
#define NUQ_PASTE(left, right) NUQ_PASTE_NOW(left, right)
#define NUQ_QUOTE_NOW(text) #text
#define NUQ_QUOTE(text) NUQ_QUOTE_NOW(text)
#define NUQ_MODULE_RECORD NUQ_PASTE(NUQ_MODULE_TABLE, _record)

[[gnu::visibility("hidden")]] extern NUQOMModule NUQ_MODULE_RECORD;

/// The record of this library or program, over the table that the linker gathers.
#define NUQ_DEFINE_MODULE                                                                                            \
  extern "C" [[gnu::weak, gnu::visibility("hidden")]] const NUQFillFunction NUQ_PASTE(__start_, NUQ_MODULE_TABLE)[]; \
  extern "C" [[gnu::weak, gnu::visibility("hidden")]] const NUQFillFunction NUQ_PASTE(__stop_, NUQ_MODULE_TABLE)[];  \
  NUQOMModule NUQ_MODULE_RECORD(NUQ_MODULE_FRAMEWORK,                                                                \
                                {NUQ_PASTE(__start_, NUQ_MODULE_TABLE), NUQ_PASTE(__stop_, NUQ_MODULE_TABLE)})

/// A dictionary-fill function: the expression is a registration, whose verdict it answers with the place where the
/// registration is stated.
#define NUQ_FILL_FUNCTION(...)                                                                                      \
  [[gnu::used, gnu::retain, gnu::section(NUQ_QUOTE(NUQ_MODULE_TABLE))]] static constinit NUQFillFunction NUQ_PASTE( \
      nuqFill, __COUNTER__) = [] { return NUQFillDictionary::Verdict(__VA_ARGS__).At(NUQSourceLocation::current()); }

/// Defines a class as an extension of one or more late types.
#define NUQ_DEFINE_EXTENSION(Class, kind, ...)                                                                 \
  NUQMetaClass* Class::MetaObject() {                                                                          \
    static NUQMetaClass* const meta =                                                                          \
        qzl::internal::fct_RetrieveMetaObject(#Class, kind, qzl::internal::BaseMetaObject<NUQBaseClass>(kind), \
                                              {__VA_ARGS__}, NUQ_MODULE_FRAMEWORK, sizeof(Class));             \
    return meta;                                                                                               \
  }                                                                                                            \
  const char* Class::ClassName() { return MetaObject()->IsA(); }                                               \
  static_assert(std::is_base_of_v<NUQBaseUnknown, Class>)

/// Defines a plain class, whose name is a late type too. `root` is "NUQNull" or "NUQnull". It is described at load,
/// since it may have no binding that would mention it.
#define NUQ_DEFINE_PLAIN(Class, root)                  \
  NUQ_DEFINE_EXTENSION(Class, ClassKind::Plain, root); \
  [[maybe_unused]] static const NUQMetaClass* const nuqMetaObjectOf##Class = Class::MetaObject()

#define NUQ_BIND(Interface, Class, Entry, ...)                                                            \
  extern "C" [[gnu::visibility("default")]] IUnknown* Entry(NUQBaseUnknown* component, NUQBaseUnknown*) { \
    return __VA_ARGS__(component);                                                                        \
  }

/// Binds an interface that the class derives from.
#define NUQ_BIND_BOA(Interface, Class)                                                                \
  NUQ_BIND(Interface, Class, CreateBOA##Interface##Class, qzl::internal::CreateBOA<Interface, Class>) \
  NUQ_FILL_FUNCTION(NUQFillDictionary::Register(Class::MetaObject(), Interface::MetaObject(),         \
                                                CreateBOA##Interface##Class, qzl::internal::Create<Class>))

/// Binds an interface through a forwarding object (see `NUQTie`). A `TieKind` may follow.
#define NUQ_BIND_TIE(Interface, Class, ...)                                                                           \
  class TIE##Interface##Class final : public TIE##Interface<Class> {                                                  \
   public:                                                                                                            \
    [[gnu::visibility("default")]] static NUQMetaClass* MetaObject();                                                 \
    NUQMetaClass* GetMetaObject() const override { return MetaObject(); }                                             \
  };                                                                                                                  \
  NUQMetaClass* TIE##Interface##Class::MetaObject() {                                                                 \
    static NUQMetaClass* const meta = qzl::internal::Tie_InitMetaObject(Interface::MetaObject(), Class::MetaObject(), \
                                                                        qzl::internal::TieKindOr(__VA_ARGS__));       \
    return meta;                                                                                                      \
  }                                                                                                                   \
  NUQ_BIND(Interface, Class, CreateTIE##Interface##Class, qzl::internal::CreateTIE<TIE##Interface##Class, Class>)     \
  NUQ_FILL_FUNCTION(                                                                                                  \
      (static_cast<void>(TIE##Interface##Class::MetaObject()),                                                        \
       NUQFillDictionary::Register(Class::MetaObject(), Interface::MetaObject(), CreateTIE##Interface##Class)))

/// Gives an interface declared with `NUQ_DECLARE_MODULE_INTERFACE` its identifier, `IID_` + name, and registers it.
#define NUQ_DEFINE_INTERFACE(Interface, identifier)                                                                 \
  extern const IID IID_##Interface = IID::Parse(identifier);                                                        \
  const IID& Interface::ClassId() { return IID_##Interface; }                                                       \
  NUQMetaClass* Interface::MetaObject() {                                                                           \
    static NUQMetaClass* const meta =                                                                               \
        qzl::internal::DeclareInterface(ClassId(), NUQBaseUnknown::MetaObject(), #Interface, NUQ_MODULE_FRAMEWORK); \
    return meta;                                                                                                    \
  }                                                                                                                 \
  NUQ_FILL_FUNCTION(NUQFillDictionary::Register(Interface::ClassId(), Interface::MetaObject()))

/// Registers a function that answers a handle on a component, for `NUQInstantiateComponent`.
#define NUQ_REGISTER_CREATION(name, ...) \
  NUQ_FILL_FUNCTION(                     \
      NUQFillDictionary::RegisterFunctionCreation(name, []() -> NUQBaseUnknown* { return (__VA_ARGS__)().Detach(); }))

/// Registers a plain class under its own name.
#define NUQ_REGISTER_CLASS_CREATION(Class) NUQ_REGISTER_CREATION(#Class, NUQMake<Class>)
