#include <gtest/gtest.h>
#include <iostream>
#include "common/text/number_conversion.h"

namespace korvi {
namespace {
TEST(Probe, Fmt) {
  for (float v : {0.0018f, 1.5e-5f, 123456789.0f, 1234567.0f, 0.1f, -999999.0f, 6.065f, 1e15f, 0.0001f})
    std::cout << SingleToFileText(v) << " ";
  for (double v : {0.1, 1.0/3.0, 1e-7, 12345678901234567.0, -0.9e30})
    std::cout << DoubleToFileText(v) << " ";
  std::cout << "\n";
}
}  // namespace
}  // namespace korvi
