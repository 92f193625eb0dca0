/*
 * Checks the stored form of a repositioning matrix, the test that a transformation must pass to
 * count as valid, and the removal of graphic overrides from an instance. The matrix tests share
 * one relation from the car to {door, hinge}, created without a matrix, and reach its raw values
 * through attributes bound to it. That shows what the services really store and how they read
 * damaged data. Transformations are in millimetres, the stored list is in metres.
 */
#include <limits>

#include "NUQIPCCSRAttributes.h"
#include "NUQPLMLifeCycle.h"
#include "NUQPrdAttributesServices.h"
#include "RepositioningTest.h"

namespace {

using Services = NUQPrdAttributesServices;

class StoredMatrix : public RepositioningTest {
 protected:
  // Binding needs the relation, which is already made when the body runs because members are
  // initialised first.
  StoredMatrix() { EXPECT_EQ(NUQIPCCSRAttributes::Bind(relation, attributes), S_OK); }

  // Expects the list to be there, so a matrix has to be written before the call.
  std::vector<double> StoredValues() const {
    NUQOmxKeyValueBlock block;
    EXPECT_EQ(attributes->GetBlock(NUQPLMTypeH("PMRRepositionableExtension"), block), S_OK);
    std::vector<double> values;
    for (const NUQOmxAny& value : *block.Find("V_PMR_MathConventionMatrix")->As<NUQOmxAny::List>()) {
      values.push_back(*value.As<double>());
    }
    return values;
  }

  // Bypasses the services, so lists of a wrong length or type can be stored too.
  void StoreValues(NUQOmxAny::List values) const {
    NUQOmxKeyValueBlock block;
    EXPECT_EQ(block.SetValue("V_PMR_MathConventionMatrix", NUQOmxAny::CreateList(std::move(values))), S_OK);
    EXPECT_EQ(attributes->SetBlock(NUQPLMTypeH("PMRRepositionableExtension"), block), S_OK);
  }

  const PLMLinkFacade relation = BarePosition(car, {door, hinge});
  NUQIPCCSRAttributes_var attributes;
};

TEST_F(StoredMatrix, IsRowsThenMetresFromEitherTypeAndOnlyOneWriterStamps) {
  const auto isQuarterTurn =
      testing::Pointwise(testing::DoubleEq(), std::vector<double>{0, -1, 0, 1, 0, 0, 0, 0, 1, 0.01, 0.02, 0.03});
  NUQFLPValidTransfoMatrix valid;
  ASSERT_EQ(NUQFLPValidTransfoMatrix::TryMakeValidMatrix(kQuarterTurn, NUQFLP_InMillimeters, valid), S_OK);
  EXPECT_EQ(NUQPLMLifeCycle::MarkSaved(car.Get()), S_OK);

  // Hands over a copy of the facade, so relation stays usable for the calls that follow.
  EXPECT_EQ(Services::WritePMRMatrix_NoTouch(PLMLinkFacade(relation), kQuarterTurn), S_OK);
  EXPECT_THAT(StoredValues(), isQuarterTurn);
  // Empties the list, so the next comparison cannot pass on what the first writer left.
  StoreValues({});
  EXPECT_EQ(Services::WritePMRMatrix_NoTouch(PLMLinkFacade(relation), valid), S_OK);
  EXPECT_THAT(StoredValues(), isQuarterTurn);
  EXPECT_FALSE(NUQPLMLifeCycle::IsModified(car.Get()));

  EXPECT_EQ(Services::WritePMRMatrix(PLMLinkFacade(relation), valid), S_OK);
  EXPECT_TRUE(NUQPLMLifeCycle::IsModified(car.Get()));
  // The matrix belongs to the relation; the car's own position is unchanged.
  EXPECT_THAT(Absolute({car}), IsAt(Translation(10, 0, 0)));
  NUQMathTransformation read;
  EXPECT_EQ(Services::ReadPMRMatrix(relation, read), S_OK);
  EXPECT_THAT(read, IsAt(kQuarterTurn));

  EXPECT_EQ(Services::WritePMRMatrix(PLMLinkFacade(), valid), E_FAIL);
}

TEST_F(StoredMatrix, ADamagedOneLeavesTheOutputAlone) {
  NUQMathTransformation read = kQuarterTurn;
  EXPECT_EQ(Services::ReadPMRMatrix(relation, read), E_FAIL);
  // Eleven values, one too few. The next list has twelve, but the last is text.
  StoreValues({1., 0., 0., 0., 1., 0., 0., 0., 1., 0., 0.});
  EXPECT_EQ(Services::ReadPMRMatrix(relation, read), E_FAIL);
  StoreValues({1., 0., 0., 0., 1., 0., 0., 0., 1., 0., 0., "far"});
  EXPECT_EQ(Services::ReadPMRMatrix(relation, read), E_FAIL);
  EXPECT_EQ(read, kQuarterTurn);

  // Values after the twelfth are ignored, whatever their type. The twelfth, 1 metre, is read as
  // 1000 millimetres.
  StoreValues({1., 0., 0., 0., 1., 0., 0., 0., 1., 0., 0., 1., "never read"});
  EXPECT_EQ(Services::ReadPMRMatrix(relation, read), S_OK);
  EXPECT_THAT(read, IsAt(Translation(0, 0, 1000)));
}

TEST_F(StoredMatrix, OnlyFiniteOrthonormalTransformationsAreValid) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // A mirror image is orthonormal and is accepted. An entry off by 1e-8 passes as rounding, one
  // off by 1e-4 does not.
  const std::pair<NUQMathTransformation, HRESULT> cases[] = {
      {{{{-1, 0, 0, 0, 1, 0, 0, 0, 1}}, {}}, S_OK},
      {{{{1, 1e-8, 0, 0, 1, 0, 0, 0, 1}}, {}}, S_OK},
      {{{{1, 1e-4, 0, 0, 1, 0, 0, 0, 1}}, {}}, E_INVALIDARG},
      {{{{kNaN, 0, 0, 0, 1, 0, 0, 0, 1}}, {}}, E_INVALIDARG},
      {kStretch, E_INVALIDARG},
      {Translation(0, 0, std::numeric_limits<double>::infinity()), E_INVALIDARG}};
  NUQFLPValidTransfoMatrix valid;
  for (const auto& [transformation, expected] : cases) {
    EXPECT_EQ(NUQFLPValidTransfoMatrix::TryMakeValidMatrix(transformation, NUQFLP_InMillimeters, valid), expected)
        << transformation;
  }

  EXPECT_EQ(NUQFLPValidTransfoMatrix::TryMakeValidMatrix(kQuarterTurn, NUQFLP_InMeters, valid), S_OK);
  // 10 metres become 10000 millimetres. Column order begins with the column (0, 1, 0), where the
  // stored list begins with the row (0, -1, 0).
  EXPECT_THAT(valid.Coeffs(NUQFLP_InMillimeters, NUQFLP_ColumnMajorOrder),
              ElementsAre(0, 1, 0, -1, 0, 0, 0, 0, 1, 10000, 20000, 30000));
}

using GraphicOverrideRemoval = RepositioningTest;

TEST_F(GraphicOverrideRemoval, GoesFromTheYoungestAndLogsWhatItCannotFollow) {
  const Object pin = Add(doorRef, hingeRef);
  for (const Objects& pointed : {Objects{door}, Objects{door, pin}, Objects{door, hinge}}) {
    NUQPrdSRServices::CreateSR(car.Get(), pointed, NUQPrdPGPConstants::SR_ON_INST_PGP_PATH);
  }
  BarePosition(car, {door});
  // Leaves the second of the three overrides pointing to a deleted instance. It is removed as
  // well, but gives a report in place of an event.
  ASSERT_EQ(TryDelete(pin), S_OK);
  recorder.Clear();

  EXPECT_EQ(Services::RemoveAllPGPSRs(*As<NUQIPLMProducts>(car)), S_OK);
  EXPECT_EQ(As<NUQIPC2Component>(car)->CountSRs(NUQPrdPGPConstants::SR_ON_INST_PGP_PATH), 0);
  // The position relation is of another kind and has to survive.
  EXPECT_EQ(PositionCount(car), 1);
  EXPECT_THAT(recorder.Reports(), ElementsAre("PRD_RemoveAllPGPSRs_BadSR1"));
  ASSERT_THAT(recorder.Actions(), ElementsAre(Action::ModifyGraphicProperties, Action::ModifyGraphicProperties));
  // The hinge's override was created last and is announced first; the door's was created first and
  // comes last.
  EXPECT_THAT(recorder.events[0].objects, ElementsAre(hinge));
  EXPECT_THAT(recorder.events[1].objects, ElementsAre(door));

  // Having nothing to remove is a success, while a deleted instance is a failure.
  EXPECT_EQ(Services::RemoveAllPGPSRs(*As<NUQIPLMProducts>(car)), S_OK);
  EXPECT_EQ(Services::RemoveAllPGPSRs(*As<NUQIPLMProducts>(pin)), E_FAIL);
}

}  // namespace
