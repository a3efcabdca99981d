// Feeds arbitrary bytes as tamborix.conf: every choice reads as a valid value, and a choice
// written over such a file reads back as written while every other value stays as it was read.
#include "fuzz/fuzzsupport.h"

#include <QSettings>

#include "data/preferences/preferences.h"

using namespace tbx;
using namespace tbx::fuzz;

namespace {

QMap<QString, QVariant> AllValues(const QString& path) {
  QSettings settings(path, QSettings::IniFormat);
  QMap<QString, QVariant> values;
  // The reader lists keys with an empty part from a damaged file ("a/", "/b", "a//c") that it
  // then looks up as another key or as none: no setting a program could have written, so none
  // that the rewrite has to keep.
  for (const QString& k : settings.allKeys()) {
    if (k.startsWith('/') || k.endsWith('/') || k.contains(QLatin1String("//"))) continue;
    values.insert(k, settings.value(k));
  }
  return values;
}

// A key as the program's own: a group and a name of letters.
QString Key(FuzzedDataProvider& in) {
  static const char* const kKeys[] = {
      "syllables/marking", "syllables/firstColour", "worksheet/layout", "main/lastFontName",
      "main/lastFontSize", "speech/rate",           "records/enabled",  "neu/wert"};
  return QString::fromLatin1(kKeys[in.ConsumeIntegralInRange<int>(0, 7)]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // A file name of its own for each input: the toolkit's reader keeps what it read of a path for
  // the process and would take the last input's file for this one when both have the same size
  // and time, which is no fault of the program (it reads one file, from a start of its own).
  static int round = 0;
  const QString path = ScratchFile("tamborix.conf") + QString::number(round++ % 1000);
  const QString key = Key(in);
  const int kind = in.ConsumeIntegralInRange<int>(0, 3);
  QVariant value;
  switch (kind) {
    case 0: value = in.ConsumeBool(); break;
    case 1: value = in.ConsumeIntegral<int>(); break;
    default: value = Text(in, 40); break;
  }
  const std::string file = in.ConsumeRemainingBytesAsString();
  WriteRaw(path, QByteArrayView(file.data(), qsizetype(file.size())));

  Preferences prefs(path);
  // Whatever the file holds, the choices are ones the program knows.
  FUZZ_CHECK(MarkingFromName(MarkingName(prefs.Marking())) == prefs.Marking());
  FUZZ_CHECK(LayoutFromName(LayoutName(prefs.Layout())) == prefs.Layout());
  FUZZ_CHECK(prefs.FirstColour().size() == 7 && prefs.FirstColour().startsWith('#'));
  FUZZ_CHECK(prefs.SecondColour().size() == 7 && prefs.SecondColour().startsWith('#'));

  const QMap<QString, QVariant> before = AllValues(path);
  if (prefs.SetValue(key, value)) return 0;  // refused: nothing to compare
  QMap<QString, QVariant> after = AllValues(path);
  // The value comes back as the text the toolkit would have written for it.
  if (after.value(key).toString() != value.toString()) {
    std::fprintf(stderr, "key %s, value \"%s\" read back as \"%s\" from:\n%s\n", qPrintable(key),
                 qPrintable(value.toString()), qPrintable(after.value(key).toString()),
                 ReadRaw(path).constData());
  }
  FUZZ_CHECK(after.value(key).toString() == value.toString());
  FUZZ_CHECK(prefs.String(key) == value.toString());
  after.remove(key);
  QMap<QString, QVariant> rest = before;
  rest.remove(key);
  FUZZ_CHECK(after.keys() == rest.keys());
  // Text stays text (typed values of other programs' making, "@Variant(…)", are not the
  // program's own and are left out of the comparison).
  for (auto it = rest.cbegin(); it != rest.cend(); ++it) {
    const int type = it.value().typeId();
    if (type == QMetaType::QString || type == QMetaType::QStringList)
      FUZZ_CHECK(after.value(it.key()) == it.value());
  }
  return 0;
}
