#pragma once

#include "NUQBRExtraParameters.h"
#include "NUQIAdpEnvironment.h"
#include "NUQPrdLogLevel.h"

/// The log channel "model", and the texts that the creation of a reference writes to it.
namespace NUQPrdCreationLog {

extern const NUQPrdLogLevel verbose;
extern const NUQPrdLogLevel info;
extern const NUQPrdLogLevel warning;
extern const NUQPrdLogLevel error;

/// Streams as "step returns [E_FAIL]".
struct Returns {
  std::string_view step;
  HRESULT result;
};
std::ostream& operator<<(std::ostream& stream, const Returns& returns);

/// Writes the result of a step and the reason to `error`, and passes the result on.
HRESULT Refusal(std::string_view step, HRESULT result, std::string_view reason = {});

/// Describes a request to `info`.
void WriteInputs(const NUQIType_var& type, const NUQListValNUQIHyxParm_var& attributes,
                 const NUQIAdpEnvironment* environment, const NUQBRExtraParameters* occasion, bool hasOutput);

}  // namespace NUQPrdCreationLog
