// Builds worksheet lines from any options a teacher or a command line could give, over a data
// folder of arbitrary TBXSILBE.INI and TBXSILBE.LST: exactly the lines asked for, or none when no
// learning word fits; the option words read back as they are written.
#include "fuzz/fuzzsupport.h"

#include "data/preferences/preferences.h"
#include "data/worksheet/listlines.h"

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

  SeriesOptions options;
  // Every value the windows and the command line let through.
  options.textCase = TextCase(in.ConsumeIntegralInRange<int>(1, 3));
  options.start = StartClass(in.ConsumeIntegralInRange<int>(1, 3));
  options.sounds = in.ConsumeIntegralInRange<int>(2, 7);
  options.groups = in.ConsumeIntegralInRange<int>(1, 6);
  options.shape = Shape(in.ConsumeIntegralInRange<int>(0, 2));
  options.capitals = in.ConsumeBool();
  const int lines = in.ConsumeIntegralInRange<int>(-2, 60);
  const bool words = in.ConsumeBool();
  const bool numbering = in.ConsumeBool();
  const std::string ini = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, 512));
  const std::string list = in.ConsumeBytesAsString(in.ConsumeIntegralInRange<std::size_t>(0, 2048));
  WriteRaw(ScratchFile("TBXSILBE.INI"), QByteArrayView(ini.data(), qsizetype(ini.size())));
  WriteRaw(ScratchFile("TBXSILBE.LST"), QByteArrayView(list.data(), qsizetype(list.size())));

  ListSources sources;
  LoadListSources(ScratchDir(), &sources);
  FuzzRandom random(in);
  const ListBuild build =
      BuildListLines(lines, words, options, numbering, sources.pools, sources.learning, random);
  if (build.status == ListBuild::Status::NoCandidates) {
    FUZZ_CHECK(words);
    FUZZ_CHECK(build.lines.isEmpty());
    return 0;
  }
  FUZZ_CHECK(build.lines.size() == std::max(0, lines));
  for (const ListLine& line : build.lines) {
    FUZZ_CHECK(numbering == !line.prefix.isEmpty());
    FUZZ_CHECK(line.text().size() < 4096);
    if (!line.word.isEmpty()) FUZZ_CHECK(words);
  }
  return 0;
}
