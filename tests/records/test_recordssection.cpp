// The section "Aufzeichnungen" in the settings window: the choice is stored under records/, a
// refused write is reported and undone on screen, and the button opens the progress window.
#include <QFile>
#include <QSettings>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/progress/recordssection.h"
#include "ui/settings/settingspanel.h"

using namespace tbx;

class RecordsSectionTest : public QObject {
  Q_OBJECT

 private slots:
  void choiceIsStoredUnderRecords();
  void refusedWriteIsReportedAndShownUndone();
};

void RecordsSectionTest::choiceIsStoredUnderRecords() {
  test::WorkDir dir;
  Preferences preferences;
  ScriptedDialogs dialogs;
  int opened = 0;
  SettingsPanel settings(preferences, dialogs);
  auto* section = new RecordsSection(preferences, dialogs, [&] { ++opened; });
  settings.AddSection(QStringLiteral("Aufzeichnungen"), section);
  QVERIFY(section->aufzeichnen->isChecked());
  QVERIFY(RecordsEnabled(preferences));
  QTest::mouseClick(section->aufzeichnen, Qt::LeftButton);
  QVERIFY(!section->aufzeichnen->isChecked());
  QCOMPARE(QSettings(preferences.path(), QSettings::IniFormat).value(kRecordsEnabled).toBool(),
           false);
  QVERIFY(!RecordsEnabled(Preferences()));
  QTest::mouseClick(section->fortschritt, Qt::LeftButton);
  QCOMPARE(opened, 1);
  QVERIFY(dialogs.records.isEmpty());
}

void RecordsSectionTest::refusedWriteIsReportedAndShownUndone() {
  test::WorkDir dir;
  // A folder where the file should be: every write of tamborix.conf fails.
  QVERIFY(QDir().mkdir(Preferences::kFileName));
  Preferences preferences;
  ScriptedDialogs dialogs;
  dialogs.ExpectAnswer(Answer::Ok);
  RecordsSection section(preferences, dialogs, {});
  QVERIFY(!section.fortschritt->isEnabled());
  QTest::mouseClick(section.aufzeichnen, Qt::LeftButton);
  QCOMPARE(dialogs.records.size(), 1);
  QCOMPARE(dialogs.records[0].title, QStringLiteral("Einstellungen"));
  QVERIFY(section.aufzeichnen->isChecked());
  QVERIFY(RecordsEnabled(preferences));
}

QTEST_MAIN(RecordsSectionTest)
#include "test_recordssection.moc"
