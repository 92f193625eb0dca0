/*
 * Checks what a representation carries: features, loaded data, applicative containers, a bounding
 * box and an update status. The fixture gives one shape a feature named Face and keeps two
 * interface views, one on the shape for its containers and one on the product for its services.
 * Tests change the content through Rep::Content and then observe it through the instances that
 * show it, or through a copy once the original is deleted.
 */
#include "NUQEntityStore.h"
#include "NUQIAlias.h"
#include "NUQIDocRoots.h"
#include "NUQIOmbMasterSDUpdateStatus.h"
#include "NUQIPLMClientCoreRepReference.h"
#include "NUQIPLMLinkable.h"
#include "NUQIPathAccess.h"
#include "NUQIPrdReferenceServices.h"
#include "NUQIPsiRepRefApplicativeDataAccess.h"
#include "NUQOmbLinkProtectedServices.h"
#include "NUQPrdPccRepPrivateServices.h"
#include "PLMIBoundingBoxMgt.h"
#include "RepresentationTest.h"
#include "ScopedComponent.h"

namespace {

using Retrieval = NUQPrdPccRepPrivateServices;

// Has no behaviour of its own; the tests compare its identity to see which object is handed out.
class Mesh final : public NUQI3DGeoVisu {};

class Document final : public NUQIDocRoots {
 public:
  // The caller gets a list of its own, built from roots at each call, so a test may change roots
  // after the document is loaded.
  std::unique_ptr<Objects> GiveDocRoots() const override { return std::make_unique<Objects>(roots); }

  Objects roots;
};

class Content : public RepresentationTest {
 protected:
  static Object HolderOf(const Object& feature) {
    NUQIPsiRepresentationReference_var holder;
    // A feature outside any representation has none, which the tests compare.
    std::ignore = Retrieval::RetrieveRepRefOfLinkableObj(feature, holder);
    return holder;
  }

  static Object Container(const NUQIPsiRepRefApplicativeDataAccess_var& representation, std::string_view name) {
    Object container;
    // An absent container is null, which the tests compare.
    std::ignore = representation->RetrieveApplicativeContainer(name, CLSID_NUQBaseUnknown, container.Out());
    return container;
  }

  // The order of these members matters: face and containers are made from shape, which therefore
  // has to be initialised first.
  const Object shape = Rep::Shape("Shape");
  const Object face = Rep::Feature(shape, {.alias = "Face"});
  const NUQIPsiRepRefApplicativeDataAccess_var containers = shape;
  const NUQIPrdReferenceServices_var services = product;
};

TEST_F(Content, LeadsFromAFeatureToTheInstancesThatShowIt) {
  const Object first = Rep::Attach(product, shape);
  Rep::Attach(product, Rep::Shape("Other"));
  const Object second = Rep::Attach(product, shape);

  // The product in the list shows two things: a failed call leaves the list as it was, and a
  // successful one replaces its content instead of appending.
  Objects found{product};
  EXPECT_EQ(services->RetrieveRepInstances(product, found), E_FAIL);
  EXPECT_THAT(found, ElementsAre(product));
  EXPECT_EQ(services->RetrieveRepInstances(face, found), S_OK);
  EXPECT_THAT(found, ElementsAre(first, second));

  // Root does not contain the product yet, so nothing is found under it. That is a success with an
  // emptied list, not a failure.
  const Object root = Reference("Root");
  EXPECT_EQ(Retrieval::RetrieveRepInstances(root, face, found), S_OK);
  EXPECT_THAT(found, IsEmpty());
  EXPECT_EQ(Retrieval::RetrieveRepInstances(Add(root, product), shape, found), S_OK);
  EXPECT_THAT(found, ElementsAre(first, second));

  // Hides the component while this object lives, so the last call meets a missing service and not
  // a missing feature.
  const auto absent = ScopedComponent(std::string(kPLMLinkableComponent), nullptr);
  EXPECT_EQ(services->RetrieveRepInstances(face, found), E_UNEXPECTED);
}

TEST_F(Content, HasFeaturesThatGoWithIt) {
  const Object note = Rep::Feature(shape, {.isInMainSD = false, .hasPath = false});
  bool isInMain = false;
  EXPECT_EQ(NUQOmbLinkProtectedServices::IsInMainSD(face.Get(), isInMain), S_OK);
  EXPECT_TRUE(isInMain);
  // isInMain is true from the call above, so a false here must have been written by this one.
  EXPECT_EQ(NUQOmbLinkProtectedServices::IsInMainSD(note.Get(), isInMain), S_OK);
  EXPECT_FALSE(isInMain);
  EXPECT_EQ(As<NUQIAlias>(face)->GetAlias(), "Face");
  EXPECT_THAT(NUQOmxSR<NUQPathElement>::Adopt(As<NUQIPathAccess>(face)->GetPathElement())->Elements(),
              ElementsAre(face));
  EXPECT_FALSE(As<NUQIPathAccess>(note));

  // Features die with their representation, and a dead feature leads to no holder.
  ASSERT_EQ(TryDelete(shape), S_OK);
  EXPECT_TRUE(face->IsNull());
  EXPECT_EQ(HolderOf(face), nullptr);
}

TEST_F(Content, IsListedOncePerInstanceWhenLoaded) {
  Rep::Attach(product, shape);
  Rep::Attach(product, Rep::Shape("Unloaded"));
  Rep::Attach(product, shape);
  std::unique_ptr<NUQListPtrNUQBaseUnknown> data;
  // Without loaded data the call succeeds and leaves the pointer null rather than giving an empty
  // list, so callers must test it before use.
  EXPECT_EQ(services->ListLoadedDataOfRepresentations(data), S_OK);
  EXPECT_EQ(data, nullptr);

  const Object mesh = NUQMake<Mesh>();
  Rep::Content(shape).SetLoadedData(mesh);
  EXPECT_EQ(services->ListLoadedDataOfRepresentations(data), S_OK);
  ASSERT_NE(data, nullptr);
  // One entry per instance and not per representation: the shape is attached twice, and the
  // representation without data adds nothing.
  EXPECT_THAT(*data, ElementsAre(mesh, mesh));
}

TEST_F(Content, IsDisplayedByItsDataOrTheirFirstRoot) {
  const NUQIPrdRepInstance_var instance = Rep::Attach(product, shape);
  NUQUnicodeString type;
  EXPECT_EQ(instance->GetRepresentationType(type), S_OK);
  EXPECT_EQ(type, "NUQPart");
  NUQI3DGeoVisu_var shown;
  EXPECT_EQ(instance->GetVisualization(shown.Out()), E_FAIL);

  const Object mesh = NUQMake<Mesh>();
  Rep::Content(shape).SetLoadedData(mesh);
  EXPECT_EQ(instance->GetVisualization(shown.Out()), S_OK);
  EXPECT_EQ(shown, mesh);

  const auto document = NUQMake<Document>();
  // The document is no visualization itself, so its roots are tried. Without a root the answer is
  // E_NOINTERFACE, unlike the E_FAIL for no data at all.
  Rep::Content(shape).SetLoadedData(document);
  EXPECT_EQ(instance->GetVisualization(shown.Out()), E_NOINTERFACE);
  // The mesh shown earlier comes second, so a result left over from the previous call would be
  // noticed.
  document->roots = {NUQMake<Mesh>(), mesh};
  EXPECT_EQ(instance->GetVisualization(shown.Out()), S_OK);
  EXPECT_EQ(shown, document->roots.First());
}

TEST_F(Content, KeepsApplicativeContainersByName) {
  Object made;
  ASSERT_EQ(containers->CreateApplicativeContainer(made.Out(), "WeldContainer", CLSID_NUQBaseUnknown,
                                                   "FeatureContainer", "Welds"),
            S_OK);
  EXPECT_TRUE(made->IsAKindOf("FeatureContainer"));
  // The container answers to the name it was given and to its type.
  EXPECT_EQ(Container(shape, "Welds"), made);
  EXPECT_EQ(Container(shape, "WeldContainer"), made);

  Object other;
  EXPECT_EQ(containers->CreateApplicativeContainer(other.Out(), "BoltContainer", CLSID_NUQBaseUnknown, "", "Welds"),
            E_FAIL);
  // The type does not offer the requested interface. The failed creation leaves no container
  // behind, as the lookup of Bolts shows.
  EXPECT_EQ(containers->CreateApplicativeContainer(other.Out(), "BoltContainer", NUQIAlias::ClassId(), "", "Bolts"),
            E_FAIL);
  EXPECT_EQ(containers->RetrieveApplicativeContainer("Bolts", CLSID_NUQBaseUnknown, other.Out()), E_FAIL);
  EXPECT_EQ(containers->RetrieveApplicativeContainer("Welds", NUQIAlias::ClassId(), other.Out()), E_NOINTERFACE);
}

TEST_F(Content, RefusesAContainerThatWouldPassForAnotherObject) {
  Object made;
  // Each name is refused in both roles, as the type of the container and as the type from which
  // Heir would derive.
  for (const char* type : {"PCCMemWEQReference", "NUQEntity", "NUQOmbFeature", "NUQIPrdObject"}) {
    EXPECT_EQ(containers->CreateApplicativeContainer(made.Out(), type, CLSID_NUQBaseUnknown, "", ""), E_FAIL) << type;
    EXPECT_EQ(containers->CreateApplicativeContainer(made.Out(), "Heir", CLSID_NUQBaseUnknown, type, ""), E_FAIL)
        << type;
  }
}

TEST_F(Content, SurvivesDuplicationAndTheLossOfTheOriginal) {
  const Object mesh = NUQMake<Mesh>();
  Rep::Content(shape).SetLoadedData(mesh);
  Object welds;
  ASSERT_EQ(containers->CreateApplicativeContainer(welds.Out(), "Welds", CLSID_NUQBaseUnknown, "", ""), S_OK);
  ASSERT_EQ(As<PLMIBoundingBoxMgt>(shape)->SetAbstract3DRepRefBBPoints({}, {1, 2, 3}), S_OK);

  const Object copy = NUQEntityStore::Current().Copy(NUQEntity::Of(shape.Get()), nullptr, nullptr);
  // With the original gone, whatever the copy still answers must be its own.
  ASSERT_EQ(TryDelete(shape), S_OK);
  EXPECT_EQ(ContentOf(copy), "NUQPart");
  // Loaded data is shared, not duplicated: the copy has the same mesh, and a search by that mesh
  // now leads to the copy.
  EXPECT_EQ(Rep::Content(copy).LoadedData(), mesh);
  EXPECT_EQ(NUQOmbRepContent::Holding(mesh.Get()), &Rep::Content(copy));
  // Containers are duplicated, in contrast to loaded data: the copy has a Welds container, but a
  // different object.
  EXPECT_THAT(Container(copy, "Welds"), testing::AllOf(testing::Ne(nullptr), testing::Ne(welds)));
  ASSERT_EQ(Rep::Content(copy).Features().size(), 1U);
  EXPECT_EQ(HolderOf(Rep::Content(copy).Features()[0]), copy);
  NUQMathVector low;
  NUQMathVector high;
  EXPECT_EQ(As<PLMIBoundingBoxMgt>(copy)->GetAbstract3DRepRefBBPoints(low, high), S_OK);
  EXPECT_EQ(high, (NUQMathVector{1, 2, 3}));
}

TEST_F(Content, ReportsTheUpdateStatusOfTheClientCore) {
  EXPECT_EQ(As<NUQIPLMClientCoreRepReference>(shape)->SetUpdateStatus("MustBeRebuilt"), S_OK);
  // The status is set as text through one interface and read as an enumeration value through the
  // other.
  EXPECT_EQ(As<NUQIOmbMasterSDUpdateStatus>(shape)->GetUpdateStatus(), PLMRepresentationUpdateStatus::MustBeRebuilt);
}

}  // namespace
