#pragma once

/// The process's switches of the product structure. They are read at every use.
class NUQPrdInternalFlags {
 public:
  struct Values {
    /// Overrides are written as semantic relations rather than to the legacy stores.
    bool useNewModelForPGPCreation = true;
    bool useNewModelForPMRCreation = true;
    /// Cloning and replacing leave the aggregation rules to a knowledge script.
    bool deactivateBusinessLogicByZmoScriptAggregation = false;
    /// The customer's delete rule takes the place of the module's.
    bool activateBusinessLogicByZmoScriptDeleteForRepInstReplace = false;
    /// A representation may only be replaced by one of the same main type.
    bool forceSameTypeOnReplace = false;
  };

  /// The switches, to be set.
  static Values& Current();

  static bool UseNewModelForPGPCreation() { return Current().useNewModelForPGPCreation; }
  static bool UseNewModelForPMRCreation() { return Current().useNewModelForPMRCreation; }
  static bool DeactivateBusinessLogicByZmoScriptAggregation() {
    return Current().deactivateBusinessLogicByZmoScriptAggregation;
  }
  static bool ActivateBusinessLogicByZmoScriptDeleteForRepInstReplace() {
    return Current().activateBusinessLogicByZmoScriptDeleteForRepInstReplace;
  }
  static bool ForceSameTypeOnReplace() { return Current().forceSameTypeOnReplace; }
};
