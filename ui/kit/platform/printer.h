// The seam to the printer: a document of lines in one font, sent at its end.
#pragma once

#include <QString>
#include <QStringList>

namespace tbx {

class Printer {
 public:
  virtual ~Printer() = default;
  // Starts a document on the default printer; false, with a reason for the user, when there is no
  // printer or it cannot start.
  virtual bool BeginDocument(QString* reason) = 0;
  virtual void SetFont(const QString& family, int pointSize) = 0;
  // One line, starting at a character column (0 = left margin); a full page starts a new one.
  virtual void PrintLine(int column, const QString& text) = 0;
  // Sends the document; false, with a reason, when the printer fails.
  virtual bool EndDocument(QString* reason) = 0;
  // The font names the printer offers.
  virtual QStringList FontNames() = 0;
};

}  // namespace tbx
