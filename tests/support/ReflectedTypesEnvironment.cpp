// Linked into every test program: the reflected types are registered before the first test, as the
// executable registers them before its first scene.

#include <gtest/gtest.h>

#include "startup/ReflectedTypes.h"

namespace {

class ReflectedTypesEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { ss::RegisterReflectedTypes(); }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new ReflectedTypesEnvironment);

}  // namespace
