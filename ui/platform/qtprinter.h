// The printer seam on the system's default printer.
#pragma once

#include <memory>

#include "ui/platform/printer.h"

namespace tbx {

class QtPrinter : public Printer {
 public:
  QtPrinter();
  ~QtPrinter() override;
  bool BeginDocument(QString* reason) override;
  void SetFont(const QString& family, int pointSize) override;
  void PrintLine(int column, const QString& text) override;
  bool EndDocument(QString* reason) override;
  QStringList FontNames() override;
};

}  // namespace tbx
