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

  /// Which controlled values a new representation gets.
  bool IsAMandatory3DPartShape() const { return isMandatory3DPartShape; }
  bool IsRepresentationNatureToValuate() const { return isRepresentationNatureToValuate; }
  bool IsRepresentationA3DPartShape() const { return isRepresentationA3DPartShape; }
  bool IsRepresentationA3DRepShape() const { return isRepresentationA3DRepShape; }
  /// Its content: of the authoring type, else a document of another application, else none.
  const NUQUnicodeString& GetAuthoringType() const { return authoringType; }
  const NUQUnicodeString& GetDocumentType() const { return documentType; }
  const NUQUnicodeString& GetDocumentPath() const { return documentPath; }

  void SetInstanceAsContinuousQuantity() { isContinuousQuantityInstance = true; }
  void UnsetUFORerouteService() { isRerouteDeclared = false; }

  bool isProductReference = true;
  bool isContinuousQuantityInstance = false;
  bool isRerouteDeclared = false;
  NUQUnicodeString repInstanceName;
  bool isMandatory3DPartShape = false;
  bool isRepresentationNatureToValuate = false;
  bool isRepresentationA3DPartShape = false;
  bool isRepresentationA3DRepShape = false;
  NUQUnicodeString authoringType;
  NUQUnicodeString documentType;
  NUQUnicodeString documentPath;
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
