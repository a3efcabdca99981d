// What the voice is given: sounds as sounds, syllables with pauses, pseudo-words in syllables.
#include <QtTest>

#include "data/speech/utterance.h"

using namespace tbx::speech;

class UtteranceTest : public QObject {
  Q_OBJECT

 private slots:
  void soundsAreSaidAsSoundsNotLetterNames_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("phonemes");
    // Sounds that can be held are written three times; a plosive such as t is given once, as it
    // cannot be drawn out.
    QTest::newRow("m held") << "m"
                            << "mmm";
    QTest::newRow("capital M") << "M"
                               << "mmm";
    QTest::newRow("sch held") << "sch"
                              << "SSS";
    QTest::newRow("SCH in capitals") << "SCH"
                                     << "SSS";
    // Only the f can be held, so the p stays single.
    QTest::newRow("pf") << "pf"
                        << "pfff";
    QTest::newRow("ng") << "ng"
                        << "NNN";
    QTest::newRow("ch") << "ch"
                        << "CCC";
    // In a cluster no sound is held. The s turns into S because a p follows, as in "Spiel".
    QTest::newRow("s before p is sch") << "spr"
                                       << "SpR";
    QTest::newRow("cluster") << "gl"
                             << "gl";
    QTest::newRow("plosive") << "t"
                             << "t";
    QTest::newRow("vowel") << "a"
                           << "A:";
    QTest::newRow("diphthong") << "au"
                               << "aU";
    QTest::newRow("umlaut") << "ö"
                            << "Y:";
    // Consonant and vowel together are a syllable, no longer a sound, so the result is empty, as
    // it is for a digit or no letters.
    QTest::newRow("a syllable is text") << "Ba"
                                        << "";
    QTest::newRow("a word is text") << "Kam"
                                    << "";
    QTest::newRow("unknown letters") << "m1"
                                     << "";
    QTest::newRow("empty") << ""
                           << "";
  }
  void soundsAreSaidAsSoundsNotLetterNames() {
    QFETCH(QString, group);
    QFETCH(QString, phonemes);
    QCOMPARE(SoundPhonemes(group), phonemes);
  }

  void aSyllableIsReadByItsLetters_data() {
    QTest::addColumn<QString>("syllable");
    QTest::addColumn<QString>("phonemes");
    // The apostrophe stands directly before the vowel, after all opening consonants: b'A: here,
    // Sp'i:l further down.
    QTest::newRow("open") << "ba"
                          << "b'A:";
    QTest::newRow("capital") << "Ba"
                             << "b'A:";
    QTest::newRow("not English") << "to"
                                 << "t'o:";
    QTest::newRow("not a Roman six") << "vi"
                                     << "f'i:";
    QTest::newRow("not a greeting") << "hi"
                                    << "h'i:";
    QTest::newRow("s voiced before a vowel") << "sa"
                                             << "z'A:";
    // Vowel length follows from the letters after it: one consonant or none gives a long vowel,
    // two a short one. "Kam" gives A:, "Hund" gives U, and its final d is said as t.
    QTest::newRow("one consonant after: long") << "Kam"
                                               << "k'A:m";
    QTest::newRow("two after: short") << "Hund"
                                      << "h'Unt";
    // The two letters ck shorten the vowel but are said as one k; the double l in "Müll" works the
    // same way.
    QTest::newRow("ck closes short") << "Sack"
                                     << "z'ak";
    QTest::newRow("sp is sch-p") << "Spiel"
                                 << "Sp'i:l";
    QTest::newRow("diphthong") << "Stein"
                               << "St'aIn";
    QTest::newRow("y is a vowel") << "xy"
                                  << "ks'y:";
    QTest::newRow("umlaut short") << "Müll"
                                  << "m'yl";
    // Two separate vowels mean more than one syllable, which is refused here, just like no vowel
    // at all.
    QTest::newRow("two syllables") << "Kabil"
                                   << "";
    QTest::newRow("no vowel") << "Kmt"
                              << "";
    QTest::newRow("unknown letter") << "ba1"
                                    << "";
  }
  void aSyllableIsReadByItsLetters() {
    QFETCH(QString, syllable);
    QFETCH(QString, phonemes);
    QCOMPARE(SyllablePhonemes(syllable), phonemes);
  }

  void pseudoWordsBreakBeforeTheOnset_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("syllables");
    QTest::newRow("consonant between vowels") << "Kabil"
                                              << "Ka-bil";
    // The consonants spr can open a syllable and move over together, while mb in the next row is
    // divided: Ka-spro, but Kam-ba.
    QTest::newRow("onset kept whole") << "Kaspro"
                                      << "Ka-spro";
    QTest::newRow("two consonants split") << "Kamba"
                                          << "Kam-ba";
    // The three letters of sch count as one consonant, so the break falls before them and not
    // inside.
    QTest::newRow("sch is one sound") << "Toschu"
                                      << "To-schu";
    QTest::newRow("vowel start") << "Ekomu"
                                 << "E-ko-mu";
    // Ei is one vowel sound; taken as two, it would add a syllable.
    QTest::newRow("diphthong") << "Eimu"
                               << "Ei-mu";
    QTest::newRow("no vowel") << "Kmt"
                              << "Kmt";
    QTest::newRow("one syllable") << "Kam"
                                  << "Kam";
    QTest::newRow("consonants at the end") << "abc"
                                           << "abc";
    // A character that is no letter stops the search for breaks, and the word comes back
    // unchanged.
    QTest::newRow("other characters stay") << "Ka1bo"
                                           << "Ka1bo";
  }
  void pseudoWordsBreakBeforeTheOnset() {
    QFETCH(QString, word);
    QFETCH(QString, syllables);
    QCOMPARE(HyphenatePseudoWord(word), syllables);
  }

  void planSyllablesWithPauses() {
    const QList<SpeechPiece> pieces = PlanSpeech("Ba-na-ne  m", SpeechStyle::kSyllables);
    // Without the word list "Ba-na-ne" is read by the rules: stressed first syllable, reduced e.
    const QList<SpeechPiece> expected{
        {"b'A:", true, kSyllablePauseMs, false, kStressedSyllablePercent},
        {"nA:", true, kSyllablePauseMs, true, kUnstressedSyllablePercent},
        {"n@", true, kWordPauseMs, true, kUnstressedSyllablePercent},
        {"mmm", true, 0}};
    QCOMPARE(pieces, expected);
  }

  void planWholeWords() {
    const QList<SpeechPiece> expected{{"b'A:nA:n@", true, kWordPauseMs}, {"SSS", true, 0}};
    QCOMPARE(PlanSpeech("Ba-na-ne sch", SpeechStyle::kWholeWords), expected);
    QVERIFY(PlanSpeech(" - ", SpeechStyle::kWholeWords).isEmpty());
  }
};

QTEST_APPLESS_MAIN(UtteranceTest)
#include "test_utterance.moc"
