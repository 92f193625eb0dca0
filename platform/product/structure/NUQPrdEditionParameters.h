#pragma once

#include "NUQUnicodeString.h"

/// What the product modeler is told about a creation or an insertion.
struct NUQPrdModelerEditionParameters {
  /// False when a 3D part is being made.
  bool IsAProductReference() const { return isProductReference; }
  bool IsAContinuousQuantityInstance() const { return isContinuousQuantityInstance; }
  /// An insertion is to be declared for rerouting.
  bool IsUFORerouteServiceDeclared() const { return isRerouteDeclared; }
  /// Empty to have one generated.
  const NUQUnicodeString& GetRepInstanceName() const { return repInstanceName; }

  bool isProductReference = true;
  bool isContinuousQuantityInstance = false;
  bool isRerouteDeclared = false;
  NUQUnicodeString repInstanceName;
};

/// What an application says about an edit.
struct NUQPrdEditionParameters {
  bool IsATerminalReference() const { return isTerminalReference; }
  /// The application declares the operation for rerouting itself.
  bool IsUFORerouteServiceDoneByApp() const { return isRerouteDoneByApp; }
  const NUQPrdModelerEditionParameters& GetModelerParameters() const { return modeler; }

  bool isTerminalReference = false;
  bool isRerouteDoneByApp = false;
  NUQPrdModelerEditionParameters modeler;
};
