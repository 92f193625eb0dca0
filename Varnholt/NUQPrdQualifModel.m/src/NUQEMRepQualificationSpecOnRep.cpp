/*
 * Reads, replaces and removes the one qualification of a representation reference through the
 * shared store. The class keeps no data: it turns itself into a representation handle and asks the
 * store anew on every call.
 */
#include "NUQIPrdMultiRepQualificationSpec.h"
#include "NUQLateTypeNames.h"
#include "NUQPrdMRepQualificationFactory.h"
#include "NUQRegistration.h"

/// Gives a representation reference its qualification.
class NUQEMRepQualificationSpecOnRep final : public NUQIPrdMultiRepQualificationSpec {
  NUQ_DECLARE_CLASS;

 public:
  NUQQualificationSR GetQualification() const override { return Store::GetQualificationOfRep(Rep()); }

  NUQQualificationSR SetQualification(std::string_view type) override {
    if (!Store::IsQualificationType(type)) return nullptr;
    NUQQualificationSR current = GetQualification();
    if (current && current->GetQualificationTypeName() == type) return current;

    // The old relation goes first, because with two of them the store's read gives null instead of
    // choosing one.
    RemoveQualification();
    return Store::CreateQualificationOnRep(Rep(), type);
  }

  void RemoveQualification() override {
    if (GetQualification()) Store::DeleteQualificationOfRep(Rep());
  }

 private:
  using Store = NUQPrdMRepQualificationFactory;

  NUQNavRepReferenceSR Rep() const { return NUQNavRepReferenceSR(this); }
};
NUQ_DEFINE_EXTENSION(NUQEMRepQualificationSpecOnRep, ClassKind::Stateless, NUQLateType::kRepReference);
NUQ_BIND_BOA(NUQIPrdMultiRepQualificationSpec, NUQEMRepQualificationSpecOnRep);
