// Comparing rendered images in the rendering tests.
#include "support/imagetools.h"

namespace tbx::test {

int DifferingColumnRuns(const QImage& a, const QImage& b) {
  int runs = 0;
  bool inRun = false;
  for (int x = 0; x < a.width(); ++x) {
    bool differs = false;
    for (int y = 0; y < a.height() && !differs; ++y) differs = a.pixel(x, y) != b.pixel(x, y);
    if (differs && !inRun) ++runs;
    inRun = differs;
  }
  return runs;
}

}  // namespace tbx::test
