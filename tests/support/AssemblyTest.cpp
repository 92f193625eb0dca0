/*
 * Builds and inspects test assemblies on top of the entity store, and gives the matchers and
 * printers that tests use on the results. Builders go through Require, which turns a failure code
 * into an exception with the current error's id, while the Try functions hand the code back for
 * IsRefusedWith to check. Entity, Stored and Store work on entities directly; Add and TryRemove go
 * through the product interface. The current error is shared state that Require, the matcher and
 * the constructor all read, so match a refusal before making another call that can fail.
 */
#include "AssemblyTest.h"

#include <cmath>

#include "NUQEntityStore.h"
#include "NUQPrdInternalFlags.h"

namespace {

void Require(HRESULT result, const std::string& what) {
  if (SUCCEEDED(result)) return;
  const NUQErrorPtr error = NUQError::NUQGetLastError();
  throw std::runtime_error("could not " + what + (error ? ": " + error->GetMsgId() : ""));
}

NUQEntity& StoredEntity(const Object& object) {
  NUQEntity* entity = NUQEntity::From(object.Get());
  // Null means that the object is not an entity. That throws here, so the dereference below has an
  // entity.
  Require(entity ? S_OK : E_FAIL, "find the entity");
  return *entity;
}

class RefusalMatcher : public testing::MatcherInterface<HRESULT> {
 public:
  explicit RefusalMatcher(std::string messageId) : messageId_(std::move(messageId)) {}

  bool MatchAndExplain(HRESULT result, testing::MatchResultListener* listener) const override {
    // Reading the error takes it, so a match leaves none behind for the next check.
    const NUQErrorPtr error = NUQError::NUQGetLastError();
    // An error whose text equals its id counts as having no message, and is a mismatch even when
    // the id is the expected one.
    const bool hasMessage = error && error->GetNLSMessage() != error->GetMsgId();
    if (FAILED(result) && hasMessage && error->GetMsgId() == messageId_) return true;

    *listener << "with the current error " << (error ? error->GetMsgId() : "none")
              << (error && !hasMessage ? ", which has no message" : "");
    // A mismatch is looked at a second time, to be explained.
    // Records the mismatch as the current error; its code is E_FAIL.
    std::ignore = NUQError::GetReturn(NUQReturnKind::Failure, error);
    return false;
  }

  void DescribeTo(std::ostream* stream) const override { *stream << "is refused with " << messageId_; }

 private:
  std::string messageId_;
};

MATCHER_P(IsWithinRoundingOf, expected, "is at " + testing::PrintToString(expected)) {
  const auto actual = arg.GetCoefficients();
  // The tolerance grows with the expected coefficient: 1e-9 at 0, and 1.1e-8 at 10. A NaN on
  // either side compares false, so it does not match.
  return std::equal(actual.begin(), actual.end(), expected.GetCoefficients().begin(),
                    [](double left, double right) { return std::abs(left - right) <= 1e-9 * (1 + std::abs(right)); });
}

}  // namespace

AssemblyTest::AssemblyTest() {
  NUQPrdInternalFlags::Current() = {};
  // Discards an error left by an earlier test, which a matcher or Require could otherwise report
  // as its own.
  NUQError::NUQGetLastError();
}

Object AssemblyTest::Entity(std::string_view typeName, std::string_view name, const Object& father,
                            const Object& target) {
  const NUQPLMType* type = NUQPLMType::Find(typeName);
  NUQEntitySR entity;
  // An unknown type name becomes E_FAIL without asking the store.
  Require(type ? NUQEntityStore::Current().CreateEntity(*type, father.Get(), target.Get(), entity) : E_FAIL,
          "create a " + std::string(typeName));
  // An empty name leaves the external id unwritten, which suits relations that need none.
  if (!name.empty()) Store(entity, NUQAttr::kExternalId, name);
  return entity;
}

Object AssemblyTest::Reference(std::string_view name, std::string_view type) { return Entity(type, name); }

HRESULT AssemblyTest::TryAdd(const Object& father, const Object& reference) {
  Object instance;
  return As<NUQIPLMProducts>(father)->AddProduct(As<NUQIPLMProducts>(reference).Get(), instance.Out());
}

Object AssemblyTest::Add(const Object& father, const Object& reference) {
  Object instance;
  Require(As<NUQIPLMProducts>(father)->AddProduct(As<NUQIPLMProducts>(reference).Get(), instance.Out(),
                                                  CLSID_NUQBaseUnknown),
          "add " + NameOf(reference) + " under " + NameOf(father));
  return instance;
}

HRESULT AssemblyTest::TryRemove(const Object& father, const Object& instance) {
  return As<NUQIPLMProducts>(father)->RemoveProduct(As<NUQIPLMProducts>(instance).Get());
}

HRESULT AssemblyTest::TryDelete(const Object& entity) {
  return NUQEntityStore::Current().DeleteEntities({NUQEntitySR(entity)});
}

Objects AssemblyTest::Children(const Object& reference) {
  Objects children;
  children.AppendAll(StoredEntity(reference).Children(NUQPLMCoreType::Instance));
  return children;
}

std::vector<std::string> AssemblyTest::ChildNames(const Object& reference) { return NamesOf(Children(reference)); }

NUQOmxAny AssemblyTest::Stored(const Object& entity, std::string_view attribute) {
  const std::optional<NUQOmxAny> value = StoredEntity(entity).FindValue(attribute);
  // An attribute that is not found throws, rather than reading as an unset value.
  Require(value ? S_OK : E_FAIL, "read " + std::string(attribute));
  return *value;
}

void AssemblyTest::Store(const Object& entity, std::string_view attribute, NUQOmxAny value) {
  Require(StoredEntity(entity).Write(attribute, std::move(value)), "write " + std::string(attribute));
}

void AssemblyTest::Place(const Object& instance, const NUQMathTransformation& position) {
  const auto coefficients = position.GetCoefficients();
  for (std::size_t index = 0; index < coefficients.size(); ++index) {
    // Each coefficient is a separate write, so a failure at index 3 throws with 0 to 2 already
    // written.
    Store(instance, NUQAttr::kMatrix[index], coefficients[index]);
  }
}

std::string NameOf(const Object& object) {
  const NUQEntity* entity = NUQEntity::From(object.Get());
  return std::string(entity ? entity->Name() : "");
}

testing::Matcher<HRESULT> IsRefusedWith(const std::string& messageId) {
  return testing::MakeMatcher(new RefusalMatcher(messageId));
}

testing::Matcher<NUQMathTransformation> IsAt(const NUQMathTransformation& position) {
  return IsWithinRoundingOf(position);
}

void PrintTo(const NUQOmxAny& value, std::ostream* stream) {
  if (value.IsNone()) *stream << "unset";
  if (const auto* flag = value.As<bool>()) *stream << std::boolalpha << *flag;
  if (const auto* integer = value.As<int>()) *stream << *integer;
  // With the default precision, showpoint prints the real 2.0 as 2.00000, which keeps it apart
  // from the integer 2 in a failure message.
  if (const auto* real = value.As<double>()) *stream << std::showpoint << *real;
  if (const auto* date = value.As<NUQTime>()) *stream << date->seconds << " s";
  if (const auto* text = value.As<NUQUnicodeString>()) *stream << '"' << *text << '"';
  if (const auto* list = value.As<NUQOmxAny::List>()) *stream << testing::PrintToString(*list);
}
