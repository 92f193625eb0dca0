#include "NUQITypeDictionary.h"
#include "NUQImmortal.h"
#include "NUQKnowledgeType.h"
#include "NUQNameMap.h"
#include "NUQNameTable.h"
#include "NUQPLMTypeNames.h"
#include "NUQParmDictionary.h"
#include "NUQRegistration.h"

namespace {

struct Package {
  NUQListValNUQUnicodeString prerequisites;
  NUQListValNUQIType_var types;
  NUQList<NUQIHyxSignature_var> signatures;
};

template <class Handle>
Handle FindNamed(const NUQList<Handle>& list, std::string_view name) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const Handle& entry) { return entry->Name() == name; });
  return found == list.end() ? nullptr : *found;
}

template <class Handle>
HRESULT AddNamed(NUQList<Handle>& list, const Handle& entry) {
  if (!entry) return E_INVALIDARG;
  if (FindNamed(list, entry->Name())) return E_FAIL;
  list.Append(entry);
  return S_OK;
}

}  // namespace

class NUQTypeDictionary final : public NUQITypeDictionary {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreatePackage(std::string_view name, const NUQListValNUQUnicodeString& prerequisites) override {
    return packages_.emplace(name, Package{.prerequisites = prerequisites}).second ? S_OK : S_FALSE;
  }

  void SetPackageLibrary(std::string_view package, std::string_view library) override {
    libraries_[NUQString(package)] = library;
  }

  HRESULT AddTypeForPackage(const NUQIType_var& type, std::string_view name) override {
    const auto package = packages_.find(name);
    if (package == packages_.end()) return E_FAIL;
    NUQ_RETURN_IF_FAILED(AddNamed(package->second.types, type));
    const auto [added, isNew] = typesByName_.emplace(type->Name().Utf8(), type);
    if (!isNew) return S_OK;
    try {
      addedByName_.Add(added->first, added->second.Get());
    } catch (...) {
      typesByName_.erase(added);
      throw;
    }
    return S_OK;
  }

  HRESULT AddSignatureForPackage(const NUQIHyxSignature_var& signature, std::string_view name) override {
    const auto package = packages_.find(name);
    return package == packages_.end() ? E_FAIL : AddNamed(package->second.signatures, signature);
  }

  HRESULT FindTypeInPackage(std::string_view name, std::string_view package, NUQIType_var& type,
                            bool loadLibrary) override {
    if (const auto library = libraries_.find(package); loadLibrary && library != libraries_.end()) {
      // A library that does not load leaves the package as it is, and the search answers from that.
      std::ignore = NUQParmDictionary::LoadLibraryW(library->second);
    }
    type = FindNamed(Contents(package).types, name);
    if (!type && package == NUQTypeName::kPackage) type = NUQKnowledgeType::Of(NUQPLMType::Find(name));
    return type ? S_OK : E_FAIL;
  }

  NUQIType_var FindType(std::string_view name) const override {
    if (const NUQPLMType* type = NUQPLMType::Find(name)) return NUQKnowledgeType::Of(type);
    NUQIType* added = addedByName_.Find(name);
    return added ? added : NUQParmDictionary::FindMagnitude(name);
  }

  NUQListValNUQIType_var ListTypes(std::string_view package) const override { return Contents(package).types; }

  /// Empty for an unknown package.
  const Package& Contents(std::string_view name) const {
    const auto package = packages_.find(name);
    return package == packages_.end() ? none_ : package->second;
  }

 private:
  NUQNameMap<Package> packages_{{NUQString(NUQPackageEvents), {}}, {NUQString(NUQTypeName::kPackage), {}}};
  NUQNameMap<NUQString> libraries_;
  /// Owns the types added to packages, the first of each name; `addedByName_` finds them, since values are typed by
  /// name at every read.
  NUQNameMap<NUQIType_var> typesByName_;
  NUQNameTable<NUQIType> addedByName_;
  Package none_;
};
NUQ_DEFINE_PLAIN(NUQTypeDictionary, "NUQNull");

class NUQEFunctionDictionary final : public NUQIFunctionDictionary {
  NUQ_DECLARE_CLASS;

 public:
  void ListSignatures(std::string_view package, NUQListValNUQBaseUnknown_var& signatures) const override {
    signatures.ReserveMore(Signatures(package).Size());
    signatures.AppendAll(Signatures(package));
  }

  HRESULT Evaluate(std::string_view package, std::string_view name, const NUQListValNUQIHyxParm_var& arguments,
                   const NUQIHyxParm_var& result, NUQHyxContext& context) const override {
    const NUQIHyxSignature_var function = FindNamed(Signatures(package), name);
    if (!function || !function->Evaluator()) return E_INVALIDARG;

    const int errorsBefore = context.Errors().Size();
    function->Evaluator()(arguments, result, context);
    return context.Errors().Size() == errorsBefore ? S_OK : E_FAIL;
  }

 private:
  const NUQList<NUQIHyxSignature_var>& Signatures(std::string_view package) const {
    return static_cast<const NUQTypeDictionary*>(GetImpl())->Contents(package).signatures;
  }
};
NUQ_DEFINE_EXTENSION(NUQEFunctionDictionary, ClassKind::Stateless, "NUQTypeDictionary");
NUQ_BIND_BOA(NUQIFunctionDictionary, NUQEFunctionDictionary);

class NUQETypeDictionaryInternal final : public NUQITypeDictionaryInternal {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreateType(NUQTypeDefinition definition, NUQIType_var& type) const override {
    if (definition.name.IsEmpty()) return E_INVALIDARG;
    type = NUQMake<NUQKnowledgeType>(std::move(definition));
    return S_OK;
  }
};
NUQ_DEFINE_EXTENSION(NUQETypeDictionaryInternal, ClassKind::Stateless, "NUQTypeDictionary");
NUQ_BIND_BOA(NUQITypeDictionaryInternal, NUQETypeDictionaryInternal);

NUQITypeDictionary* NUQGlobalFunctions::GetTypeDictionary() { return &NUQImmortal<NUQTypeDictionary>(); }
