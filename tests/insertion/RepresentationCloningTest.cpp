/*
 * Copies representations into another product and checks that the copies stand on their own. The
 * cloning interface is that of target, so the instances of clones appear there, while the
 * originals belong to source or stand free. CloneRepresentation gives a clone that other products
 * can use too; the mono-instantiable form gives one tied to target. Several tests delete the
 * originals after cloning, so that what a clone still shows cannot come from them. The last test
 * drives the duplicate engine directly.
 */
#include "AssemblyTest.h"
#include "KnowledgeValues.h"
#include "NUQBusinessRules.h"
#include "NUQIPC2Component.h"
#include "NUQIPLMPrdCloneRepresentation.h"
#include "NUQPLMBaseExtensionsServices.h"
#include "NUQPLMBasicStructureServices.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPLMRepInstanceCreationServices.h"
#include "NUQPLMSessionDuplicateEngine.h"
#include "NUQPLMSpaceServices.h"
#include "PLMIPublications.h"
#include "RepresentationBuilder.h"

namespace {

using Representations = NUQListValNUQIPsiRepresentationReference_var;

class RepresentationCloning : public AssemblyTest {
 protected:
  // Returns the extension the object already has or adds it, so callers can store values on the
  // result. The check is an EXPECT because ASSERT macros need a function that returns void.
  static Object Extend(const Object& object, std::string_view type) {
    Object extension;
    EXPECT_EQ(NUQPLMBaseExtensionsServices::GetOrCreateExtensionByName(object.Get(), type, extension), S_OK);
    return extension;
  }

  static Object Extension(const Object& object, std::string_view type) {
    return As<NUQIPC2Component>(object)->FindExtension(NUQPLMTypeH(type));
  }

  static Object PortOf(const Object& representation, std::string_view name) {
    PLMIPublication_var port;
    // An absent port is null, which the tests compare.
    std::ignore = As<PLMIPublications>(representation)->GetByName(name, port);
    return port;
  }

  // Gives the product its own shape with the two values that cloning must change, so a test can
  // tell a reset from a plain copy.
  static Object MandatoryShape(const Object& product) {
    Object shape = Rep::OwnShape(product, "Shape");
    Store(shape, NUQAttr::kIsMandatory, true);
    Store(shape, NUQAttr::kUsage, NUQAttrValue::kUsage3DPart);
    return shape;
  }

  const Object source = Reference("Source");
  const Object target = Reference("Target");
  const NUQIPLMPrdCloneRepresentation_var cloning = target;
  NUQIPsiRepresentationReference_var clone;
  Representations clones;
};

TEST_F(RepresentationCloning, CopiesContentExtensionsAndPorts) {
  const Object shape = Rep::Shape("Shape");
  const Object instance = Rep::Attach(source, shape);
  const Object face = Rep::Feature(shape, {.alias = "Face"});
  PLMIPublication_var port;
  ASSERT_EQ(As<PLMIPublications>(shape)->AddFromType(nullptr, "Top", {}, {}, face, port), S_OK);
  Store(Extend(shape, NUQTypeName::kPGPWidthExtension), NUQAttr::kPGPWidth, 3);
  // Saved before cloning, so that an unsaved clone shows this state was not copied.
  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(shape.Get()), S_OK);

  ASSERT_EQ(cloning->CloneRepresentation(shape, clone), S_OK);
  EXPECT_EQ(NameOf(clone), "__DUP__Shape");
  EXPECT_FALSE(NUQPLMRepInstanceCreationServices::IsRepReferenceSaved(clone));
  EXPECT_EQ(Stored(Extension(clone, NUQTypeName::kPGPWidthExtension), NUQAttr::kPGPWidth), 3);
  EXPECT_THAT(NamesOf(Rep::Shown(target)), ElementsAre("__DUP__Shape.1"));
  EXPECT_EQ(Rep::InstancesOf(clone), Rep::Shown(target));
  EXPECT_THAT(Rep::InstancesOf(shape), ElementsAre(instance));
  EXPECT_EQ(PortOf(shape, "Top"), port);

  // With the original face gone, a port of the clone that still pointed to it would be broken.
  ASSERT_EQ(TryDelete(source), S_OK);
  ASSERT_EQ(TryDelete(shape), S_OK);
  ASSERT_EQ(Rep::Content(clone).Features().size(), 1U);
  PLMPublicationProperties status;
  ASSERT_EQ(As<PLMIPublication>(PortOf(clone, "Top"))->GetStatus(status), S_OK);
  EXPECT_TRUE(status.isPointing && !status.isBroken) << "the port publishes the clone's own face";
}

TEST_F(RepresentationCloning, TurnsAMandatoryShapeIntoAShareableOneOfNoOwner) {
  const Object shape = MandatoryShape(source);
  // The clone loses the mandatory flag and goes from 3DPart to 3DShape usage, while the original
  // keeps its flag. A further product can attach the clone, and it outlives the product it was
  // copied from.
  ASSERT_EQ(cloning->CloneRepresentation(shape, clone), S_OK);
  EXPECT_EQ(Stored(clone, NUQAttr::kIsMandatory), false);
  EXPECT_EQ(Stored(clone, NUQAttr::kUsage), NUQAttrValue::kUsage3DShape);
  EXPECT_EQ(Stored(shape, NUQAttr::kIsMandatory), true);
  EXPECT_EQ(Rep::TryAttach(Reference("Other"), clone), S_OK);

  ASSERT_EQ(TryDelete(source), S_OK);
  EXPECT_FALSE(clone->IsNull());
}

TEST_F(RepresentationCloning, CopiesAOnceInstantiableShapeWithItsInstance) {
  const Object shape = MandatoryShape(source);
  const Object instance = Rep::Shown(source).First();
  Extend(instance, NUQTypeName::kPGPShowExtension);

  // The same shape twice in the list gives two clones, each with its own instance in target,
  // numbered .1 and .2. Positions in these lists count from 1. The extension on the source
  // instance comes along, and attaching a clone a second time is refused.
  ASSERT_EQ(cloning->CloneMonoInstantiableRepresentationList({shape, shape}, clones), S_OK);
  ASSERT_EQ(clones.Size(), 2);
  EXPECT_THAT(NamesOf(Rep::Shown(target)), ElementsAre("__DUP__Shape.1", "__DUP__Shape.2"));
  for (const int position : {1, 2}) {
    const Object copy = Rep::Shown(target)[position];
    EXPECT_THAT(Rep::InstancesOf(clones[position]), ElementsAre(copy));
    EXPECT_TRUE(Extension(copy, NUQTypeName::kPGPShowExtension));
    EXPECT_EQ(Stored(clones[position], NUQAttr::kIsMandatory), false);
    EXPECT_EQ(Rep::TryAttach(source, clones[position]), E_FAIL);
  }
  EXPECT_THAT(Rep::Shown(source), ElementsAre(instance));

  ASSERT_EQ(TryDelete(target), S_OK);
  EXPECT_TRUE(clones.First()->IsNull()) << "it belongs to its new product";
}

TEST_F(RepresentationCloning, RefusesTheWholeListBeforeCopyingAnything) {
  const Object good = Rep::OwnShape(source, "Good");
  const Object external = Rep::OwnShape(source, "External");
  Extend(external, NUQTypeName::kXCADRepExtension);
  const Object legacy = Rep::OwnShape(source, "Legacy");
  Rep::Content(legacy).streams.isK1InK2 = true;
  const Object deleted = Rep::Shape("Deleted");
  ASSERT_EQ(TryDelete(deleted), S_OK);

  // The good shape comes first in the mixed lists, so copying while the list is still being
  // checked would leave a clone for the two empty checks at the end to find.
  EXPECT_EQ(cloning->CloneRepresentationList({}, clones), E_INVALIDARG);
  EXPECT_EQ(cloning->CloneRepresentationList({good, nullptr}, clones), E_INVALIDARG);
  EXPECT_EQ(cloning->CloneRepresentationList({good, external}, clones), E_INVALIDARG);
  EXPECT_EQ(cloning->CloneRepresentationList({good, deleted}, clones), E_FAIL);
  EXPECT_THAT(cloning->CloneRepresentationList({good, legacy}, clones), IsRefusedWith("ProductERR_2317"));
  EXPECT_EQ(cloning->CloneMonoInstantiableRepresentationList({good, Rep::Shape("Shared")}, clones), E_INVALIDARG);
  EXPECT_EQ(cloning->CloneRepresentation(external, clone), E_FAIL);
  // A refusal by the rule comes back as E_FAIL, not as the rule's own E_UNEXPECTED.
  NUQBusinessRules::Current().checkAggregation = [](NUQBaseUnknown*, const Objects&) { return E_UNEXPECTED; };
  EXPECT_EQ(cloning->CloneRepresentationList({good}, clones), E_FAIL);

  EXPECT_THAT(clones, IsEmpty());
  EXPECT_THAT(Rep::Shown(target), IsEmpty());
}

TEST_F(RepresentationCloning, HandsOutACloneWhoseInstanceIsRefused) {
  const Object shape = Rep::OwnShape(source, "Shape");
  NUQBusinessRules& rules = NUQBusinessRules::Current();
  rules.initializeAttributes = [](const auto&) { return E_FAIL; };
  // Accepts the original and refuses its copies, so cloning gets past its first check and only the
  // instance of the clone fails. Both calls still return S_OK, and the second adds its clone to
  // the list left by the first, which makes 2.
  rules.checkAggregation = [&](NUQBaseUnknown*, const Objects& children) {
    return children.Contains(shape) ? S_OK : E_FAIL;
  };
  EXPECT_EQ(cloning->CloneRepresentationList({shape}, clones), S_OK);
  EXPECT_EQ(cloning->CloneMonoInstantiableRepresentationList({shape}, clones), S_OK);
  EXPECT_EQ(clones.Size(), 2);
  EXPECT_THAT(Rep::Shown(target), IsEmpty());
}

TEST_F(RepresentationCloning, CopiesTheCompositionObject) {
  using Structure = NUQPLMBasicStructureServices;
  const auto& relation = NUQPLMType::Declare({.name = "PLMCoreRepComposition", .coreType = NUQPLMCoreType::Relation});
  const auto& layers = NUQPLMType::Declare({.name = "Layers"});
  const Object shape = Rep::Shape(std::string(100, 's'));
  const Object original = Structure::CreateComposedBusinessObject(NUQOmxSR<NUQIInstance>(shape), uDefaultKey,
                                                                  layers.Name(), relation.Name());
  ASSERT_TRUE(original);

  ASSERT_EQ(cloning->CloneRepresentation(shape, clone), S_OK);
  // The prefix takes 7 characters, so the name of 100 is cut to its first 93 and the clone's name
  // is again 100 long.
  EXPECT_EQ(NameOf(clone), "__DUP__" + std::string(93, 's'));
  // Deleting the shape takes its composed object along, so the one entity found from the clone
  // must be the clone's own.
  ASSERT_EQ(TryDelete(shape), S_OK);
  EXPECT_TRUE(original->IsNull());
  EXPECT_EQ(Structure::GetEntitiesRelatedToRelationFromEntity(NUQEntitySR(clone), uDefaultKey, relation.Name()).Size(),
            1);
}

TEST_F(RepresentationCloning, TheEngineDuplicatesAllOrNothing) {
  const Object shape = Rep::Shape("Shape");
  const Object onlyInstance = Rep::InstancesOf(Rep::OwnShape(source, "Own")).First();
  const auto engine = NUQPLMSessionDuplicateEngineToolbox::GetSessionDuplicateEngine();
  NUQPLMID copy;
  NUQPLMID impossible;
  ASSERT_EQ(engine->Add(NUQEntitySR(shape).Get(), copy), S_OK);
  // Add accepts the instance without its shape and returns S_OK; the failure comes only with Run.
  // The shape added first is not kept either, as the identifier handed out for its copy binds to
  // nothing.
  ASSERT_EQ(engine->Add(NUQEntitySR(onlyInstance).Get(), impossible), S_OK);
  EXPECT_EQ(engine->Run(), E_FAIL);
  EXPECT_FALSE(NUQPLMSpaceServices::GetResolutionSpace()->Bind(copy));
}

}  // namespace
