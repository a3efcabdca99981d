// The sound module, loaded on first use: it is found beside the program, what it makes is the
// program's own AudioOutput (its signals connect by member pointer), and a missing module or
// function is named in German instead of taking the program down.
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "data/speech/audiooutput.h"
#include "ui/speech/latemodule.h"

using namespace tbx;

class LateModuleTest : public QObject {
  Q_OBJECT

 private slots:
  void theSoundModuleMakesTheProgramsOwnOutput() {
    QString problem;
    using Make = speech::AudioOutput* (*)();
    const auto make =
        reinterpret_cast<Make>(LateModuleFunction("audio", "tbx_make_audio_output", &problem));
    QVERIFY2(make, qPrintable(problem));
    const std::unique_ptr<speech::AudioOutput> output(make());
    QCOMPARE(output->metaObject()->className(), "tbx::speech::QtAudioOutput");
    QVERIFY(qobject_cast<speech::AudioOutput*>(output.get()));
    // One copy of the base class's signals: a second copy in the module would make this fail.
    QSignalSpy problems(output.get(), &speech::AudioOutput::problemChanged);
    QVERIFY(problems.isValid());
    // Asked again, the module already loaded hands out the same function.
    QVERIFY(reinterpret_cast<Make>(LateModuleFunction("audio", "tbx_make_audio_output", nullptr)) ==
            make);
  }

  void whatIsMissingIsNamed() {
    QString problem;
    QVERIFY(!LateModuleFunction("fehlt", "tbx_make", &problem));
    QVERIFY2(problem.startsWith(QStringLiteral("Der Programmteil libtbxfehlt.so fehlt")),
             qPrintable(problem));
    QVERIFY(!LateModuleFunction("audio", "tbx_no_such_function", &problem));
    QVERIFY2(problem.contains(QStringLiteral("tbx_no_such_function")), qPrintable(problem));
  }
};

QTEST_MAIN(LateModuleTest)
#include "test_latemodule.moc"
