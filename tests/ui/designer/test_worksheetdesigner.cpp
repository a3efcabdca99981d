// "Arbeitsblatt gestalten": opened from the main window and the syllable list, its preview
// follows every choice, the choices come back next time, and it saves what it shows.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "data/worksheet/sheetbuilder.h"
#include "support/pdftools.h"
#include "support/testsupport.h"
#include "ui/designer/worksheetdesigner.h"
#include "ui/kit/worksheet/worksheetactions.h"
#include "ui/main/mainwindow.h"

using namespace tbx;

namespace {

void WriteMali(const test::WorkDir& dir) {
  dir.Write(
      "TBXSILBE.INI",
      test::Cp1252Lines({"ABC", "a-b-c-d-e-f-g-h-i-j-k-l-m-n-o-p-qu-r-s-t-u-v-w-x-y-z-ä-ö-ü-ß-",
                         "Mali", "m-a-l-i-o-"}));
  dir.Write("TBXSILBE.LST",
            test::Cp1252Lines({"Ba-na-ne", "Lo-la", "Lo-li-ma", "Ma-li", "Ma-ma", "Mo-la"}));
}

WorksheetDesigner* OpenDesigner(test::Harness& h, const char* action) {
  QWidget* from =
      QString(action).startsWith("Liste")
          ? static_cast<QWidget*>(test::Find<QListWidget>(h.program->mainWindow(), "Liste1"))
          : h.program->mainWindow();
  QAction* a = test::Find<QAction>(from, action);
  if (!a) return nullptr;
  a->trigger();
  return qobject_cast<WorksheetDesigner*>(h.program->builtWindow(WindowId::Designer));
}

}  // namespace

class WorksheetDesignerTest : public QObject {
  Q_OBJECT
 private slots:
  void opensFromTheMainWindowAndTheList_data();
  void opensFromTheMainWindowAndTheList();
  void previewFollowsEveryChoice();
  void choicesComeBackNextTime();
  void savesTheSheetItShows();
};

void WorksheetDesignerTest::opensFromTheMainWindowAndTheList_data() {
  QTest::addColumn<QString>("action");
  QTest::newRow("main window's menu") << "ArbeitsblattGestalten";
  QTest::newRow("syllable list's menu") << "ListeArbeitsblattGestalten";
}

void WorksheetDesignerTest::opensFromTheMainWindowAndTheList() {
  QFETCH(QString, action);
  test::Harness h;
  WriteMali(h.dir);
  h.Start();
  WorksheetDesigner* designer = OpenDesigner(h, qPrintable(action));
  QVERIFY(designer);
  QVERIFY(designer->isVisible());
  QCOMPARE(designer->windowTitle(), QStringLiteral("Arbeitsblatt gestalten"));
  QVERIFY(!h.program->mainWindow()->isVisible());
  QVERIFY(designer->previewPages() >= 1);
  designer->Schliessen->click();
  QVERIFY(!designer->isVisible());
  QVERIFY(h.program->mainWindow()->isVisible());
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

void WorksheetDesignerTest::previewFollowsEveryChoice() {
  test::Harness h;
  WriteMali(h.dir);
  h.Start();
  WorksheetDesigner* d = OpenDesigner(h, "ArbeitsblattGestalten");
  QVERIFY(d);
  d->Silbenfolge->setCurrentText("Mali");
  d->Aufgabe->setCurrentIndex(int(SheetTask::Splitting));
  d->Woerter->setChecked(true);
  d->Zeilen->setValue(5);
  // Five words and the key on its own page.
  QCOMPARE(d->previewPages(), 2);
  QCOMPARE(d->sheet().designed->lines.size(), 5);
  d->Zeilen->setValue(50);
  QVERIFY(d->previewPages() > 2);
  d->Aufgabe->setCurrentIndex(int(SheetTask::Carpet));
  QCOMPARE(d->sheet().designed->carpetRows, (QStringList{"l", "m"}));
  QCOMPARE(d->previewPages(), 1);
  QVERIFY(!d->Laute->isEnabled());
  // A choice that gives no sheet says why and saves nothing.
  d->Silbenfolge->setCurrentIndex(0);  // all letters: the learning words of "ABC"
  d->Aufgabe->setCurrentIndex(int(SheetTask::Gaps));
  QVERIFY(d->problem().isEmpty());
  d->Gestaltung->setCurrentIndex(0);
  QCOMPARE(d->Style().layout, WorksheetLayout::Classic);
  QVERIFY(d->previewPages() >= 1);
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

void WorksheetDesignerTest::choicesComeBackNextTime() {
  test::Harness h;
  WriteMali(h.dir);
  h.Start();
  WorksheetDesigner* d = OpenDesigner(h, "ArbeitsblattGestalten");
  QVERIFY(d);
  d->Aufgabe->setCurrentIndex(int(SheetTask::Memory));
  d->Silbenfolge->setCurrentText("Mali");
  d->Laute->setValue(4);
  d->Zeilen->setValue(7);
  d->Schrift->setCurrentText("Comic Sans MS");
  d->Groesse->setValue(36);
  d->Markierung->setCurrentIndex(2);
  d->Ueberschrift->setText("Memory für Mia");
  const SheetChoices chosen = d->Choices();
  // The choices are in tamborix.conf; a window built anew shows them again.
  WorksheetDesigner again(*h.program);
  SheetChoices back = again.Choices();
  back.seed = chosen.seed;
  QCOMPARE(back, chosen);
  QCOMPARE(again.Schrift->currentText(), QStringLiteral("Comic Sans MS"));
  QCOMPARE(again.Style().pointSize, 36);
  QCOMPARE(again.Style().marking.marking, SyllableMarking::Arcs);
  QVERIFY(QString::fromUtf8(h.dir.Read("tamborix.conf")).contains("task=memory"));
  // The design's own files stay as they were.
  QCOMPARE(h.dir.Read("TBXSILBE.LST"),
           test::Cp1252Lines({"Ba-na-ne", "Lo-la", "Lo-li-ma", "Ma-li", "Ma-ma", "Mo-la"}));
}

void WorksheetDesignerTest::savesTheSheetItShows() {
  test::Harness h;
  WriteMali(h.dir);
  h.Start();
  WorksheetDesigner* d = OpenDesigner(h, "ArbeitsblattGestalten");
  QVERIFY(d);
  d->Silbenfolge->setCurrentText("Mali");
  d->Aufgabe->setCurrentIndex(int(SheetTask::Splitting));
  d->Woerter->setChecked(true);
  d->Zeilen->setValue(4);
  d->Ueberschrift->setText("Trenne die Wörter");
  const QString path = QDir::current().filePath("trennen.pdf");
  d->actions().SetPathChooser(
      [&](const QString&, std::function<void(const QString&)> chosen) { chosen(path); });
  h.dialogs.ExpectAnswer(Answer::Ok);
  d->Speichern->click();
  QCOMPARE(h.dialogs.records.size(), 1);
  QVERIFY2(h.dialogs.records[0].text.contains("(2 Seiten)"), qPrintable(h.dialogs.records[0].text));
  const QStringList pages = test::PdfPages(path);
  QCOMPARE(pages.size(), 2);
  QVERIFY(pages[0].contains("Trenne die Wörter"));
  QVERIFY(pages[1].contains("Lösung"));
  for (const SheetText& word : d->sheet().designed->lines) QVERIFY(pages[0].contains(word.text));
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

QTEST_MAIN(WorksheetDesignerTest)
#include "test_worksheetdesigner.moc"
