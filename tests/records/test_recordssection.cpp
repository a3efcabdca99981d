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
  void offInAFreshFolderOnWhereRecordsAre();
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
  QVERIFY(!section->aufzeichnen->isChecked());
  QTest::mouseClick(section->aufzeichnen, Qt::LeftButton);
  QVERIFY(section->aufzeichnen->isChecked());
  QCOMPARE(QSettings(preferences.path(), QSettings::IniFormat).value(kRecordsEnabled).toBool(),
           true);
  QVERIFY(RecordsEnabled(Preferences()));
  QTest::mouseClick(section->aufzeichnen, Qt::LeftButton);
  QVERIFY(!section->aufzeichnen->isChecked());
  QCOMPARE(QSettings(preferences.path(), QSettings::IniFormat).value(kRecordsEnabled).toBool(),
           false);
  QVERIFY(!RecordsEnabled(Preferences()));
  QTest::mouseClick(section->fortschritt, Qt::LeftButton);
  QCOMPARE(opened, 1);
  QVERIFY(dialogs.records.isEmpty());
}

// Nobody is recorded before a teacher asks for it; a folder that holds records from before the
// switch was off by default goes on as it did, until the teacher turns it off there.
void RecordsSectionTest::offInAFreshFolderOnWhereRecordsAre() {
  test::WorkDir dir;
  QVERIFY(!RecordsEnabled(Preferences()));
  QFile database(QStringLiteral("tamborix.sqlite"));
  QVERIFY(database.open(QIODevice::WriteOnly));
  database.close();
  Preferences preferences;
  QVERIFY(RecordsEnabled(preferences));
  ScriptedDialogs dialogs;
  RecordsSection section(preferences, dialogs, {});
  QVERIFY(section.aufzeichnen->isChecked());
  QVERIFY(!preferences.SetValue(kRecordsEnabled, false));
  QVERIFY(!section.aufzeichnen->isChecked());
  QVERIFY(!RecordsEnabled(Preferences()));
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
  QVERIFY(!section.aufzeichnen->isChecked());
  QVERIFY(!RecordsEnabled(preferences));
}

QTEST_MAIN(RecordsSectionTest)
#include "test_recordssection.moc"
