#pragma once

#include "NUQHandle.h"
#include "NUQObject.h"

/// A document of the application. Its late type, such as "NUQProduct" or "NUQPart", derives from "NUQDocument".
class NUQDocument : public NUQObject {
 public:
  static constexpr std::string_view kProductType = "NUQProduct";
  static constexpr std::string_view kPartType = "NUQPart";

  explicit NUQDocument(std::string_view lateType);

  /// Its top objects, which it gives through `NUQIDocRoots`.
  NUQListValNUQBaseUnknown_var roots;
};
