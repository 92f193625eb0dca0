#pragma once

#include "AssemblyTest.h"
#include "KnowledgeValues.h"
#include "NUQITypeDictionary.h"
#include "NUQMsgCatalog.h"

/// Calls the product functions through the knowledge engine.
class KnowledgeFunctionTest : public AssemblyTest {
 protected:
  /// The ids of the errors raised, each of which must have a message.
  std::vector<std::string> Evaluate(std::string_view name, const Parameters& arguments,
                                    std::string_view package = "PRODUCT_Functions") {
    const NUQHandle<NUQIFunctionDictionary> functions = NUQGlobalFunctions::GetTypeDictionary();
    NUQHyxContext context;
    EXPECT_NE(functions->Evaluate(package, name, arguments, result, context), E_INVALIDARG) << name;

    std::vector<std::string> ids;
    for (const NUQLifEvaluationError& error : context.Errors()) {
      EXPECT_NE(NUQGetNlsString(error.catalog, error.id), error.id);
      ids.push_back(error.id);
    }
    return ids;
  }

  const NUQIHyxParm_var result = FlagParameter("result", true);
};
