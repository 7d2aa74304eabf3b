// Every test process gets a data directory of its own, so a test that uses
// the preference store without naming a directory never touches the user's
// real one, and parallel tests never share a file.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "tests/support/TempDir.h"

namespace {

class FreshDataHome : public ::testing::Environment {
public:
    void SetUp() override {
        dir_ = std::make_unique<testing_support::TempDir>();
        setenv("XDG_DATA_HOME", dir_->str().c_str(), 1);
    }
    void TearDown() override { dir_.reset(); }

private:
    std::unique_ptr<testing_support::TempDir> dir_;
};

const auto* const registered = ::testing::AddGlobalTestEnvironment(new FreshDataHome);

}  // namespace
