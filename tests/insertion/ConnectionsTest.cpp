/*
 * Steps through the connections of one reference and through its disciplines, and pins down when
 * the iterator reads its list. Connect makes a connection in the shared frame and Iterate opens an
 * iterator on that frame. The tests then step with Next or drain with TakeRest, and add or delete
 * connections in between.
 */
#include "AssemblyTest.h"
#include "KnowledgeValues.h"
#include "NUQHyxPLMCoreServices.h"
#include "NUQIPLMPrivAssemblyConnections.h"
#include "NUQIPLMPrivAssemblyConnectionsDisciplines.h"

namespace {

class Connections : public AssemblyTest {
 protected:
  Object Connect() const {
    NUQEntitySR connection;
    EXPECT_EQ(NUQHyxPLMCoreServices::CreateConnectionFromType(TypeNamed(NUQTypeName::kConnection), uDefaultKey,
                                                              frame.Get(), connection),
              S_OK);
    return connection;
  }

  template <class Collection = NUQIPLMPrivAssemblyConnections>
  NUQIPrdIterator_var Iterate() const {
    NUQIPrdIterator_var iterator;
    EXPECT_EQ(As<Collection>(frame)->Iterator(iterator), S_OK);
    return iterator;
  }

  const Object frame = Reference("Frame");
};

TEST_F(Connections, AreIteratedWithoutTheInstances) {
  const Object first = Connect();
  Add(frame, Reference("Bolt"));
  const Object second = Connect();
  const NUQIPrdIterator_var iterator = Iterate();

  // A raw pointer must be null on entry. The refused call uses up no step, as TakeRest still
  // yields both connections.
  NUQBaseUnknown* occupied = frame.Get();
  EXPECT_EQ(iterator->Next(occupied), E_INVALIDARG);
  EXPECT_THAT(iterator->TakeRest(), ElementsAre(first, second));
  // An Object may come in filled; the step past the end fails and also clears it.
  Object next = frame;
  EXPECT_EQ(iterator->Next(next), E_FAIL);
  EXPECT_FALSE(next);
}

TEST_F(Connections, AreListedAgainOnlyUntilOneIsFound) {
  const NUQIPrdIterator_var iterator = Iterate();
  Object next;
  EXPECT_EQ(iterator->Next(next), E_FAIL);

  const Objects connections{Connect(), Connect(), Connect()};
  EXPECT_EQ(iterator->Next(next), S_OK);
  EXPECT_EQ(next, connections[1]);

  // The first step that found something fixed the list at three. The fourth connection is
  // therefore not among the rest, and the deleted second one still takes up a step before the
  // third.
  Connect();
  ASSERT_EQ(TryDelete(connections[2]), S_OK);
  EXPECT_EQ(iterator->Next(next), E_FAIL) << "a deleted connection fails its own step";
  EXPECT_THAT(iterator->TakeRest(), ElementsAre(connections[3]));
}

TEST_F(Connections, GoWithTheirReference) {
  const Object connection = Connect();
  const NUQIPrdIterator_var iterator = Iterate();
  ASSERT_EQ(TryDelete(frame), S_OK);
  EXPECT_TRUE(connection->IsNull());
  EXPECT_THAT(iterator->TakeRest(), IsEmpty());
}

TEST_F(Connections, HaveTheReferenceAsTheirOnlyDiscipline) {
  int count = 0;
  EXPECT_EQ(As<NUQIPLMPrivAssemblyConnectionsDisciplines>(frame)->Count(count), S_OK);
  EXPECT_EQ(count, 1);

  const NUQIPrdIterator_var iterator = Iterate<NUQIPLMPrivAssemblyConnectionsDisciplines>();
  NUQBaseUnknown* occupied = frame.Get();
  EXPECT_EQ(iterator->Next(occupied), E_INVALIDARG);
  EXPECT_THAT(iterator->TakeRest(), ElementsAre(frame));
  Object next = frame;
  EXPECT_EQ(iterator->Next(next), E_FAIL);
  EXPECT_FALSE(next);
}

}  // namespace
