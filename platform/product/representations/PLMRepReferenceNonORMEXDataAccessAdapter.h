/*
 * Reads and changes the path of a foreign document held in the main stream of a representation.
 * Each method starts from one private lookup that yields null unless the stream is foreign.
 */
#pragma once

#include "NUQOmbRepContent.h"
#include "PLMIRepReferenceNonORMEXDataAccess.h"

/// Gives access to a main stream that holds the document of another application; E_FAIL for any other.
class PLMRepReferenceNonORMEXDataAccessAdapter : public PLMIRepReferenceNonORMEXDataAccess {
 public:
  HRESULT GetContent(NUQUnicodeString& documentType, NUQUnicodeString& documentPath) const override {
    const NUQOmbRepContent* content = ForeignContent();
    if (!content) return E_FAIL;
    documentType = content->streams.Main()->typeName;
    documentPath = content->streams.documentPath;
    return S_OK;
  }

  HRESULT SetContent(std::string_view documentType, std::string_view documentPath) override {
    NUQOmbRepContent* content = ForeignContent();
    if (!content) return E_FAIL;
    // Only the path can change: for a stream of type "A", a call with "B" is refused, and so is an
    // empty path.
    if (!IsAValidContent(documentType, documentPath)) return E_INVALIDARG;
    content->streams.documentPath = documentPath;
    // What was loaded came from the former path, so it is dropped.
    content->SetLoadedData(nullptr);
    return S_OK;
  }

  bool IsAValidContent(std::string_view documentType, std::string_view documentPath) const override {
    const NUQOmbRepContent* content = ForeignContent();
    return content && content->streams.Main()->typeName == documentType && !documentPath.empty();
  }

 private:
  NUQOmbRepContent* ForeignContent() const {
    NUQOmbRepContent* content = NUQOmbRepContent::Of(this);
    return content && content->streams.IsForeign() ? content : nullptr;
  }
};
