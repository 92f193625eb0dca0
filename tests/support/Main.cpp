#include <gmock/gmock.h>

#include "NUQRegistration.h"

// The classes that tests define register themselves through this record.
NUQ_DEFINE_MODULE;

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
