// The manual page names every option the program's --help lists, and no option the program
// does not know.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

QSet<QString> OptionsIn(const QString& text, const QRegularExpression& pattern) {
  QSet<QString> names;
  for (auto it = pattern.globalMatch(text); it.hasNext();) names.insert(it.next().captured(1));
  return names;
}

}  // namespace

class ManualPageTest : public QObject {
  Q_OBJECT
 private slots:
  void listsEveryOptionOfHelp() {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + "/tamborix", {"--help"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 0);
    const QString help = QString::fromUtf8(p.readAllStandardOutput());
    // "  --data-dir <Ordner>  Hält …" and "  -h, --help …": the option column of each line.
    const QSet<QString> helped =
        OptionsIn(help, QRegularExpression(QStringLiteral("(?m)^\\s+(?:-\\w, )?--([a-z-]+)")));
    QVERIFY2(helped.size() >= 4, qPrintable(help));

    const QString source = qEnvironmentVariable("TBX_SOURCE_DIR");
    if (source.isEmpty()) QSKIP("TBX_SOURCE_DIR (set by ctest) names the source tree");
    QFile page(QDir(source).filePath("dist/tamborix.1.in"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    QString roff = QString::fromUtf8(page.readAll());
    roff.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    // An option's own entry: a tagged paragraph whose tag starts with the option.
    const QSet<QString> documented = OptionsIn(
        roff, QRegularExpression(
                  QStringLiteral("(?m)^\\.TP\\n\\.B[IR]? (?:-\\w ?\"?, ?\"? ?)?--([a-z-]+)")));

    QStringList missing = QSet<QString>(helped).subtract(documented).values();
    QStringList unknown = QSet<QString>(documented).subtract(helped).values();
    missing.sort();
    unknown.sort();
    QVERIFY2(missing.isEmpty(), qPrintable("not in the manual page: " + missing.join(", ")));
    QVERIFY2(unknown.isEmpty(), qPrintable("not in --help: " + unknown.join(", ")));
  }
};

QTEST_GUILESS_MAIN(ManualPageTest)
#include "test_manualpage.moc"
