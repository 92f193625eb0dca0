#include "NUQParmDictionary.h"

#include <set>

#include "NUQIAddTypeLibrary.h"
#include "NUQImmortal.h"
#include "NUQInstantiateComponent.h"
#include "NUQKnowledgeType.h"
#include "NUQPLMTypeNames.h"

namespace {

class Signature final : public NUQIHyxSignature {
 public:
  Signature(std::string_view name, NUQIType_var returnType, NUQHyxEvaluator evaluator)
      : name_(name), returnType_(std::move(returnType)), evaluator_(evaluator) {}

  const NUQUnicodeString& Name() const override { return name_; }
  NUQIType_var ReturnType() const override { return returnType_; }
  NUQHyxEvaluator Evaluator() const override { return evaluator_; }
  const NUQList<NUQIHyxArg>& Arguments() const override { return arguments_; }
  void AddArgument(NUQIHyxArg argument) override { arguments_.Append(std::move(argument)); }
  bool IsVisible() const override { return isVisible_; }
  void SetVisible(bool isVisible) override { isVisible_ = isVisible; }

 private:
  NUQUnicodeString name_;
  NUQIType_var returnType_;
  NUQHyxEvaluator evaluator_;
  NUQList<NUQIHyxArg> arguments_;
  bool isVisible_ = true;
};

NUQIType_var BuiltIn(std::string_view name, NUQIType_var father = nullptr) {
  return NUQMake<NUQKnowledgeType>(NUQTypeDefinition{.name = name, .nlsName = name, .father = std::move(father)});
}

struct BuiltInTypes {
  NUQIType_var undefined = BuiltIn("Undefined");
  NUQIType_var none = BuiltIn("Void");
  NUQIType_var string = BuiltIn("String");
  NUQIType_var boolean = BuiltIn("Boolean");
  NUQIType_var real = BuiltIn("Real");
  NUQIType_var integer = BuiltIn("Integer", real);
  NUQIType_var date = BuiltIn("Date");
  NUQIType_var list = BuiltIn("List");
  NUQIType_var feature = BuiltIn("Feature");
  NUQListValNUQIType_var magnitudes{BuiltIn(NUQTypeName::kLength, real), BuiltIn(NUQTypeName::kArea, real),
                                    BuiltIn(NUQTypeName::kVolume, real), BuiltIn(NUQTypeName::kMass, real)};
};

const BuiltInTypes& Types() { return NUQImmortal<BuiltInTypes>(); }

struct LoadedLibraries : std::set<NUQString, std::less<>> {};

}  // namespace

NUQIType* NUQHyxContext::UndefinedType() { return Types().undefined.Get(); }
NUQIType* NUQParmDictionary::VoidType() { return Types().none.Get(); }
NUQIType* NUQParmDictionary::StringType() { return Types().string.Get(); }
NUQIType* NUQParmDictionary::BooleanType() { return Types().boolean.Get(); }
NUQIType* NUQParmDictionary::IntegerType() { return Types().integer.Get(); }
NUQIType* NUQParmDictionary::RealType() { return Types().real.Get(); }
NUQIType* NUQParmDictionary::DateType() { return Types().date.Get(); }
NUQIType* NUQParmDictionary::ListType() { return Types().list.Get(); }
NUQIType* NUQParmDictionary::FeatureType() { return Types().feature.Get(); }

NUQIType* NUQParmDictionary::FindMagnitude(std::string_view name) {
  for (const NUQIType_var& magnitude : Types().magnitudes) {
    if (magnitude->Name() == name) return magnitude.Get();
  }
  return nullptr;
}

NUQIHyxSignature_var NUQParmDictionary::CreateFunction(std::string_view name, const NUQIType_var& returnType,
                                                       NUQHyxEvaluator evaluator) {
  if (name.empty() || !returnType || !evaluator) return nullptr;
  return NUQMake<Signature>(name, returnType, evaluator);
}

NUQIHyxSignature_var NUQParmDictionary::CreateEventW(std::string_view name) {
  if (name.empty()) return nullptr;
  return NUQMake<Signature>(name, nullptr, nullptr);
}

HRESULT NUQParmDictionary::LoadLibraryW(std::string_view name) {
  LoadedLibraries& loaded = NUQImmortal<LoadedLibraries>();
  if (loaded.contains(name)) return S_FALSE;
  const auto library = NUQInstantiateComponent<NUQIAddTypeLibrary>(name);
  if (!library) return E_FAIL;

  loaded.emplace(name);
  library->Add();
  return S_OK;
}
