// Designed worksheets: every task of 50 lines from choices to a finished PDF file, and the
// designer's preview following one change of a control (the sheet built anew and its pages
// painted again). The words are the built-in list; the sequence is the default of all letters.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QTemporaryDir>

#include "data/worksheet/sheetbuilder.h"
#include "support/testsupport.h"
#include "ui/designer/worksheetdesigner.h"
#include "ui/kit/platform/fontsubstitutes.h"
#include "ui/kit/worksheet/worksheet.h"

using namespace tbx;

namespace {

SheetSources BuiltIn() {
  SheetSources s;
  s.sequences.names = {"ABC"};
  s.sequences.strings = {DefaultSequenceString()};
  s.words.Assign(BuiltInWords());
  s.wordsUsable = true;
  return s;
}

void BM_TaskToPdf(benchmark::State& state) {
  const SheetSources sources = BuiltIn();
  QTemporaryDir dir;
  SheetChoices c;
  c.task = SheetTask(state.range(0));
  c.words = state.range(1) != 0;
  c.lines = 50;
  c.groups = 3;
  c.sequence = "ABC";
  c.openClosed = true;
  WorksheetStyle style;
  style.layout = WorksheetLayout::Children;
  style.marking.marking = SyllableMarking::Colours;
  int pages = 0;
  for (auto _ : state) {
    c.seed++;
    Worksheet sheet;
    sheet.designed = BuildSheet(c, sources).content;
    pages = WriteWorksheetPdf(dir.filePath("blatt.pdf"), sheet, style).pages;
  }
  state.SetLabel(QStringLiteral("%1, %2 pages").arg(TaskName(c.task)).arg(pages).toStdString());
}
BENCHMARK(BM_TaskToPdf)
    ->ArgNames({"task", "words"})
    ->Args({int(SheetTask::Reading), 0})
    ->Args({int(SheetTask::Reading), 1})
    ->Args({int(SheetTask::Splitting), 1})
    ->Args({int(SheetTask::Carpet), 0})
    ->Args({int(SheetTask::Memory), 1})
    ->Args({int(SheetTask::Gaps), 1})
    ->Unit(benchmark::kMillisecond);

// One step of "Zeilen" in the designer, as an arrow key gives it, until the preview is painted.
void BM_PreviewFollowsChange(benchmark::State& state) {
  test::Harness h;
  h.Start();
  WorksheetDesigner designer(*h.program);
  designer.Aufgabe->setCurrentIndex(int(state.range(0)));
  designer.Woerter->setChecked(true);
  designer.Zeilen->setValue(49);
  designer.show();
  QApplication::processEvents();
  for (auto _ : state) {
    designer.Zeilen->setValue(designer.Zeilen->value() == 50 ? 49 : 50);
    QApplication::processEvents();
  }
  state.SetLabel(TaskName(SheetTask(state.range(0))).toStdString());
}
BENCHMARK(BM_PreviewFollowsChange)
    ->ArgName("task")
    ->DenseRange(0, 4)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallFontSubstitutes();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
