#include <gtest/gtest.h>
#include <iostream>
#include <random>
#include "common/text/number_conversion.h"
#include "model/pipes/pipe_record.h"
#include "pipe_test_env.h"

namespace korvi {
namespace {
using testing::PipeEnv;

TEST(Probe, Fuzz) {
  PipeEnv env;
  env.messages.SetDefaultAnswer(msg::ResultOk);
  auto p = env.NewPipe();
  p->AddVertex(0, 0, 0, 0);
  p->AddVertex(0, 900, 0, 0);
  p->SetLengthUnits("feet");
  p->AddLengthSegment(10, 1);
  p->AddDesignLimit(7, 2, 30, "feet/sec");
  p->AddConstraint("C1");
  p->HTResistance(2)->Applied = true;
  p->HTResistance(2)->SetThickness(0.5f);
  p->HTResistance(6)->ConvectionCoeff = 3;
  p->Notes = "a, b";
  p->FluidType = 3;
  const std::string line = p->BuildData();
  for (size_t n = 0; n <= line.size(); ++n) {
    for (float v : {0.0f, 2.0f}) {
      auto q = env.NewPipe();
      q->ParseData(line.substr(0, n), v);
      (void)q->BuildData();
    }
  }
  std::mt19937 rng(1);
  const char* junk[] = {"", "-1", "-32768", "32767", "abc", "1e40", "-5", "None", "3", "99999999999"};
  for (int it = 0; it < 3000; ++it) {
    std::vector<std::string> f;
    std::string cur;
    for (char c : line) { if (c == ',') { f.push_back(cur); cur.clear(); } else cur += c; }
    f.push_back(cur);
    for (int k = 0; k < 3; ++k) f[rng() % f.size()] = junk[rng() % 10];
    std::string l;
    for (size_t i = 0; i < f.size(); ++i) l += (i ? "," : "") + f[i];
    auto q = env.NewPipe();
    q->ParseData(l, (rng() % 2) ? 0.0f : 2.0f);
    (void)q->BuildData();
    (void)q->ArchiveOutput();
  }
}
}  // namespace
}  // namespace korvi
