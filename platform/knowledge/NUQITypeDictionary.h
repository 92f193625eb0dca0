#pragma once

#include "NUQIAttributesDescription.h"
#include "NUQIHyxSignature.h"
#include "NUQTie.h"

/// The package of the engine's own events. It always exists.
inline constexpr std::string_view NUQPackageEvents = "NUQPackageEvents";

/// What is said of a knowledge type when it is made.
struct NUQTypeDefinition {
  NUQUnicodeString name;
  NUQUnicodeString nlsName;
  NUQIType_var father;
  /// Its own attributes.
  NUQListValNUQAttributeInfos attributes;
  NUQListValNUQUnicodeString enumerators;
  /// For a type that stands for a group of objects: the names of their types, and the component that makes them.
  NUQListValNUQUnicodeString memberTypes;
  NUQString delegateInstanciation;
  /// Its icon, then the environments in which it is offered.
  NUQListValNUQString presentation;
};

/// The packages of the knowledge language. The schema's types are those of the package "PRODUCT". Adding to a package
/// that does not exist, or a name that it has already, gives E_FAIL and changes nothing.
class NUQITypeDictionary : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQITypeDictionary);

 public:
  /// S_FALSE when it exists: it keeps its content.
  virtual HRESULT CreatePackage(std::string_view name, const NUQListValNUQUnicodeString& prerequisites) = 0;
  /// Names the library (see `NUQParmDictionary::LoadLibraryW`) that declares a package's types.
  virtual void SetPackageLibrary(std::string_view package, std::string_view library) = 0;

  virtual HRESULT AddTypeForPackage(const NUQIType_var& type, std::string_view package) = 0;
  virtual HRESULT AddSignatureForPackage(const NUQIHyxSignature_var& signature, std::string_view package) = 0;

  /// E_FAIL when there is none. With `loadLibrary` the package's library is loaded first.
  virtual HRESULT FindTypeInPackage(std::string_view name, std::string_view package, NUQIType_var& type,
                                    bool loadLibrary) = 0;
  /// The type of a name, in whichever package; null when there is none.
  virtual NUQIType_var FindType(std::string_view name) const = 0;
  /// The types added to a package, in order.
  virtual NUQListValNUQIType_var ListTypes(std::string_view package) const = 0;
};

/// The functions and events of the type dictionary.
class NUQIFunctionDictionary : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQIFunctionDictionary);

 public:
  /// Appends the signatures of a package, in the order of their declaration.
  virtual void ListSignatures(std::string_view package, NUQListValNUQBaseUnknown_var& signatures) const = 0;

  /// Runs a function. E_INVALIDARG when the package has none of that name, E_FAIL when it raises an error.
  virtual HRESULT Evaluate(std::string_view package, std::string_view name, const NUQListValNUQIHyxParm_var& arguments,
                           const NUQIHyxParm_var& result, NUQHyxContext& context) const = 0;
};

/// The maker of types of the type dictionary.
class NUQITypeDictionaryInternal : public NUQBaseUnknown {
  NUQ_DECLARE_INTERFACE(NUQITypeDictionaryInternal);

 public:
  /// A type that belongs to no package yet. E_INVALIDARG for an empty name.
  virtual HRESULT CreateType(NUQTypeDefinition definition, NUQIType_var& type) const = 0;
};

namespace NUQGlobalFunctions {
/// The dictionary, which answers all three interfaces. It lives until the process ends and carries no reference.
NUQITypeDictionary* GetTypeDictionary();
}  // namespace NUQGlobalFunctions
