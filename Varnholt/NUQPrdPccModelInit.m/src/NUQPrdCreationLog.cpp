/*
 * Builds the texts that the creation of a reference writes to its log. `Refusal` reports a step
 * that went wrong by way of the `Returns` stream operator, and `WriteInputs` reports a request by
 * way of the two `Describe` functions. Both only write, and change nothing of what they are given.
 */
#include "NUQPrdCreationLog.h"

namespace {

std::string_view NameOf(HRESULT result) {
  switch (result) {
    case S_OK:
      return "S_OK";
    case E_NOINTERFACE:
      return "E_NOINTERFACE";
    case E_FAIL:
      return "E_FAIL";
    case E_UNEXPECTED:
      return "E_UNEXPECTED";
    case E_OUTOFMEMORY:
      return "E_OUTOFMEMORY";
    case E_INVALIDARG:
      return "E_INVALIDARG";
    default:
      // The names are not exact for other codes: any further success reads "S_FALSE" and any
      // further failure, such as E_ACCESSDENIED, reads "E_UNDEFINED".
      return SUCCEEDED(result) ? "S_FALSE" : "E_UNDEFINED";
  }
}

// Two attributes read like "[Mass : 3][Color : red]". Null entries are skipped, so a list of
// nothing but nulls gives an empty text and not "[No Attributes]".
NUQString Describe(const NUQListValNUQIHyxParm_var& attributes) {
  if (attributes.IsEmpty()) return "[No Attributes]";
  NUQString text;
  for (const NUQIHyxParm_var& attribute : attributes) {
    if (attribute) text += "[" + attribute->Name().Utf8() + " : " + attribute->AsString().Utf8() + "]";
  }
  return text;
}

NUQString Describe(const NUQBRExtraParameters* occasion) {
  if (!occasion) return "NULL";
  return "BrId [" + occasion->ruleId + "] BrOperationDetail [" + occasion->operationDetail + "] OperationID [" +
         occasion->operationId + "] BrAttributesValue" + Describe(occasion->parameters);
}

}  // namespace

const NUQPrdLogLevel NUQPrdCreationLog::verbose(nuqprdtrace::model::verbose);
const NUQPrdLogLevel NUQPrdCreationLog::info(nuqprdtrace::model::info);
const NUQPrdLogLevel NUQPrdCreationLog::warning(nuqprdtrace::model::warning);
const NUQPrdLogLevel NUQPrdCreationLog::error(nuqprdtrace::model::error);

std::ostream& NUQPrdCreationLog::operator<<(std::ostream& stream, const Returns& returns) {
  return stream << returns.step << " returns [" << NameOf(returns.result) << "]";
}

// Returning `result` unchanged lets a caller log and leave in one statement. The value is not
// tested, so a success code would be written to `error` as well.
HRESULT NUQPrdCreationLog::Refusal(std::string_view step, HRESULT result, std::string_view reason) {
  error.Write(Returns{step, result}, reason);
  return result;
}

void NUQPrdCreationLog::WriteInputs(const NUQIType_var& type, const NUQListValNUQIHyxParm_var& attributes,
                                    const NUQIAdpEnvironment* environment, const NUQBRExtraParameters* occasion,
                                    bool hasOutput) {
  // Leaves before any text is built, so that a disabled level does not cost a walk through all the
  // attributes.
  if (!info.IsEnabled()) return;
  std::ostringstream text;
  // Null arguments are spelled out, so a request with missing inputs can be logged too.
  text << "Input Parameters : NUQIType_var [" << (type ? type->Name() : "NULL_var") << "], NUQListValNUQIHyxParm_var"
       << Describe(attributes) << ",NUQIAdpEnvironment * [" << (environment ? environment->name : "NULL")
       << "], NUQBRExtraParameters *  [" << Describe(occasion) << "], Output Parameter : NUQIPLMProducts *& ["
       << (hasOutput ? "NOT NULL" : "NULL") << "]";
  info.WriteWithoutLineEnd(text.str());
}
