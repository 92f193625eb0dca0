#include "ProductMessages.h"

#include "NUQMsgCatalog.h"
#include "NUQProductErrorCatalog.h"

namespace {

constexpr NUQMessage kProductErrors[] = {
    // Structure
    {"ProductERR_35", "The product cannot be placed there: the assembly would contain itself."},

    // Aggregation rules

    // Creation of references

    // Representations

    // Paste and clone

    // Linkable objects

    // Ports

    // Knowledge functions and controlled attributes

    // Repositioning

    // Freezing

    // Positioning rules

    // Deformability
};

}  // namespace

void VarnholtHost::RegisterProductMessages() { NUQMsgCatalog::Register(NUQProductErrorCatalog, kProductErrors); }
