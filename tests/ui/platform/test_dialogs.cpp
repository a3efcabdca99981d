// The desktop's question with a text to correct: what each way of closing it answers, and what
// the field holds afterwards; the input box that offers names as they are typed.
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/kit/platform/dialogs.h"

using namespace tbx;

class DialogsTest : public QObject {
  Q_OBJECT
 private slots:
  void editQuestion_data();
  void editQuestion();
  void inputOffersTheNamesTyped_data();
  void inputOffersTheNamesTyped();
};

void DialogsTest::editQuestion_data() {
  QTest::addColumn<QString>("typed");  // typed at the cursor as the box opens
  QTest::addColumn<int>("close");      // a button clicked, or a key pressed in the field
  QTest::addColumn<int>("answer");
  QTest::addColumn<QString>("field");
  QTest::newRow("Ja takes the corrected text")
      << "-x" << int(QDialogButtonBox::Yes) << int(Answer::Yes) << "Ba-na-ne-x";
  QTest::newRow("Enter is Ja") << "" << int(Qt::Key_Return) << int(Answer::Yes) << "Ba-na-ne";
  QTest::newRow("Nein") << "-x" << int(QDialogButtonBox::No) << int(Answer::No) << "Ba-na-ne-x";
  QTest::newRow("Abbrechen") << "" << int(QDialogButtonBox::Cancel) << int(Answer::Cancel)
                             << "Ba-na-ne";
  QTest::newRow("Escape is Abbrechen")
      << "" << int(Qt::Key_Escape) << int(Answer::Cancel) << "Ba-na-ne";
}

void DialogsTest::editQuestion() {
  QFETCH(QString, typed);
  QFETCH(int, close);
  QFETCH(int, answer);
  QFETCH(QString, field);
  QString label;
  int buttons = 0;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    QVERIFY(box);
    label = box->findChild<QLabel*>()->text();
    auto* edit = box->findChild<QLineEdit*>(QStringLiteral("Text"));
    QVERIFY(edit);
    // The cursor waits at the end, nothing selected: typing adds, it replaces nothing.
    QTest::keyClicks(edit, typed);
    auto* row = box->findChild<QDialogButtonBox*>();
    QVERIFY(row);
    buttons = int(row->standardButtons());
    if (close == Qt::Key_Return || close == Qt::Key_Escape) {
      QTest::keyClick(edit, Qt::Key(close));
    } else {
      row->button(QDialogButtonBox::StandardButton(close))->click();
    }
    if (box->isVisible()) box->reject();  // the row has failed already; do not hang
  });
  QtDialogs dialogs;
  QString text = QStringLiteral("Ba-na-ne");
  QCOMPARE(int(dialogs.EditQuestion(QStringLiteral("Ba-na-ne übernehmen?\r"),
                                    QStringLiteral("Wörterliste: Eingabe"), text)),
           answer);
  QCOMPARE(text, field);
  QCOMPARE(label, QStringLiteral("Ba-na-ne übernehmen?\n"));
  QCOMPARE(buttons, int(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel));
}

void DialogsTest::inputOffersTheNamesTyped_data() {
  QTest::addColumn<QStringList>("names");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QStringList>("offered");
  const QStringList names{"Anna", "Jana", "Jonas", "Özlem"};
  QTest::newRow("the beginning, in either case") << names << "j" << QStringList{"Jana", "Jonas"};
  QTest::newRow("an umlaut") << names << "Ö" << QStringList{"Özlem"};
  QTest::newRow("nothing begins so") << names << "x" << QStringList();
  QTest::newRow("no names: the plain box") << QStringList() << "j" << QStringList();
}

void DialogsTest::inputOffersTheNamesTyped() {
  QFETCH(QStringList, names);
  QFETCH(QString, typed);
  QFETCH(QStringList, offered);
  QStringList shown;
  bool completing = false;
  QString prompt;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    QVERIFY(box);
    prompt = box->labelText();
    auto* edit = box->findChild<QLineEdit*>();
    QVERIFY(edit);
    QTest::keyClicks(edit, typed);
    if (QCompleter* completer = edit->completer()) {
      completing = true;
      const QAbstractItemModel* model = completer->completionModel();
      for (int row = 0; row < model->rowCount(); ++row)
        shown << model->index(row, 0).data().toString();
      completer->popup()->hide();
    }
    edit->setText(QStringLiteral("Jonas"));
    box->accept();
  });
  QtDialogs dialogs;
  QCOMPARE(dialogs.InputCompleting(QStringLiteral("Benutzername:"), QStringLiteral("TBX-Tamborix"),
                                   QString(), names),
           QStringLiteral("Jonas"));
  QCOMPARE(prompt, QStringLiteral("Benutzername:"));
  QCOMPARE(completing, !names.isEmpty());
  QCOMPARE(shown, offered);
}

QTEST_MAIN(DialogsTest)
#include "test_dialogs.moc"
