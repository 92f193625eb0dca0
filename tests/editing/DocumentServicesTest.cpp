/*
 * Checks the services that connect loose objects with documents and containers: which products a
 * document lists, which container an object belongs to, and what the document clipboard accepts.
 * The tests change the roots, the representation data or the attachments of the fixture's objects
 * and then ask the interfaces again.
 */
#include "AssemblyTest.h"
#include "NUQDocument.h"
#include "NUQICutAndPastable.h"
#include "NUQIObjectToContainer.h"
#include "NUQIPLMLinkable.h"
#include "NUQIPrdDocumentToProducts.h"
#include "RepresentationBuilder.h"
#include "ScopedComponent.h"

namespace {

class DocumentServices : public AssemblyTest {
 protected:
  Objects Products() const {
    Objects products;
    EXPECT_EQ(As<NUQIPrdDocumentToProducts>(document)->GetProducts(products), S_OK);
    return products;
  }

  const NUQOmxSR<NUQDocument> document = NUQMake<NUQDocument>(NUQDocument::kPartType);
  const Object first = Reference("P1");
  const Object second = Reference("P2");
  const Object shape = Rep::Shape("Shape");
};

TEST_F(DocumentServices, ListTheFirstRootOfALooseDocument) {
  EXPECT_THAT(Products(), IsEmpty());
  // `second` stands first although it was created later, so the order of the roots decides, and
  // one root is enough.
  document->roots = {second, first};
  EXPECT_THAT(Products(), ElementsAre(second));
}

TEST_F(DocumentServices, ListTheProductsThatShowTheDocumentOfARepresentation) {
  document->roots = {shape};
  Rep::Content(shape).SetLoadedData(document);
  EXPECT_THAT(Products(), IsEmpty());

  // `first` is attached twice and is listed twice: there is one entry per attachment, in order,
  // without merging duplicates.
  for (const Object& product : {first, second, first}) Rep::Attach(product, shape);
  EXPECT_THAT(Products(), ElementsAre(first, second, first));

  // As long as this object lives, nullptr stands in for the linkable component, and the
  // attachments are no longer found.
  const auto withoutLinks = ScopedComponent(std::string(kPLMLinkableComponent), nullptr);
  EXPECT_THAT(Products(), IsEmpty());
}

TEST_F(DocumentServices, GiveTheContainerOfEachLoadedObject) {
  const Object instance = Add(first, second);
  // A reference is its own container, an instance has its parent, and an attached representation
  // has the product that shows it.
  const std::pair<Object, Object> containers[] = {
      {first, first}, {instance, first}, {shape, shape}, {Rep::Attach(second, shape), second}};
  for (const auto& [object, container] : containers) {
    EXPECT_EQ(As<NUQIObjectToContainer>(object)->GetContainer(), container);
  }

  ASSERT_EQ(TryRemove(first, instance), S_OK);
  EXPECT_EQ(As<NUQIObjectToContainer>(instance)->GetContainer(), nullptr);
}

TEST_F(DocumentServices, PasteNothingThroughTheClipboardOfDocuments) {
  const NUQFormat format(PLMCompFormatId);
  for (const NUQICutAndPastable_var object :
       {first, Add(first, second), Rep::Attach(first, shape), Entity(NUQTypeName::kPort, "Port", first)}) {
    Objects pasted;
    EXPECT_THAT(object->ListPasteFormats({second}), IsEmpty());
    EXPECT_THAT(object->PasteObjects({second}, pasted, &format), IsEmpty());
    EXPECT_THAT(pasted, IsEmpty());
  }
}

}  // namespace
