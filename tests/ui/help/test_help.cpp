// The manual: the manual page and the README say what its source says, every window has its
// section, and F1 opens the help window at the section of the window it came from.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTextBrowser>
#include <QtTest>

#include "support/testsupport.h"
#include "ui/help/helpwindow.h"
#include "ui/help/manual.h"
#include "ui/kit/programwindow.h"
#include "ui/program.h"

using namespace tbx;

namespace {

QString ReadUtf8(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT
 private slots:
  void roffAndMarkdownKeepTheTextAsWritten();
  void manualPageAndReadmeAreTheSource();
  void everyWindowHasItsSection();
  void f1OpensTheHelpAtTheWindowsSection_data();
  void f1OpensTheHelpAtTheWindowsSection();
};

void HelpTest::roffAndMarkdownKeepTheTextAsWritten() {
  // A dot or apostrophe opening a line would be a roff request, a backslash an escape, and a
  // plain "-" may be set as a dash; several blank lines still part only two paragraphs.
  const QList<ManualSection> manual = ParseManual(QStringLiteral(
      "## Ba-na-ne {Form1 Form2}\n.conf liegt\n'da' und C:\\Ordner\n\n\n\n--user hilft\n"
      "## Zwei {X}\nNur eins.\n"));
  QCOMPARE(manual.size(), 2);
  QCOMPARE(manual[0].topics, QStringList({"Form1", "Form2"}));
  QCOMPARE(manual[0].paragraphs.size(), 2);
  QCOMPARE(SectionOfTopic(manual, QStringLiteral("Form2")), 0);
  QCOMPARE(SectionOfTopic(manual, QStringLiteral("Form9")), -1);
  QCOMPARE(ManualAsRoff(manual),
           QStringLiteral(".SS Ba\\-na\\-ne\n\\&.conf liegt\n\\&'da' und C:\\eOrdner\n.PP\n"
                          "\\-\\-user hilft\n.SS Zwei\nNur eins.\n"));
  QCOMPARE(ManualAsMarkdown(manual),
           QStringLiteral("### Ba-na-ne\n\n.conf liegt\n'da' und C:\\Ordner\n\n--user hilft\n\n"
                          "### Zwei\n\nNur eins.\n"));
}

void HelpTest::manualPageAndReadmeAreTheSource() {
  const QString source = qEnvironmentVariable("TBX_SOURCE_DIR");
  if (source.isEmpty()) QSKIP("TBX_SOURCE_DIR (set by ctest) names the source tree");
  const QList<ManualSection> manual =
      ParseManual(ReadUtf8(QDir(source).filePath("resources/help/handbuch.txt")));
  QVERIFY(manual.size() >= 5);
  // The program shows the source as it stands.
  QCOMPARE(ProgramManual().size(), manual.size());
  for (int i = 0; i < manual.size(); ++i) {
    QCOMPARE(ProgramManual()[i].title, manual[i].title);
    QCOMPARE(ProgramManual()[i].paragraphs, manual[i].paragraphs);
  }

  const QString page = ReadUtf8(QCoreApplication::applicationDirPath() + "/dist/tamborix.1");
  QVERIFY2(!page.isEmpty(), "the build writes dist/tamborix.1");
  const QString roff = ManualAsRoff(manual);
  QVERIFY2(page.contains(QStringLiteral(".SH HANDBUCH\n")), qPrintable(page));
  QVERIFY2(page.contains(roff), qPrintable("the manual page lacks:\n" + roff));

  const QString readme = ReadUtf8(QDir(source).filePath("README.md"));
  const QString open = QStringLiteral("<!-- manual: resources/help/handbuch.txt -->\n");
  const QString close = QStringLiteral("<!-- end of manual -->");
  const qsizetype from = readme.indexOf(open);
  const qsizetype to = readme.indexOf(close);
  QVERIFY2(from >= 0 && to > from, "README.md holds the manual between its two markers");
  const QString section = readme.mid(from + open.size(), to - from - open.size());
  QVERIFY2(section == ManualAsMarkdown(manual),
           qPrintable("README.md's manual should read:\n" + ManualAsMarkdown(manual)));
}

void HelpTest::everyWindowHasItsSection() {
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Build();
  for (int id = int(WindowId::Main); id <= int(WindowId::Help); ++id) {
    const QString name = p.window(WindowId(id))->HelpTopic();
    QVERIFY2(SectionOfTopic(ProgramManual(), name) >= 0, qPrintable(name + " has no section"));
  }
}

void HelpTest::f1OpensTheHelpAtTheWindowsSection_data() {
  QTest::addColumn<int>("id");
  QTest::addColumn<QString>("title");
  QTest::newRow("main window") << int(WindowId::Main) << "Das Hauptfenster";
  QTest::newRow("word list") << int(WindowId::WordList) << "Die Wörterliste";
  QTest::newRow("settings, over the main window") << int(WindowId::Settings) << "Einstellungen";
}

void HelpTest::f1OpensTheHelpAtTheWindowsSection() {
  QFETCH(int, id);
  QFETCH(QString, title);
  test::Harness h;
  h.dialogs.autoOk = true;
  Program& p = h.Start();
  p.Open(WindowId(id));
  ProgramWindow* from = p.window(WindowId(id));
  QVERIFY(from->isVisible());
  // The help shown earlier at another section moves to the window's own.
  p.OpenHelp(QStringLiteral("TBXLABEL"));
  p.builtWindow(WindowId::Help)->hide();
  from->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(from));

  QTest::keyClick(from, Qt::Key_F1);
  auto* help = qobject_cast<HelpWindow*>(p.builtWindow(WindowId::Help));
  QVERIFY(help);
  QTRY_VERIFY(help->isVisible());
  QCOMPARE(p.activeWindow(), help);
  auto* topics = test::Find<QListWidget>(help, "Themen");
  QVERIFY(topics);
  QCOMPARE(topics->currentItem()->text(), title);
  QVERIFY(test::Find<QTextBrowser>(help, "Inhalt")->toPlainText().startsWith(title));

  // Closing the help leaves the window one was in as it stood.
  QVERIFY(!help->close());
  QVERIFY(!help->isVisible());
  QVERIFY(from->isVisible());
}

QTEST_MAIN(HelpTest)
#include "test_help.moc"
