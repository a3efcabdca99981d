// The settings in the running program: reached from the main window, the marking reaches the
// series display, the list offers its worksheets, and the last font comes back when asked for.
#include <QAction>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include "support/pdftools.h"
#include "ui/kit/twips.h"
#include "ui/kit/widgets/syllabletext.h"
#include "ui/kit/windowhost.h"
#include "ui/kit/worksheet/worksheetactions.h"
#include "ui/main/mainwindowtesting.h"
#include "ui/settings/settingspanel.h"
#include "ui/settings/settingswindow.h"

using namespace tbx;

namespace {

QAction* ActionOf(QWidget* w, const QString& text) {
  for (QAction* a : w->actions())
    if (a->text() == text) return a;
  return nullptr;
}

void ClickWordMode(test::Harness& h) { test::Click(h, "Befehl3"); }

}  // namespace

class SettingsWiringTest : public QObject {
  Q_OBJECT
 private slots:
  void cogAndContextMenuOpenTheSettings();
  void defaultLookIsUnchanged();
  void markingReachesTheSeriesDisplay();
  void wordSeriesKeepsTheLearningWordsBreaks();
  void listOffersWorksheets();
  void lastFontComesBackWhenAskedFor();
  void searchAndGlanceTargetsSplitLikeTheirWord_data();
  void searchAndGlanceTargetsSplitLikeTheirWord();
};

void SettingsWiringTest::cogAndContextMenuOpenTheSettings() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.Start();
  auto* cog = test::Control<QToolButton>(h, "Einstellungen");
  QVERIFY(cog->isVisible());
  QCOMPARE(cog->geometry(), TwRect(2520, 960, 345, 345));
  // The cog stands in free space: it meets none of the window's controls of its row.
  for (const char* name : {"Bezeichnung11", "Bezeichnung10", "Bezeichnung1"}) {
    QVERIFY2(!cog->geometry().intersects(test::Control<QWidget>(h, name)->geometry()), name);
  }
  cog->click();
  auto* settings = qobject_cast<SettingsWindow*>(h.program->builtWindow(WindowId::Settings));
  QVERIFY(settings);
  QTRY_VERIFY(settings->isVisible());
  QCOMPARE(settings->windowTitle(), QStringLiteral("Einstellungen"));
  QVERIFY(h.program->mainWindow()->isVisible());  // it stands over the main window
  settings->hide();
  QAction* entry = ActionOf(h.program->mainWindow(), QStringLiteral("Einstellungen …"));
  QVERIFY(entry);
  QCOMPARE(h.program->mainWindow()->contextMenuPolicy(), Qt::ActionsContextMenu);
  entry->trigger();
  QTRY_VERIFY(settings->isVisible());
  // "Schließen" is in sight without scrolling the sections, and Escape does the same.
  auto* close = settings->findChild<QPushButton*>(QStringLiteral("closeButton"));
  QVERIFY(close);
  QVERIFY(close->isVisible());
  const QRect inWindow(close->mapTo(settings, QPoint(0, 0)), close->size());
  QVERIFY(settings->rect().contains(inWindow));
  close->click();
  QTRY_VERIFY(!settings->isVisible());
  entry->trigger();
  QTRY_VERIFY(settings->isVisible());
  QTest::keyClick(close, Qt::Key_Escape);
  QTRY_VERIFY(!settings->isVisible());
  QVERIFY(h.program->mainWindow()->isVisible());
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

void SettingsWiringTest::defaultLookIsUnchanged() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.Start();
  auto* display = test::Control<SyllableLabel>(h, "Bezeichnung1");
  QCOMPARE(display->marking().marking, SyllableMarking::Off);
  // Looking around writes no settings file.
  test::Control<QToolButton>(h, "Einstellungen")->click();
  QVERIFY(!h.dir.Exists("tamborix.conf"));
}

void SettingsWiringTest::markingReachesTheSeriesDisplay() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.Start();
  auto* display = test::Control<SyllableLabel>(h, "Bezeichnung1");
  h.program->window(WindowId::Settings);
  auto* settings = qobject_cast<SettingsWindow*>(h.program->builtWindow(WindowId::Settings));
  test::Find<QRadioButton>(settings, "markingColours")->click();
  QCOMPARE(display->marking().marking, SyllableMarking::Colours);
  QVERIFY(h.dir.Read("tamborix.conf").contains("marking=colours"));
  // Each group of a pseudo-word series is a syllable.
  test::Click(h, "Befehl1");
  QCOMPARE(display->syllables().text, display->text());
  QCOMPARE(display->syllables().SyllableStrings().join(' ') + ' ', display->text());
  // The display shows the first colour, as dark as it has to be on the cyan field.
  const QRgb first = MarkingStyle().On(QColor(0, 255, 255)).first.rgb();
  const QImage image = display->grab().toImage();
  int blue = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) blue += image.pixel(x, y) == first;
  QVERIFY(blue > 20);
}

void SettingsWiringTest::wordSeriesKeepsTheLearningWordsBreaks() {
  test::Harness h;
  test::WriteQuietFiles(h, {"Ba-na-ne"});
  h.Start();
  ClickWordMode(h);
  auto* display = test::Control<SyllableLabel>(h, "Bezeichnung1");
  QCOMPARE(display->text(), QStringLiteral("Banane"));
  QCOMPARE(display->syllables().SyllableStrings(), (QStringList{"Ba", "na", "ne"}));
}

void SettingsWiringTest::listOffersWorksheets() {
  test::Harness h;
  test::WriteQuietFiles(h, {"Ba-na-ne"});
  h.Start();
  h.dialogs.ExpectInput("Anna");
  test::Click(h, "Bild13");
  ClickWordMode(h);
  test::Click(h, "Bild2");  // build the list
  auto* list = test::Control<QListWidget>(h, "Liste1");
  QCOMPARE(list->count(), 20);
  QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
  QVERIFY(ActionOf(list, QStringLiteral("Druckvorschau …")));
  QAction* save = ActionOf(list, QStringLiteral("Als PDF speichern …"));
  QVERIFY(save);

  // The children's sheet with colours, through the settings, saved from the list's menu.
  Preferences& prefs = h.program->data().preferences;
  QVERIFY(!prefs.SetLayout(WorksheetLayout::Children));
  QVERIFY(!prefs.SetMarking(SyllableMarking::Colours));
  const Worksheet sheet = CurrentWorksheet(h.program->data());
  QCOMPARE(sheet.childName, QStringLiteral("Anna"));
  QCOMPARE(sheet.lines.size(), 20);
  QCOMPARE(sheet.lines[0].SyllableStrings(), (QStringList{"Ba", "na", "ne"}));

  auto* actions = h.program->mainWindow()->findChild<QAction*>("AlsPdfSpeichern");
  QCOMPARE(actions, save);
  // The file name comes from a save dialog; this test answers it through the settings window's
  // actions, which share the list.
  h.program->window(WindowId::Settings);
  auto* settings = qobject_cast<SettingsWindow*>(h.program->builtWindow(WindowId::Settings));
  settings->worksheets().SetPathChooser(
      [&](const QString&, std::function<void(const QString&)> chosen) {
        chosen(h.dir.path() + "/a.pdf");
      });
  h.dialogs.autoOk = true;
  test::Find<QPushButton>(settings, "savePdf")->click();
  const QString text = test::PdfPages(h.dir.path() + "/a.pdf").join("");
  QVERIFY(text.contains("Name: Anna"));
  QCOMPARE(text.count("Banane"), 20);
  QVERIFY(h.dialogs.unexpected.isEmpty());
}

void SettingsWiringTest::lastFontComesBackWhenAskedFor() {
  test::Harness h;
  test::WriteQuietFiles(h);
  h.dir.Write("TBXSILBE.OUT", test::Cp1252Lines({"Arial", "Courier New", "Times New Roman"}));
  h.dir.Write("tamborix.conf", "[main]\nrestoreFont=true\n");
  {
    h.Start();
    test::Click(h, "Bild10");  // the fonts panel applies its first font
    auto* fonts = test::Control<QListWidget>(h, "Liste4");
    fonts->setCurrentRow(2);
    test::Control<QScrollBar>(h, "HBildlauf2")->setValue(40);
    h.program.reset();
  }
  QVERIFY(h.dir.Read("tamborix.conf").contains("lastFontSize=40"));
  h.Start();
  auto* display = test::Control<QLabel>(h, "Bezeichnung1");
  QCOMPARE(display->font().pointSize(), 40);
  QCOMPARE(display->font().family(), QStringLiteral("Times New Roman"));
  QCOMPARE(h.program->data().state.syllableFont(), QStringLiteral("Times New Roman"));

  // Without the choice the program starts as it always did.
  test::Harness plain;
  test::WriteQuietFiles(plain);
  plain.dir.Write("tamborix.conf", "[main]\nlastFontName=Arial\nlastFontSize=40\n");
  plain.Start();
  QCOMPARE(test::Control<QLabel>(plain, "Bezeichnung1")->font().pointSize(), 24);
}

void SettingsWiringTest::searchAndGlanceTargetsSplitLikeTheirWord_data() {
  QTest::addColumn<QString>("tile");    // the main window's tile that opens the training
  QTest::addColumn<QString>("target");  // the training's target field
  QTest::newRow("search") << "Bild12"
                          << "Bezeichnung11";
  QTest::newRow("glance") << "Bild11"
                          << "Bezeichnung2";
}

void SettingsWiringTest::searchAndGlanceTargetsSplitLikeTheirWord() {
  QFETCH(QString, tile);
  QFETCH(QString, target);
  test::Harness h;
  h.dir.Write("TBXSILBE.INI", test::Cp1252Lines({"Erste", "a-b-e-n-"}));
  h.dir.Write("TBXSILBE.LST", test::Cp1252Lines({"Ba-na-ne"}));
  h.dir.Write("tamborix.conf", "[syllables]\nmarking=arcs\n");
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  QTest::mouseClick(test::Find<QWidget>(p.mainWindow(), qPrintable(tile)), Qt::LeftButton);
  ProgramWindow* w = p.activeWindow();
  QVERIFY(w && w != p.mainWindow());
  auto* label = test::Find<SyllableLabel>(w, qPrintable(target));
  QVERIFY(label);
  QCOMPARE(label->marking().marking, SyllableMarking::Arcs);
  QTest::mouseClick(test::Find<QWidget>(w, "Bild4"), Qt::LeftButton);  // "TEXT": words
  // The target is the word or one of its variants, each split as Ba-na-ne is.
  QCOMPARE(label->syllables().text.size(), 6);
  const QStringList parts = label->syllables().SyllableStrings();
  QCOMPARE(parts.size(), 3);
  QCOMPARE(parts.join("").size(), 6);
  QCOMPARE(parts[0].size(), 2);
  QCOMPARE(parts[1].size(), 2);
}

QTEST_MAIN(SettingsWiringTest)
#include "test_settingswiring.moc"
