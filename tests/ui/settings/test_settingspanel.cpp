// The settings panel: every choice reaches tamborix.conf at once and comes back at the next
// start; a file that cannot be written is reported and the window shows what is stored.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "support/testseams.h"
#include "support/testsupport.h"
#include "ui/kit/widgets/settingsentry.h"
#include "ui/kit/widgets/syllabletext.h"
#include "ui/settings/settingspanel.h"

using namespace tbx;

// The tests find the controls by object name, so renaming one breaks them. Where a panel is built,
// its Preferences and dialogs are declared before it and so outlive it. ScriptedDialogs records
// the messages, which lets a test check both their text and their absence.
class SettingsPanelTest : public QObject {
  Q_OBJECT
 private slots:
  void startsWithTheDefaults();
  void choicesRoundTripThroughTheFile();
  void colourChosenOrCancelled();
  void unwritableFileIsReportedAndNothingChanges();
  void followsChangesMadeElsewhere();
  void sectionsAndWorksheetActions();
  void entryPointsOpenTheSettings();
};

void SettingsPanelTest::startsWithTheDefaults() {
  test::WorkDir dir;
  Preferences prefs;
  ScriptedDialogs dialogs;
  SettingsPanel w(prefs, dialogs);
  QCOMPARE(w.windowTitle(), QStringLiteral("Einstellungen"));
  QVERIFY(test::Find<QRadioButton>(&w, "markingOff")->isChecked());
  QVERIFY(test::Find<QRadioButton>(&w, "layoutClassic")->isChecked());
  QVERIFY(!test::Find<QCheckBox>(&w, "restoreFont")->isChecked());
  // The colour buttons can be used once the marking by colours is chosen; by default the marking
  // is off.
  QVERIFY(!test::Find<QPushButton>(&w, "firstColour")->isEnabled());
  QVERIFY(!dir.Exists("tamborix.conf"));  // looking changes nothing
}

void SettingsPanelTest::choicesRoundTripThroughTheFile() {
  test::WorkDir dir;
  ScriptedDialogs dialogs;
  {
    // The inner block destroys the first Preferences and panel before the file is read, so the
    // second pair can get its values from the file alone.
    Preferences prefs;
    SettingsPanel w(prefs, dialogs);
    test::Find<QRadioButton>(&w, "markingArcs")->click();
    test::Find<QRadioButton>(&w, "layoutChildren")->click();
    test::Find<QCheckBox>(&w, "restoreFont")->click();
    // The sample label has to follow the click at once, without the panel being opened again.
    QCOMPARE(test::Find<SyllableLabel>(&w, "sample")->marking().marking, SyllableMarking::Arcs);
  }
  const QByteArray file = dir.Read("tamborix.conf");
  // Checks the raw text as well as the round trip: a renamed key would still be written and read
  // back correctly, but settings already stored under the old name would be lost.
  QVERIFY2(file.contains("marking=arcs"), file.constData());
  QVERIFY(file.contains("layout=children"));
  QVERIFY(file.contains("restoreFont=true"));
  Preferences again;
  SettingsPanel w(again, dialogs);
  QVERIFY(test::Find<QRadioButton>(&w, "markingArcs")->isChecked());
  QVERIFY(test::Find<QRadioButton>(&w, "layoutChildren")->isChecked());
  QVERIFY(test::Find<QCheckBox>(&w, "restoreFont")->isChecked());
  // Saving that succeeds shows no message.
  QVERIFY(dialogs.records.isEmpty());
}

void SettingsPanelTest::colourChosenOrCancelled() {
  test::WorkDir dir;
  Preferences prefs;
  ScriptedDialogs dialogs;
  SettingsPanel w(prefs, dialogs);
  QColor offered;
  QColor answer(0, 128, 0);
  // Takes the place of a colour dialog. The panel passes the current colour and a callback for the
  // result. Both variables are captured by reference, so `offered` shows what the panel passed,
  // and changing `answer` later changes the outcome of the next click.
  w.SetColourChooser(
      [&](const QColor& current, const QString&, std::function<void(const QColor&)> chosen) {
        offered = current;
        if (answer.isValid()) chosen(answer);  // Cancel answers nothing
      });
  test::Find<QRadioButton>(&w, "markingColours")->click();
  auto* first = test::Find<QPushButton>(&w, "firstColour");
  QVERIFY(first->isEnabled());
  first->click();
  // Nothing is stored yet, so the panel offers the default, blue. The chosen colour is then stored
  // as hexadecimal text: 128 is 80, which gives #008000.
  QCOMPARE(offered, QColor(0, 0, 255));
  QCOMPARE(prefs.FirstColour(), QStringLiteral("#008000"));
  QCOMPARE(test::Find<SyllableLabel>(&w, "sample")->marking().first, QColor(0, 128, 0));
  answer = QColor();  // cancelled
  test::Find<QPushButton>(&w, "secondColour")->click();
  QCOMPARE(offered, QColor(255, 0, 0));
  // A cancelled choice must not write the default into the file, so the key has to be missing
  // altogether.
  QVERIFY(!dir.Read("tamborix.conf").contains("secondColour"));
}

void SettingsPanelTest::unwritableFileIsReportedAndNothingChanges() {
  test::WorkDir dir;
  // A plain file stands where the path needs a folder, so tamborix.conf cannot be created there.
  // Unlike a missing write permission, this also holds when the tests run as root.
  dir.Write("blocked", "x");
  Preferences prefs(dir.path() + "/blocked/tamborix.conf");
  ScriptedDialogs dialogs;
  dialogs.ExpectAnswer(Answer::Ok);
  SettingsPanel w(prefs, dialogs);
  test::Find<QRadioButton>(&w, "markingColours")->click();
  QCOMPARE(dialogs.records.size(), 1);
  QCOMPARE(dialogs.records[0].title, QStringLiteral("Einstellungen"));
  QVERIFY(dialogs.records[0].text.startsWith("Die Einstellungen konnten nicht"));
  // The click had already moved the radio button. After the failed save the button, the sample and
  // the Preferences must all be back at the stored value.
  QVERIFY(test::Find<QRadioButton>(&w, "markingOff")->isChecked());
  QCOMPARE(test::Find<SyllableLabel>(&w, "sample")->marking().marking, SyllableMarking::Off);
  QCOMPARE(prefs.Marking(), SyllableMarking::Off);
}

void SettingsPanelTest::followsChangesMadeElsewhere() {
  test::WorkDir dir;
  Preferences prefs;
  ScriptedDialogs dialogs;
  SettingsPanel w(prefs, dialogs);
  // A result that converts to false means the change was stored. The call goes to the Preferences
  // directly, past the panel, so the panel has to learn of it from them.
  QVERIFY(!prefs.SetMarking(SyllableMarking::Colours));
  QVERIFY(test::Find<QRadioButton>(&w, "markingColours")->isChecked());
  QVERIFY(test::Find<QPushButton>(&w, "secondColour")->isEnabled());
}

void SettingsPanelTest::sectionsAndWorksheetActions() {
  test::WorkDir dir;
  Preferences prefs;
  ScriptedDialogs dialogs;
  SettingsPanel w(prefs, dialogs);
  auto* savePdf = test::Find<QPushButton>(&w, "savePdf");
  auto* preview = test::Find<QPushButton>(&w, "preview");
  QCOMPARE(savePdf->text(), QStringLiteral("Als PDF speichern …"));
  QCOMPARE(preview->text(), QStringLiteral("Druckvorschau …"));
  // Without worksheet actions there is nothing to run, so the button stays disabled until
  // SetWorksheetActions is called.
  QVERIFY(!savePdf->isEnabled());
  int saved = 0, previewed = 0;
  // The save action comes first, the preview second. One click on the first button and two on the
  // other give different counts, so swapped actions would show.
  w.SetWorksheetActions([&] { ++saved; }, [&] { ++previewed; });
  savePdf->click();
  preview->click();
  preview->click();
  QCOMPARE(saved, 1);
  QCOMPARE(previewed, 2);

  // Created without a parent; AddSection puts it into the panel's widget tree, and from then on
  // the panel deletes it.
  auto* speech = new QCheckBox("Vorlesen");
  w.AddSection("Sprache", speech);
  QStringList titles;
  for (auto* box : w.findChildren<QGroupBox*>()) titles << box->title();
  // The order counts too: an added section comes after the three built-in ones.
  QCOMPARE(titles,
           (QStringList{"Silben sichtbar machen", "Arbeitsblatt", "Hauptfenster", "Sprache"}));
  // Two steps up from the check box: its parent is the section's group box, whose parent is the
  // panel.
  QCOMPARE(speech->parentWidget()->parentWidget(), &w);
}

void SettingsPanelTest::entryPointsOpenTheSettings() {
  QWidget window;
  auto* label = new QLabel("Ba ko", &window);
  int opened = 0;
  // The button and the menu entry share this one callback, so the counter goes to 1 with the click
  // and to 2 with the menu entry.
  QToolButton* cog = AddSettingsEntry(&window, QRect(10, 10, 25, 25), [&] { ++opened; });
  QCOMPARE(cog->objectName(), QStringLiteral("Einstellungen"));
  QCOMPARE(cog->geometry(), QRect(10, 10, 25, 25));
  QVERIFY(!cog->icon().isNull());
  cog->click();
  QCOMPARE(opened, 1);
  // The right click on the window, and on a control without a menu of its own, offers it.
  QCOMPARE(window.contextMenuPolicy(), Qt::ActionsContextMenu);
  // With the default policy a plain label does not handle the right click, and Qt passes it on to
  // the window, whose actions form the menu.
  QCOMPARE(label->contextMenuPolicy(), Qt::DefaultContextMenu);
  QCOMPARE(window.actions().size(), 1);
  QCOMPARE(window.actions()[0]->text(), QStringLiteral("Einstellungen …"));
  window.actions()[0]->trigger();
  QCOMPARE(opened, 2);
}

QTEST_MAIN(SettingsPanelTest)
#include "test_settingspanel.moc"
