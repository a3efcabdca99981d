// Feeds arbitrary texts to the sequence parser and the sorted element list built from it.
#include "fuzz/fuzzsupport.h"

#include "data/settings.h"

using namespace tbx;
using namespace tbx::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // Half of the inputs as raw Windows-1252 bytes, half as any UTF-16 text.
  QString text;
  if (in.ConsumeBool()) {
    const std::string bytes = in.ConsumeRemainingBytesAsString();
    text = DecodeCp1252(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
  } else {
    const std::vector<std::uint8_t> bytes = in.ConsumeRemainingBytes<std::uint8_t>();
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      text.append(QChar(char16_t(bytes[i] | (bytes[i + 1] << 8))));
  }
  const QStringList elements = ParseSequenceString(text);
  const QStringView letters(kElementLetters);
  FUZZ_CHECK(elements.size() <= text.count(QLatin1Char('-')));
  // The same rule said another way: the pieces between hyphens, letters only, empty ones and
  // the piece after the last hyphen left out.
  QStringList pieces = text.split(QLatin1Char('-'));
  pieces.removeLast();
  QStringList expected;
  for (const QString& piece : pieces) {
    QString kept;
    for (QChar c : piece)
      if (letters.contains(c)) kept.append(c);
    if (!kept.isEmpty()) expected.append(kept);
  }
  FUZZ_CHECK(elements == expected);

  Sequences seq;
  seq.names << QStringLiteral("Reihe");
  seq.strings << text;
  QStringList sorted;
  ParseFirstSequence(seq, &sorted);
  FUZZ_CHECK(InGermanOrder(sorted));
  QStringList a = sorted, b = elements;
  a.sort();
  b.sort();
  FUZZ_CHECK(a == b);
  return 0;
}
