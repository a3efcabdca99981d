// Feeds arbitrary bytes as TBXSILBE.LST, TBXSILBE.INI and TBXSILBE.OUT to the readers and checks
// that what they hold survives a save and a second load unchanged.
#include "fuzz/fuzzsupport.h"

#include "data/fontlist.h"
#include "data/settings.h"
#include "data/textfile.h"
#include "data/wordlist.h"

using namespace tbx;
using namespace tbx::fuzz;

namespace {

void CheckLines(QByteArrayView input, const ReadResult& read) {
  const bool hasNul = input.contains('\0');
  if (read.status == ReadResult::Status::Missing) std::abort();
  if (read.ok()) {
    FUZZ_CHECK(!hasNul);
    // Every line goes back to the very bytes it came from, so nothing is lost on a rewrite.
    QByteArray rebuilt;
    for (const QString& line : read.lines) {
      FUZZ_CHECK(line.size() <= kMaxLineLength);
      QByteArray b;
      FUZZ_CHECK(EncodeCp1252(line, &b));
      rebuilt += b;
      rebuilt += '\n';
    }
    QByteArray normalised = input.toByteArray();
    normalised.replace("\r\n", "\n");
    // A carriage return that closes the file ends the last line.
    if (normalised.endsWith('\r')) normalised.back() = '\n';
    if (!normalised.isEmpty() && !normalised.endsWith('\n')) normalised += '\n';
    FUZZ_CHECK(rebuilt == normalised);
  } else {
    FUZZ_CHECK(read.lines.isEmpty());
    FUZZ_CHECK(!read.reason.isEmpty());
  }
}

void CheckWordList(const ReadResult& read) {
  const QString path = ScratchFile("TBXSILBE.LST");
  WordList list;
  list.Insert(QStringLiteral("Vor-her"));
  const WordListLoad load = LoadWordList(path, &list);
  FUZZ_CHECK(load.ok == read.ok());
  if (!load.ok) {
    // Never a mixture: exactly the built-in words.
    FUZZ_CHECK(!load.reason.isEmpty());
    FUZZ_CHECK(list.size() == BuiltInWords().size());
    return;
  }
  const QStringList held = list.ToStringList();
  FUZZ_CHECK(InGermanOrder(held));
  QStringList expected = read.lines;
  expected.sort();
  QStringList sortedHeld = held;
  sortedHeld.sort();
  FUZZ_CHECK(sortedHeld == expected);
  for (int i = 0; i < list.size(); ++i) FUZZ_CHECK(list.maskAt(i) == LetterMask(list.at(i)));

  const QString again = ScratchFile("again.LST");
  FUZZ_CHECK(SaveWordList(again, list).ok);
  WordList reloaded;
  FUZZ_CHECK(LoadWordList(again, &reloaded).ok);
  FUZZ_CHECK(reloaded.ToStringList() == held);
  FUZZ_CHECK(reloaded.ToFileBytes() == ReadRaw(again));
}

void CheckSettings(const ReadResult& read, QByteArrayView input) {
  const QString path = ScratchFile("TBXSILBE.INI");
  Sequences seq;
  seq.names << QStringLiteral("alt");
  seq.strings << QStringLiteral("a-");
  const SettingsLoad load = LoadSettings(path, &seq);
  FUZZ_CHECK(seq.names.size() == seq.strings.size());
  // The file that was there is never replaced by reading it.
  FUZZ_CHECK(ReadRaw(path) == input);
  if (!read.ok()) {
    FUZZ_CHECK(load.status == SettingsLoad::Status::Failed);
    FUZZ_CHECK(seq.size() == 0);
    return;
  }
  FUZZ_CHECK(load.status == SettingsLoad::Status::Loaded);
  FUZZ_CHECK(seq.size() == (read.lines.size() + 1) / 2);
  for (int i = 0; i < seq.size(); ++i) {
    FUZZ_CHECK(seq.names.at(i) == read.lines.at(2 * i));
    if (2 * i + 1 < read.lines.size()) FUZZ_CHECK(seq.strings.at(i) == read.lines.at(2 * i + 1));
  }
  QStringList elements;
  ParseFirstSequence(seq, &elements);
  FUZZ_CHECK(InGermanOrder(elements));

  const QString again = ScratchFile("again.INI");
  FUZZ_CHECK(SaveSettings(again, seq).ok);
  Sequences reloaded;
  FUZZ_CHECK(LoadSettings(again, &reloaded).status == SettingsLoad::Status::Loaded);
  FUZZ_CHECK(reloaded.names == seq.names);
  FUZZ_CHECK(reloaded.strings == seq.strings);
}

void CheckFontList(const ReadResult& read) {
  const FontListLoad load = LoadFontList(ScratchFile("TBXSILBE.OUT"));
  FUZZ_CHECK(!load.names.isEmpty());
  FUZZ_CHECK(InGermanOrder(load.names));
  FUZZ_CHECK(load.failure.isEmpty() == read.ok());
  if (read.ok() && !read.lines.isEmpty()) {
    FUZZ_CHECK(load.names.size() == read.lines.size());
    const QString again = ScratchFile("again.OUT");
    FUZZ_CHECK(SaveFontList(again, load.names).ok);
    FUZZ_CHECK(LoadFontList(again).names == load.names);
  } else {
    FUZZ_CHECK(load.names == BuiltInFontNames());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));
  // One reader per input keeps the runs fast; the first byte picks it, as good as any other.
  const int reader = size > 0 ? data[0] % 3 : 0;
  const char* name = reader == 0 ? "TBXSILBE.LST" : reader == 1 ? "TBXSILBE.INI" : "TBXSILBE.OUT";
  WriteRaw(ScratchFile(name), input);
  const ReadResult read = ReadTextLines(ScratchFile(name));
  CheckLines(input, read);
  if (reader == 0) CheckWordList(read);
  if (reader == 1) CheckSettings(read, input);
  if (reader == 2) CheckFontList(read);
  return 0;
}
