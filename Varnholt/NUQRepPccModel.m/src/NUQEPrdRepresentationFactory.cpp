#include "NUQIPrdRepresentationFactory.h"
#include "NUQPrdRepCreation.h"
#include "NUQRegistration.h"
#include "PLMIRepresentationReferenceFactory.h"

namespace {

using NUQPrdRepCreation::WithStandardValues;

/// Has `create(factory, out)` make the representation with the product modeler's factory.
template <class Create>
HRESULT CreateWithFactory(PLMIRepReference_var& representation, Create create) {
  representation = nullptr;
  PLMIRepresentationReferenceFactory_var factory;
  NUQ_RETURN_IF_FAILED(GetRepresentationReferenceFactory("Product", factory.Out()));
  return factory ? NUQPrdRepCreation::Outcome(create(*factory, representation.Out()), representation) : E_FAIL;
}

}  // namespace

/// Completes the values of a new representation reference, and has the modeler's factory make it.
class NUQEPrdRepresentationFactory final : public NUQIPrdRepresentationFactory {
  NUQ_DECLARE_CLASS;

 public:
  HRESULT CreateRepRefWithAuthoringFromType(const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
                                            std::string_view format, bool setUsage, bool setNature,
                                            PLMIRepReference_var& representation,
                                            const NUQBRExtraParameters* occasion) override {
    const auto values = WithStandardValues(parameters, nullptr, setUsage, setNature);
    return CreateWithFactory(representation, [&](auto& factory, PLMIRepReference*& created) {
      return factory.CreateRepresentationReferenceWithAuthoringFromType(nullptr, type, values, format, created,
                                                                        occasion);
    });
  }

  HRESULT CreateRepRefWithAuthoringFromProxy(const NUQIInstance_var& proxy, const NUQListValNUQIHyxParm_var& parameters,
                                             std::string_view format, bool setUsage, bool setNature,
                                             PLMIRepReference_var& representation) override {
    const auto values = WithStandardValues(parameters, proxy, setUsage, setNature);
    return CreateWithFactory(representation, [&](auto& factory, PLMIRepReference*& created) {
      return factory.CreateRepresentationReferenceWithAuthoringFromProxy(nullptr, proxy, values, format, created);
    });
  }

  HRESULT CreateRepRefWithNonORMEXContentFromType(const NUQIType_var& type, const NUQListValNUQIHyxParm_var& parameters,
                                                  std::string_view format, std::string_view documentPath, bool setUsage,
                                                  bool setNature, PLMIRepReference_var& representation,
                                                  const NUQBRExtraParameters* occasion) override {
    const auto values = WithStandardValues(parameters, nullptr, setUsage, setNature);
    return CreateWithFactory(representation, [&](auto& factory, PLMIRepReference*& created) {
      return factory.CreateRepresentationReferenceWithNonORMEXContentFromType(nullptr, type, values, format,
                                                                              documentPath, created, occasion);
    });
  }
};
NUQ_DEFINE_PLAIN(NUQEPrdRepresentationFactory, "NUQNull");
NUQ_BIND_BOA(NUQIPrdRepresentationFactory, NUQEPrdRepresentationFactory);
NUQ_REGISTER_CLASS_CREATION(NUQEPrdRepresentationFactory);
