// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "sandbox.h"

int main(int argc, char** argv) {
  iruvr::test::EnterSandbox();
  testing::InitGoogleTest(&argc, argv);
  const int rc = RUN_ALL_TESTS();
  iruvr::test::LeaveSandbox();
  return rc;
}
