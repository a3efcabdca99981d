// Comparing rendered images in the rendering tests: where two pictures of one text differ.
#pragma once

#include <QImage>

namespace tbx::test {

// Runs of device columns where two images of the same size differ: each arc drawn into one of
// them is one run.
int DifferingColumnRuns(const QImage& a, const QImage& b);

}  // namespace tbx::test
