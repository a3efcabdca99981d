// Builds worksheets from any choices a teacher or a command line could give, over a data folder
// of arbitrary TBXSILBE.INI and TBXSILBE.LST: a sheet of the task asked for or a German reason,
// the same sheet again from the same seed; the option words read back as they are written.
#include "fuzz/fuzzsupport.h"

#include "data/preferences/preferences.h"
#include "data/worksheet/sheetbuilder.h"

using namespace tbx;
using namespace tbx::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  // The words of --marking and of the layout: a name reads back as what it names, or not at all.
  const QString word = Text(in, 12);
  if (const std::optional<SyllableMarking> m = MarkingFromName(word)) {
    FUZZ_CHECK(MarkingName(*m) == word);
  }
  if (const std::optional<WorksheetLayout> l = LayoutFromName(word)) {
    FUZZ_CHECK(LayoutName(*l) == word);
  }

  SheetChoices choices;
  // Every value the window and the command line let through.
  choices.task = SheetTask(in.ConsumeIntegralInRange<int>(0, 4));
  choices.sequence = Text(in, 16);
  choices.sounds = in.ConsumeIntegralInRange<int>(2, 7);
  choices.groups = in.ConsumeIntegralInRange<int>(1, 6);
  choices.words = in.ConsumeBool();
  choices.lines = in.ConsumeIntegralInRange<int>(kMinSheetLines, kMaxSheetLines);
  choices.openClosed = in.ConsumeBool();
  choices.title = Text(in, 40);
  choices.seed = in.ConsumeIntegral<std::uint64_t>();
  const std::string ini = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, 512));
  const std::string list = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, 2048));
  WriteRaw(ScratchFile("TBXSILBE.INI"), QByteArrayView(ini.data(), qsizetype(ini.size())));
  WriteRaw(ScratchFile("TBXSILBE.LST"), QByteArrayView(list.data(), qsizetype(list.size())));

  const SheetSources sources = LoadSheetSources(ScratchDir());
  const SheetBuild build = BuildSheet(choices, sources);
  if (!build.error.isEmpty()) {
    FUZZ_CHECK(build.content.lines.isEmpty());
    return 0;
  }
  FUZZ_CHECK(build.content.task == choices.task);
  for (const SheetText& line : build.content.lines) FUZZ_CHECK(line.text.size() < 4096);
  // One seed, one sheet.
  const SheetBuild again = BuildSheet(choices, sources);
  FUZZ_CHECK(again.error.isEmpty());
  FUZZ_CHECK(again.content.lines == build.content.lines);
  FUZZ_CHECK(again.content.cards == build.content.cards);
  FUZZ_CHECK(again.content.gaps == build.content.gaps);
  return 0;
}
