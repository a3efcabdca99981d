// The two word lists the crash-during-save test alternates between; the test and its child
// build them alike.
#pragma once

#include <QString>
#include <QStringList>

namespace tbx::robust {

// Distinct, sorted-ish hyphenated words; the two lists differ in every word and in their count,
// so that neither can pass for a mixture of the other.
inline QStringList SaveCrashWords(int which, int count) {
  static const char* const kSyllables[] = {"ba", "de", "fi", "go", "hu", "kä", "lö", "mü",
                                           "na", "pe", "ri", "so", "tu", "wa", "ze", "ßi"};
  QStringList out;
  const int n = count + which * 7;
  out.reserve(n);
  for (int i = 0; i < n; ++i) {
    QString w = which == 0 ? QStringLiteral("Al") : QStringLiteral("Bo");
    for (int v = i + 1; v > 0; v /= 16)
      w += QLatin1Char('-') + QString::fromUtf8(kSyllables[v % 16]);
    out.append(w);
  }
  return out;
}

}  // namespace tbx::robust
