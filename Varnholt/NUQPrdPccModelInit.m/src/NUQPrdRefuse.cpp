/*
 * Turns a message identifier of the product catalog and its parameters into an input error and
 * returns that error as a failure result.
 */
#include "NUQPrdRefuse.h"

#include "NUQProductErrorCatalog.h"

HRESULT NUQPrdRefuse(std::string_view messageId, std::vector<NUQUnicodeString> parameters, NUQSourceLocation where) {
  auto error = std::make_shared<NUQInputError>(messageId, NUQProductErrorCatalog);
  error->SetNLSDiagnosticParams(std::move(parameters));
  return NUQError::GetReturn(NUQReturnKind::Failure, std::move(error), where);
}
