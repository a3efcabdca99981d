// The window "Aussprache": it shows how a word is spoken, stores and removes the teacher's
// pronunciation in aussprache.txt, refuses wrong entries with a message and changes nothing,
// plays an entry before it is stored, and is reached from the word list's menu.
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "data/files.h"
#include "data/speech/pronunciations.h"
#include "data/speech/utterance.h"
#include "support/soundcheck.h"
#include "support/testsupport.h"
#include "ui/program.h"
#include "ui/speech/programspeech.h"
#include "ui/speech/pronunciationwindow.h"
#include "ui/wordlist/wordlistwindow.h"

using namespace tbx;

namespace {

const QStringList kWords{"Ba-na-ne", "Ca-fé", "The-a-ter"};

struct Fixture {
  test::FakeAudioOutput output;  // outlives the program that plays on it
  test::Harness h;
  explicit Fixture(const QString& soundProblem = QString()) {
    output.problem = soundProblem;
    h.dir.Write(QString::fromLatin1(kWordListFile), test::Cp1252Lines(kWords));
    h.dialogs.autoOk = true;
    h.Build();
    h.program->speech().UseOutput(&output);
    h.Start();
    h.dialogs.Clear();
    h.dialogs.autoOk = false;
  }
  ProgramSpeech& speech() { return h.program->speech(); }
  QByteArray File() { return h.dir.Read(speech::Pronunciations::kFileName); }
  QStringList Corrected(const QString& word) {
    return speech().pronunciations().corrections().value(speech::LexiconKey(word));
  }
};

struct Window {
  PronunciationWindow w;
  QLabel* current;
  QLineEdit* entry;
  QPushButton* listen;
  QPushButton* take;
  QPushButton* reset;
  Window(Fixture& f, const QString& word)
      : w(f.speech(), f.h.dialogs, word),
        current(test::Find<QLabel>(&w, "Bisher")),
        entry(test::Find<QLineEdit>(&w, "Eingabe")),
        listen(test::Find<QPushButton>(&w, "Anhoeren")),
        take(test::Find<QPushButton>(&w, "Uebernehmen")),
        reset(test::Find<QPushButton>(&w, "Zuruecksetzen")) {}
};

}  // namespace

class PronunciationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void storesAndResets() {
    Fixture f;
    QString own;
    {
      Window w(f, "The-a-ter");
      QVERIFY(w.current && w.entry && w.listen && w.take && w.reset);
      // Before any entry: what the program says, ready to be changed.
      own = w.entry->text();
      QVERIFY2(own.startsWith("[[") && own.count('-') == 2, qPrintable(own));
      QCOMPARE(w.current->text(), QStringLiteral("Das Programm spricht: ") + own);
      QVERIFY(!w.reset->isEnabled());
      w.entry->setText("Tee-a-ter");
      w.take->click();
      QCOMPARE(f.File(), QByteArray("# Wort<Tab>Aussprache (Umschreibung wie Tee-a-ter oder "
                                    "Lautschrift [[...]])\nThe-a-ter\tTee-a-ter\n"));
      QCOMPARE(w.current->text(), QStringLiteral("Eingetragen: Tee-a-ter"));
      QVERIFY(w.reset->isEnabled());
      // The voice has it at once.
      QCOMPARE(f.Corrected("The-a-ter").size(), 3);
    }
    {
      // Opened again, the teacher's entry stands in the field; removed, the program's own is back.
      Window w(f, "The-a-ter");
      QCOMPARE(w.entry->text(), QStringLiteral("Tee-a-ter"));
      w.reset->click();
      QCOMPARE(w.entry->text(), own);
      QCOMPARE(w.current->text(), QStringLiteral("Das Programm spricht: ") + own);
      QVERIFY(!w.reset->isEnabled());
      QVERIFY(!f.File().contains("The-a-ter"));
      QVERIFY(f.Corrected("The-a-ter").isEmpty());
      // The program's own, taken as it stands, is stored as it is.
      w.take->click();
      QCOMPARE(f.speech().pronunciations().Spoken("The-a-ter"), own);
    }
    // A word with a letter the voice gets as its nearest sound keeps its entry too.
    Window w(f, "Ca-fé");
    w.entry->setText("Ka-fee");
    QVERIFY(w.w.Take());
    QCOMPARE(f.Corrected("Ca-fé").size(), 2);
    QVERIFY(f.h.dialogs.records.isEmpty());
  }

  void refusesWrongEntries_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("reason");  // part of the message
    QTest::newRow("empty") << "   "
                           << "Die Aussprache ist leer.";
    QTest::newRow("syllables missing") << "Teater"
                                       << "hat 3 Silben";
    QTest::newRow("a syllable too many") << "Tee-a-te-r"
                                         << "hat 3 Silben";
    QTest::newRow("phonemes with a syllable missing") << "[[te:-'A:t3]]"
                                                      << "hat 3 Silben";
    QTest::newRow("unknown phoneme") << "[[te:-'A:-tQ]]"
                                     << "keine Lautschrift";
    QTest::newRow("syllable without a vowel") << "[[te:-'A:-t]]"
                                              << "keine Lautschrift";
    QTest::newRow("brackets not closed") << "[[te:-'A:-t3"
                                         << "zwischen [[ und ]]";
    QTest::newRow("character without a sound") << "Tee-a-t3r"
                                               << "Zeichen ohne Laut";
    QTest::newRow("markup is only text") << "<b>Tee</b>-a-ter"
                                         << "Zeichen ohne Laut";
  }
  void refusesWrongEntries() {
    QFETCH(QString, entry);
    QFETCH(QString, reason);
    Fixture f;
    Window w(f, "The-a-ter");
    w.entry->setText("Tee-a-ter");
    QVERIFY(w.w.Take());
    const QByteArray before = f.File();
    const QStringList corrected = f.Corrected("The-a-ter");
    w.entry->setText(entry);
    f.h.dialogs.ExpectAnswer(Answer::Ok);
    w.take->click();
    QCOMPARE(f.h.dialogs.records.size(), 1);
    const DialogRecord box = f.h.dialogs.records.first();
    QVERIFY2(box.text.startsWith("Die Aussprache wurde nicht übernommen:\r"), qPrintable(box.text));
    QVERIFY2(box.text.contains(reason), qPrintable(box.text));
    QCOMPARE(box.title, QStringLiteral("The-a-ter"));
    QCOMPARE(box.buttons, Buttons::Ok);
    // Nothing changed, and what she typed is still there to be mended.
    QCOMPARE(f.File(), before);
    QCOMPARE(f.Corrected("The-a-ter"), corrected);
    QCOMPARE(w.current->text(), QStringLiteral("Eingetragen: Tee-a-ter"));
    QCOMPARE(w.entry->text(), entry);
    // Heard, it is refused the same way and nothing is played.
    f.h.dialogs.ExpectAnswer(Answer::Ok);
    w.listen->click();
    QCOMPARE(f.h.dialogs.records.size(), 2);
    QVERIFY(f.h.dialogs.records.last().text.contains(reason));
    QVERIFY(f.output.played.isEmpty());
    QVERIFY(f.h.dialogs.unexpected.isEmpty());
  }

  // A file that cannot be written: storing and removing say why, and both leave things as they
  // were.
  void aFileThatCannotBeWrittenChangesNothing() {
    Fixture f;
    Window w(f, "The-a-ter");
    w.entry->setText("Tee-a-ter");
    QVERIFY(w.w.Take());
    // Something else took the file's place under the program.
    QVERIFY(QFile::remove(speech::Pronunciations::kFileName));
    QVERIFY(QDir().mkdir(speech::Pronunciations::kFileName));
    w.entry->setText("Tie-a-ter");
    f.h.dialogs.ExpectAnswer(Answer::Ok);
    f.h.dialogs.ExpectAnswer(Answer::Ok);
    QVERIFY(!w.w.Take());
    QVERIFY(!w.w.Reset());
    QCOMPARE(f.h.dialogs.records.size(), 2);
    QVERIFY(f.h.dialogs.records[0].text.startsWith("Die Aussprache wurde nicht übernommen:\r"));
    QVERIFY(f.h.dialogs.records[1].text.startsWith("Die Aussprache wurde nicht zurückgesetzt:\r"));
    QVERIFY(QFileInfo(speech::Pronunciations::kFileName).isDir());
    QCOMPARE(f.speech().pronunciations().Spoken("The-a-ter"), QStringLiteral("Tee-a-ter"));
    QCOMPARE(w.current->text(), QStringLiteral("Eingetragen: Tee-a-ter"));
    QVERIFY(w.reset->isEnabled());
    QVERIFY(f.h.dialogs.unexpected.isEmpty());
  }

  void listensBeforeStoring() {
    Fixture f;
    Window w(f, "The-a-ter");
    QVERIFY(w.listen->isEnabled());
    w.entry->setText("Tee-a-ter");
    w.listen->click();
    QTRY_COMPARE(f.output.played.size(), 1);
    QVERIFY(test::Measure(f.output.played[0]).peak > 0.3);
    // Only heard: nothing is stored.
    QVERIFY(!QFile::exists(speech::Pronunciations::kFileName));
    QVERIFY(f.h.dialogs.records.isEmpty());
  }

  void withoutSoundListeningIsDisabledAndSaysWhy() {
    Fixture f(QStringLiteral("Keine Tonausgabe gefunden"));
    Window w(f, "Ba-na-ne");
    QVERIFY(!w.listen->isEnabled());
    QCOMPARE(w.listen->toolTip(), QStringLiteral("Keine Tonausgabe gefunden"));
    // Storing does not need sound.
    w.entry->setText("Ba-na-nö");
    QVERIFY(w.w.Take());
    QVERIFY(f.h.dialogs.records.isEmpty());
  }

  // The word list's menu opens the window for the word that was clicked; without a word it
  // offers nothing.
  void theWordListsMenuOpensItForTheClickedWord() {
    Fixture f;
    WordListWindow* list = f.h.program->wordListWindow();
    f.h.program->OpenSecondaryWindow(list);
    auto* words = test::Find<QListView>(list, "Liste3");
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QString opened;
    bool offered = false;
    bool chosen = false;
    // Chooses "Aussprache …" in the menu once, then closes whatever is open.
    QTimer driver;
    driver.setInterval(5);
    QObject::connect(&driver, &QTimer::timeout, [&] {
      auto* window = list->findChild<PronunciationWindow*>();
      auto* menu = list->findChild<QMenu*>("Liste3Menu");
      if (window && window->isVisible()) {
        opened = window->word();
        window->reject();
      } else if (menu && menu->isVisible()) {
        auto* action = menu->findChild<QAction*>("Aussprache");
        if (chosen || !action || !action->isEnabled()) {
          menu->close();
        } else {
          QCOMPARE(action->text(), QStringLiteral("Aussprache …"));
          chosen = offered = true;
          // From a timer of its own: this one has to go on ticking to close the window.
          QTimer::singleShot(0, action, &QAction::trigger);
        }
      }
    });
    driver.start();
    test::ModalGuard guard;
    const QRect row = words->visualRect(words->model()->index(2, 0));
    emit words->customContextMenuRequested(row.center());
    QTRY_COMPARE(opened, QStringLiteral("The-a-ter"));
    QVERIFY(offered);
    // Below the last word with nothing selected: the entry is there, but not offered.
    words->selectionModel()->clearSelection();
    opened.clear();
    offered = chosen = false;
    emit words->customContextMenuRequested(QPoint(5, words->viewport()->height() - 5));
    QVERIFY(!offered);
    QVERIFY(opened.isEmpty());
    QVERIFY(guard.closed.isEmpty());
    QVERIFY(f.h.dialogs.unexpected.isEmpty());
  }
};

QTEST_MAIN(PronunciationWindowTest)
#include "test_pronunciationwindow.moc"
