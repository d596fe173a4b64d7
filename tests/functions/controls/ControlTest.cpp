/*
 * Builds the control function header into the test program and registers one empty test.
 */
#include "functions/controls/Control.h"

#include <gtest/gtest.h>

TEST(ControlTest, Placeholder) {}
