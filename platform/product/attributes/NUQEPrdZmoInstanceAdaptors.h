#pragma once

// The bases of the knowledge views of the four kinds of product object.

#include "NUQFLPZmoInstanceAdapter.h"

/// An instance shows the children of its reference.
class NUQEPrdZmoInstanceAdaptorForInst : public NUQFLPZmoInstanceAdapter {
 public:
  NUQListValNUQBaseUnknown_var RetrieveDirectChildren() const override;
};

using NUQEPrdZmoInstanceAdaptorForRepInst = NUQEPrdZmoInstanceAdaptorForInst;
using NUQEPrdZmoInstanceAdaptorForRef = NUQFLPZmoInstanceAdapter;
using NUQEPrdZmoInstanceAdaptorForRepRef = NUQFLPZmoInstanceAdapter;
