#pragma once

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "NUQError.h"
#include "NUQIPLMProducts.h"
#include "NUQMathTransformation.h"
#include "NUQOmxAny.h"
#include "NUQPLMAttributeNames.h"
#include "NUQPLMTypeNames.h"
#include "Recorder.h"
#include "VarnholtHost.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Any object of a test. It casts to whichever `_var` an operation takes.
using Object = NUQBaseUnknown_var;
using Objects = NUQListValNUQBaseUnknown_var;
using Action = NUQPLMModelerEventActionType;

/// The fixture of all tests: a fresh session with the default switches, a recorder, and the means to build assemblies.
/// The builders throw when they fail.
class AssemblyTest : public testing::Test {
 protected:
  AssemblyTest();

  /// Any entity, straight from the client core: no rule runs and no event is sent.
  static Object Entity(std::string_view type, std::string_view name, const Object& father = nullptr,
                       const Object& target = nullptr);
  static Object Reference(std::string_view name, std::string_view type = NUQTypeName::kReference);

  /// `NUQIPLMProducts::AddProduct`.
  static HRESULT TryAdd(const Object& father, const Object& reference);
  static Object Add(const Object& father, const Object& reference);
  static HRESULT TryRemove(const Object& father, const Object& instance);
  /// Deletes through the client core.
  static HRESULT TryDelete(const Object& entity);

  /// References of these names, each instantiated once under the one before.
  template <class... Names>
  static std::array<Object, sizeof...(Names)> Chain(Names... names) {
    const std::array<Object, sizeof...(Names)> references{Reference(names)...};
    for (std::size_t level = 1; level < references.size(); ++level) Add(references[level - 1], references[level]);
    return references;
  }

  static Objects Children(const Object& reference);
  static std::vector<std::string> ChildNames(const Object& reference);

  /// Attributes as they are stored, past every view and rule.
  static NUQOmxAny Stored(const Object& entity, std::string_view attribute);
  static void Store(const Object& entity, std::string_view attribute, NUQOmxAny value);
  static void Place(const Object& instance, const NUQMathTransformation& position);

 private:
  VarnholtHost::Session session_;

 protected:
  Recorder recorder;
};

/// "PLM_ExternalID"; empty for anything but an entity.
std::string NameOf(const Object& object);

template <class Range>
std::vector<std::string> NamesOf(const Range& objects) {
  std::vector<std::string> names;
  for (const auto& object : objects) names.push_back(NameOf(object));
  return names;
}

/// An interface that the object is known to answer: `As<NUQIMovable>(bolt)->...`.
template <class Interface>
NUQHandle<Interface> As(const Object& object) {
  return object;
}

inline NUQMathTransformation Translation(double x, double y, double z) {
  return NUQMathTransformation(NUQMathVector{x, y, z});
}

/// A failure code with that error current. It takes the error, and requires that the catalog has a message for it.
testing::Matcher<HRESULT> IsRefusedWith(const std::string& messageId);

/// Equal within rounding.
testing::Matcher<NUQMathTransformation> IsAt(const NUQMathTransformation& position);

template <class T, bool kAny>
void PrintTo(const NUQCounted<T, kAny>& object, std::ostream* stream) {
  *stream << (object ? std::string(object.GetImpl()->IsA()) + " '" + NameOf(object) + "'" : "null");
}

void PrintTo(const NUQOmxAny& value, std::ostream* stream);
