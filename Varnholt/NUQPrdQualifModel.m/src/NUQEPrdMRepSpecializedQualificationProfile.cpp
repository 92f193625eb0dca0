#include "NUQLateTypeNames.h"
#include "NUQPrdMRepQualificationFactory.h"
#include "NUQRegistration.h"

/// Keeps the entries of an essential or a prioritized profile in order.
class NUQEPrdMRepSpecializedQualificationProfile final : public NUQIPrdMRepSpecializedQualificationProfile {
  NUQ_DECLARE_CLASS;

 public:
  NUQQualificationSR GetOrCreateQualification(std::string_view type) override {
    return InsertQualificationAt(ListQualifications().Size() + 1, type);
  }

  NUQQualificationSR InsertQualificationAt(int position, std::string_view type) override {
    if (NUQQualificationSR known = Store::FindQualificationOfType(this, type)) return known;
    NUQQualifications order = ListQualifications();
    if (position < 1 || position > order.Size() + 1) return nullptr;

    NUQQualificationSR created = Store::CreateFakeQualification(this, type);
    if (!created) return nullptr;
    order.InsertAt(position, created);
    // The qualification is made; an order that cannot be stored keeps the former one.
    std::ignore = Store::PersistQualificationOrder(this, order);
    return created;
  }

  NUQQualificationSR ReplaceQualificationAt(int position, std::string_view type) override {
    if (NUQQualificationSR known = Store::FindQualificationOfType(this, type)) return known;
    NUQQualifications order = ListQualifications();
    if (position < 1 || position > order.Size()) return nullptr;

    // The old entry goes only once the new one exists.
    NUQQualificationSR created = Store::CreateFakeQualification(this, type);
    if (!created) return nullptr;
    Store::DeleteFakeQualification(this, std::exchange(order[position], created));
    // The qualification is made; an order that cannot be stored keeps the former one.
    std::ignore = Store::PersistQualificationOrder(this, order);
    return created;
  }

  NUQQualifications ListQualifications() const override { return Store::ListQualifications(this); }
  void RemoveAllQualifications() override { Store::RemoveAllFakeQualifications(this); }

 private:
  using Store = NUQPrdMRepQualificationFactory;
};
NUQ_DEFINE_EXTENSION(NUQEPrdMRepSpecializedQualificationProfile, ClassKind::Stateless, NUQLateType::kEssentialProfile,
                     NUQLateType::kPrioritizedProfile);
NUQ_BIND_BOA(NUQIPrdMRepSpecializedQualificationProfile, NUQEPrdMRepSpecializedQualificationProfile);
