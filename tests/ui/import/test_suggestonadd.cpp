// "Wort eingeben" with the suggested split: asked only when switched on, and the switch in the
// settings window.
#include <QCheckBox>
#include <QSettings>
#include <QtTest>

#include "data/hyphenation/syllabifier.h"
#include "data/preferences/preferences.h"
#include "support/testseams.h"
#include "support/testsupport.h"
#include "ui/import/suggestonadd.h"
#include "ui/settings/settingspanel.h"

using namespace tbx;

class SuggestOnAddTest : public QObject {
  Q_OBJECT
 private slots:
  void offByDefaultAsksNothing();
  void asksAndFollowsTheAnswer_data();
  void asksAndFollowsTheAnswer();
  void nothingToOffer_data();
  void nothingToOffer();
  void switchInTheSettingsWindow();
};

namespace {

const Syllabifier& Shared() {
  // Built at the first call and then shared by the tests, so the hyphenation patterns need not be
  // loaded for each of them.
  static Syllabifier s;
  return s;
}

}  // namespace

void SuggestOnAddTest::offByDefaultAsksNothing() {
  test::WorkDir dir;
  Preferences prefs;
  ScriptedDialogs dialogs;
  int asked = 0;
  // The function receives a way to get the syllabifier, not the object, so it can decide first
  // whether one is needed. The return type is spelled out because a lambda would otherwise return
  // a copy.
  const auto suggester = [&]() -> const Syllabifier& {
    ++asked;
    return Shared();
  };
  QCOMPARE(OfferSyllableSuggestion(QStringLiteral("Banane"), prefs, suggester, dialogs),
           QStringLiteral("Banane"));
  QVERIFY(dialogs.records.isEmpty());
  QCOMPARE(asked, 0);  // the patterns are not even read
}

void SuggestOnAddTest::asksAndFollowsTheAnswer_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<QString>("field");  // what the teacher leaves in the field; null: untouched
  QTest::addColumn<QString>("added");
  QTest::newRow("Ja") << int(Answer::Yes) << QString() << "Ba-na-ne";
  QTest::newRow("Ja, corrected") << int(Answer::Yes) << "Ban-a-ne"
                                 << "Ban-a-ne";
  QTest::newRow("Ja, blanks around") << int(Answer::Yes) << " Ban-a-ne "
                                     << "Ban-a-ne";
  QTest::newRow("Ja, field emptied") << int(Answer::Yes) << " "
                                     << "Ba-na-ne";
  QTest::newRow("Nein") << int(Answer::No) << QString() << "Banane";
  QTest::newRow("Nein, corrected first") << int(Answer::No) << "Ban-a-ne"
                                         << "Banane";
  QTest::newRow("Abbrechen") << int(Answer::Cancel) << QString() << "";
  QTest::newRow("Abbrechen, corrected first") << int(Answer::Cancel) << "Ban-a-ne"
                                              << "";
}

void SuggestOnAddTest::asksAndFollowsTheAnswer() {
  QFETCH(int, answer);
  QFETCH(QString, field);
  QFETCH(QString, added);
  test::WorkDir dir;
  Preferences prefs;
  QVERIFY(!prefs.SetValue(kSuggestOnAddKey, true));
  ScriptedDialogs dialogs;
  dialogs.ExpectEdit(Answer(answer), field);
  QCOMPARE(OfferSyllableSuggestion(QStringLiteral("Banane"), prefs, Shared, dialogs), added);
  QCOMPARE(dialogs.records.size(), 1);
  const DialogRecord& box = dialogs.records.front();
  QCOMPARE(box.kind, DialogRecord::Kind::EditQuestion);
  QCOMPARE(box.text, QStringLiteral("Ba-na-ne übernehmen?"));
  QCOMPARE(box.title, QStringLiteral("Wörterliste: Eingabe"));
  QCOMPARE(box.defaultText, QStringLiteral("Ba-na-ne"));
  QVERIFY(dialogs.unexpected.isEmpty());
}

void SuggestOnAddTest::nothingToOffer_data() {
  // The switch is on for these rows, so the silence comes from the word itself: it already has a
  // hyphen, has no place to split, or is not a single word.
  QTest::addColumn<QString>("typed");
  QTest::newRow("split by the teacher") << "Ban-ane";
  QTest::newRow("one syllable") << "Haus";
  QTest::newRow("no word") << "Haus 2";
}

void SuggestOnAddTest::nothingToOffer() {
  QFETCH(QString, typed);
  test::WorkDir dir;
  Preferences prefs;
  QVERIFY(!prefs.SetValue(kSuggestOnAddKey, true));
  ScriptedDialogs dialogs;
  // The text comes back unchanged, so Ban-ane keeps the user's split even though the suggestion
  // would be another.
  QCOMPARE(OfferSyllableSuggestion(typed, prefs, Shared, dialogs), typed);
  QVERIFY(dialogs.records.isEmpty());
}

void SuggestOnAddTest::switchInTheSettingsWindow() {
  test::WorkDir dir;
  Preferences prefs;
  ScriptedDialogs dialogs;
  SettingsPanel window(prefs, dialogs);
  window.AddSection(QStringLiteral("Wörter"), new SuggestOnAddSection(prefs, dialogs));
  auto* box = test::Find<QCheckBox>(&window, "Vorschlag");
  QVERIFY(box);
  QVERIFY(!box->isChecked());
  box->click();
  // The fallback is false, so a true result has to come from a stored value.
  QVERIFY(prefs.Bool(kSuggestOnAddKey, false));
  // Looks the key up by path instead of through prefs, which checks that the switch is kept in
  // this file under the same key.
  QSettings file(dir.path() + QStringLiteral("/tamborix.conf"), QSettings::IniFormat);
  QCOMPARE(file.value(kSuggestOnAddKey).toBool(), true);
  // A change made elsewhere shows at once.
  QVERIFY(!prefs.SetValue(kSuggestOnAddKey, false));
  // The panel is still open and was not told directly: the section has to follow changes in prefs
  // by itself.
  QVERIFY(!box->isChecked());
  QVERIFY(dialogs.records.isEmpty());
}

QTEST_MAIN(SuggestOnAddTest)
#include "test_suggestonadd.moc"
