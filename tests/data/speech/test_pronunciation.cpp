// One pronunciation per word: both ways of speaking give the same phonemes, real words come from
// the voice's dictionary and pseudo-words from the program's rules, syllables said one by one
// keep their stress, lone sounds stay voiced and loud, every utterance fades in and out, and no
// letter ever reaches the voice as text.
#include <QtTest>
#include <algorithm>

#include "data/speech/pronunciations.h"
#include "data/speech/speechengine.h"
#include "data/speech/utterance.h"
#include "data/wordlist.h"
#include "support/soundcheck.h"
#include "support/testsupport.h"

using namespace tbx;
using namespace tbx::speech;

namespace {

SpeechEngine& Engine() {
  static SpeechEngine engine;
  return engine;
}

Lexicon RealWords(const QStringList& words) {
  Lexicon lexicon;
  for (const QString& word : words) lexicon.realWords.insert(FoldedWord(word), word);
  lexicon.dictionary = [](const QString& word) { return Engine().Dictionary(word); };
  return lexicon;
}

QString Joined(const QList<SpeechPiece>& pieces) {
  QString out;
  for (const SpeechPiece& piece : pieces) out += piece.input;
  return out;
}

int Vowels(const QString& phonemes) {
  int count = 0;
  for (qsizetype i = 0; i < phonemes.size(); ++i) {
    const QChar c = phonemes[i];
    if (!QStringView(u"aAeEiIoOuUyYW@3").contains(c)) continue;
    ++count;
    // Diphthongs and long marks are one vowel.
    while (i + 1 < phonemes.size() && QStringView(u"IU:Y").contains(phonemes[i + 1]) &&
           (phonemes[i + 1] == u':' || QStringView(u"aO").contains(c)))
      ++i;
  }
  return count;
}

// Pseudo-words as the syllable series builds them: consonant, vowel, sometimes a closing
// consonant, two to four syllables.
QStringList PseudoWords() {
  const QStringList onsets{"b", "d", "g", "k", "l", "m", "n", "p", "r", "s", "t", "f", "sch", "w"};
  const QStringList vowels{"a", "e", "i", "o", "u", "au", "ei", "ä"};
  QStringList out{"vi-lo", "to-hi", "ma-lo-ri", "la-ti-mo", "sa-ri", "Ka-bil", "Tom-sa"};
  for (int n = 0; out.size() < 110; ++n) {
    QStringList syllables;
    for (int s = 0; s < 2 + n % 3; ++s) {
      QString syllable =
          onsets[(n * 7 + s * 3) % onsets.size()] + vowels[(n * 5 + s) % vowels.size()];
      if ((n + s) % 4 == 0) syllable += onsets[(n + s * 5) % onsets.size()];
      syllables << syllable;
    }
    out << syllables.join('-');
  }
  return out;
}

const QStringList kSounds{"m", "n",  "l",  "sch", "f", "s", "w", "b", "d", "g",  "p",  "t",
                          "k", "ch", "ng", "pf",  "a", "e", "i", "o", "u", "au", "ei", "ü"};

}  // namespace

class PronunciationTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QVERIFY2(Engine().Problem().isEmpty(), qPrintable(Engine().Problem())); }

  // Over the whole built-in list, pseudo-words and lone sounds: the syllables said one by one are
  // exactly the pieces of the whole word, every piece is phonemes, and the voice's syllables are
  // the written ones (a word spelt out letter by letter would have a vowel per letter).
  void bothModesSayTheSamePhonemes() {
    const Lexicon lexicon = RealWords(BuiltInWords());
    QStringList all = BuiltInWords();
    all << PseudoWords() << kSounds;
    QVERIFY(all.size() >= 200);
    for (const QString& word : all) {
      const QList<SpeechPiece> whole = PlanSpeech(word, SpeechStyle::kWholeWords, lexicon);
      const QList<SpeechPiece> syllables = PlanSpeech(word, SpeechStyle::kSyllables, lexicon);
      QVERIFY2(whole.size() == 1, qPrintable(word));
      QCOMPARE(Joined(syllables), whole.first().input);
      for (const SpeechPiece& piece : syllables + whole) {
        QVERIFY2(piece.phonemes, qPrintable(word + ": " + piece.input));
        QVERIFY2(!piece.input.isEmpty(), qPrintable(word));
      }
      const int written = int(word.count('-')) + 1;
      if (kSounds.contains(word)) continue;
      QVERIFY2(Vowels(whole.first().input) == written || syllables.size() == 1,
               qPrintable(word + ": " + whole.first().input));
      if (syllables.size() > 1) QCOMPARE(syllables.size(), written);
      // Exactly one syllable carries the stress.
      int stressed = 0;
      for (const SpeechPiece& piece : syllables) stressed += piece.unstressed ? 0 : 1;
      QVERIFY2(stressed == 1 || syllables.size() == 1, qPrintable(word));
    }
  }

  void realWordsComeFromTheDictionary_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("syllables");
    QTest::newRow("Banane: reduced final e") << "Ba-na-ne" << QStringList{"ba", "n'A:", "n@"};
    QTest::newRow("Schule") << "Schu-le" << QStringList{"S'u:", "l@"};
    QTest::newRow("Tasche: sch opens the last syllable") << "Ta-sche" << QStringList{"t'a", "S@"};
    QTest::newRow("Apfel: pf split at the break") << "Ap-fel" << QStringList{"_!'ap", "f@l"};
    QTest::newRow("Tiger: -er reduced") << "Ti-ger" << QStringList{"t'i:", "g3"};
  }
  void realWordsComeFromTheDictionary() {
    QFETCH(QString, word);
    QFETCH(QStringList, syllables);
    const Lexicon lexicon = RealWords({word});
    QStringList said;
    for (const SpeechPiece& piece : PlanSpeech(word, SpeechStyle::kSyllables, lexicon))
      said << piece.input;
    QCOMPARE(said, syllables);
  }

  void pseudoWordsFollowTheRules_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QStringList>("syllables");
    QTest::newRow("v as f, as the table says") << "vi-lo" << QStringList{"f'i:", "lo:"};
    QTest::newRow("h kept") << "to-hi" << QStringList{"t'o:", "hi:"};
    QTest::newRow("open: long a") << "ma-lo-ri" << QStringList{"m'A:", "lo:", "Ri:"};
    QTest::newRow("s voiced before a vowel") << "sa-ri" << QStringList{"z'A:", "Ri:"};
    QTest::newRow("closed: short") << "Tom-sa" << QStringList{"t'Om", "zA:"};
    QTest::newRow("final -e, -en, -el, -er")
        << "Ka-be-len-ter" << QStringList{"k'A:", "be:", "lEn", "t3"};
    QTest::newRow("schwa endings") << "Ro-ben" << QStringList{"R'o:", "b@n"};
    QTest::newRow("a doubled consonant is one sound") << "Kam-mo" << QStringList{"k'a", "mo:"};
    QTest::newRow("without breaks: the rules break it") << "Kabil" << QStringList{"k'A:", "bIl"};
    QTest::newRow("accent: nearest sound") << "fé-lo" << QStringList{"f'e:", "lo:"};
  }
  void pseudoWordsFollowTheRules() {
    QFETCH(QString, word);
    QFETCH(QStringList, syllables);
    QStringList said;
    for (const SpeechPiece& piece : PlanSpeech(word, SpeechStyle::kSyllables)) said << piece.input;
    QCOMPARE(said, syllables);
  }

  void lettersOutsideTheTableNeverReachTheVoiceAsText() {
    QString dropped;
    QCOMPARE(SpeakableLetters("Ca-fé Garçon Smørrebrød", &dropped),
             QStringLiteral("Ca-fe Garson Smörrebröd"));
    QVERIFY(dropped.isEmpty());
    QCOMPARE(SpeakableLetters("Ba1na€", &dropped), QStringLiteral("Bana"));
    QCOMPARE(dropped, QStringLiteral("1€"));
    QTest::ignoreMessage(QtInfoMsg, QRegularExpression("ausgelassen: 1"));
    const QList<SpeechPiece> pieces = PlanSpeech("Ba1na", SpeechStyle::kWholeWords);
    QCOMPARE(pieces.size(), 1);
    QVERIFY(pieces.first().phonemes);
    QVERIFY(PlanSpeech("€ 1 2", SpeechStyle::kWholeWords).isEmpty());
  }

  // The unstressed last syllable said alone stays short, as the reduced syllable it is.
  void theReducedSyllableStaysShort_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("stressed");
    QTest::newRow("Ba-na-ne") << "Ba-na-ne" << 1;
    QTest::newRow("Schu-le") << "Schu-le" << 0;
    QTest::newRow("Ro-se") << "Ro-se" << 0;
    QTest::newRow("Ta-sche") << "Ta-sche" << 0;
  }
  void theReducedSyllableStaysShort() {
    QFETCH(QString, word);
    QFETCH(int, stressed);
    const Lexicon lexicon = RealWords({word});
    const Pcm pcm =
        Engine().Synthesize(PlanSpeech(word, SpeechStyle::kSyllables, lexicon), kChildSpeechRate);
    const test::SoundShape shape = test::Measure(pcm);
    QCOMPARE(shape.stretchesMs.size(), word.count('-') + 1);
    const qint64 last = shape.stretchesMs.last();
    const qint64 main = shape.stretchesMs[stressed];
    QVERIFY2(last < 0.6 * main,
             qPrintable(QStringLiteral("%1 ms against %2 ms").arg(last).arg(main)));
  }

  void loneSoundsStayVoicedAndLoud_data() {
    QTest::addColumn<QString>("voiced");
    QTest::addColumn<QString>("voiceless");
    QTest::newRow("b p") << "b"
                         << "p";
    QTest::newRow("d t") << "d"
                         << "t";
    QTest::newRow("g k") << "g"
                         << "k";
    QTest::newRow("w f") << "w"
                         << "f";
    QTest::newRow("[z] [s]") << "[[z]]"
                             << "[[s]]";
  }
  void loneSoundsStayVoicedAndLoud() {
    QFETCH(QString, voiced);
    QFETCH(QString, voiceless);
    auto say = [](const QString& sound) {
      if (sound.startsWith("[["))
        return Engine().Synthesize({{sound.mid(2, sound.size() - 4), true, 0}}, kChildSpeechRate);
      return Engine().Synthesize(PlanSpeech(sound, SpeechStyle::kSyllables), kChildSpeechRate);
    };
    const Pcm a = say(voiced);
    const Pcm b = say(voiceless);
    const Pcm vowel = say("a");
    QVERIFY(a.samples != b.samples);
    QVERIFY2(
        test::VoicedMs(a) >= test::VoicedMs(b) + 40,
        qPrintable(
            QStringLiteral("%1 ms against %2 ms").arg(test::VoicedMs(a)).arg(test::VoicedMs(b))));
    // Within 6 dB of a vowel.
    const double vowelPeak = test::Measure(vowel).peak;
    for (const Pcm& pcm : {a, b}) QVERIFY(test::Measure(pcm).peak >= 0.5 * vowelPeak);
  }

  // Every utterance opens and closes with a fade: no sample near full swing at either end.
  void everyUtteranceFadesInAndOut() {
    const Lexicon lexicon = RealWords(BuiltInWords());
    QStringList sample = BuiltInWords().mid(0, 30);
    sample << PseudoWords().mid(0, 20) << kSounds;
    const int fade = 22050 * SpeechEngine::kFadeMs / 1000;
    for (const QString& word : sample) {
      for (SpeechStyle style : {SpeechStyle::kWholeWords, SpeechStyle::kSyllables}) {
        const Pcm pcm = Engine().Synthesize(PlanSpeech(word, style, lexicon), kChildSpeechRate);
        QVERIFY2(pcm.samples.size() > 2 * fade, qPrintable(word));
        QCOMPARE(pcm.samples.first(), qint16(0));
        QCOMPARE(pcm.samples.last(), qint16(0));
        // The first and last tenth of the fade stay below a tenth of the peak.
        for (int i = 0; i < fade / 10; ++i) {
          QVERIFY2(std::abs(pcm.samples[i]) < 2300, qPrintable(word));
          QVERIFY2(std::abs(pcm.samples[pcm.samples.size() - 1 - i]) < 2300, qPrintable(word));
        }
      }
    }
  }

  void theTeachersPronunciationIsCheckedAndKept_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("error");  // empty: taken
    QTest::newRow("respelling") << "The-a-ter"
                                << "Tee-a-ter"
                                << "";
    QTest::newRow("phonemes") << "The-a-ter"
                              << "[[te:-'A:-t3]]"
                              << "";
    QTest::newRow("syllables missing") << "The-a-ter"
                                       << "Teater"
                                       << "hat 3 Silben";
    QTest::newRow("unknown phoneme") << "The-a-ter"
                                     << "[[te:-'A:-tQ]]"
                                     << "keine Lautschrift";
    QTest::newRow("no vowel") << "The-a-ter"
                              << "[[te:-'A:-t]]"
                              << "keine Lautschrift";
    QTest::newRow("brackets open") << "The-a-ter"
                                   << "[[te:-a-ter"
                                   << "zwischen [[ und ]]";
    QTest::newRow("character without a sound") << "Ta-xi"
                                               << "Ta-x1"
                                               << "Zeichen ohne Laut";
    QTest::newRow("a line break") << "Ta-xi"
                                  << "Ta-\nxi"
                                  << "Zeichen ohne Laut";
    QTest::newRow("an entry of several words") << "Ro-se Ro-se"
                                               << "Ro-se Ro-se"
                                               << "mehreren Wörtern";
  }
  void theTeachersPronunciationIsCheckedAndKept() {
    QFETCH(QString, word);
    QFETCH(QString, spoken);
    QFETCH(QString, error);
    test::WorkDir dir;
    Pronunciations store(QDir::currentPath());
    const std::optional<QString> problem = store.Set(word, spoken);
    if (!error.isEmpty()) {
      QVERIFY(problem.has_value());
      QVERIFY2(problem->contains(error), qPrintable(*problem));
      QVERIFY(!QFile::exists(store.path()));
      QVERIFY(store.corrections().isEmpty());
      return;
    }
    QVERIFY2(!problem, qPrintable(problem.value_or(QString())));
    // Read back from the file, and said so in both modes.
    Pronunciations again(QDir::currentPath());
    QCOMPARE(again.Spoken(word), spoken);
    Lexicon lexicon = RealWords({word});
    lexicon.corrections = again.corrections();
    const QList<SpeechPiece> pieces = PlanSpeech(word, SpeechStyle::kSyllables, lexicon);
    QCOMPARE(pieces.size(), 3);
    QStringList said;
    for (const SpeechPiece& piece : pieces) said << piece.input;
    QCOMPARE(said, again.corrections().value(FoldedWord(word)));
    QVERIFY(said != QStringList({"te:", "'A:", "t3"}) || spoken.startsWith("[["));
    QCOMPARE(PlanSpeech(word, SpeechStyle::kWholeWords, lexicon).first().input, Joined(pieces));
    // Removing it leaves the voice's own again.
    QVERIFY(!again.Set(word, QString()));
    QVERIFY(again.corrections().isEmpty());
  }

  // The window "Aussprache" offers what the program says as phonemes: taken as it stands, it
  // must be read back as the same phonemes, or an unchanged entry would be refused or heard
  // differently.
  void theProgramsOwnPhonemesReadBackUnchanged() {
    // Beyond the built-in list: words the voice gives its nasal vowels, "UR" and "I;".
    const QStringList more{"Chan-ce",   "Res-tau-rant", "Ge-burts-tag", "hur-tig",
                           "Fa-mi-lie", "Ra-di-o",      "Cham-pi-gnon"};
    const Lexicon lexicon = RealWords(BuiltInWords() + more);
    QStringList all = BuiltInWords();
    all << more << PseudoWords();
    for (const QString& word : all) {
      QStringList phonemes = SpokenPhonemes(word, lexicon);
      QVERIFY2(!phonemes.isEmpty(), qPrintable(word));
      QString error;
      const std::optional<QStringList> parsed =
          ParsePronunciation(word, PhonemeText(phonemes), &error);
      QVERIFY2(parsed, qPrintable(word + ": " + PhonemeText(phonemes) + ": " + error));
      // A word the voice leaves unstressed is stressed on its first syllable, as PlanSpeech says
      // it.
      if (std::none_of(phonemes.cbegin(), phonemes.cend(),
                       [](const QString& p) { return p.contains(u'\''); }))
        phonemes.first().prepend(u'\'');
      QCOMPARE(*parsed, phonemes);
    }
  }

  // Letters the voice is given as their nearest sound ("é" as "e") do not hide the word from its
  // correction or from the dictionary.
  void wordsWithForeignLettersFindTheirCorrection() {
    test::WorkDir dir;
    Pronunciations store(QDir::currentPath());
    QVERIFY(!store.Set("Ca-fé", "Ka-fee"));
    Lexicon lexicon = RealWords({});
    lexicon.realWords.insert(LexiconKey("Ca-fé"), "Ca-fé");
    lexicon.corrections = Pronunciations(QDir::currentPath()).corrections();
    QCOMPARE(store.Spoken("ca-fé"), QStringLiteral("Ka-fee"));
    for (const QString& shown : {QStringLiteral("Ca-fé"), QStringLiteral("Café")}) {
      const QList<SpeechPiece> pieces = PlanSpeech(shown, SpeechStyle::kSyllables, lexicon);
      QStringList said;
      for (const SpeechPiece& piece : pieces) said << piece.input;
      QCOMPARE(said, store.corrections().value(LexiconKey("Ca-fé")));
    }
  }
};

QTEST_GUILESS_MAIN(PronunciationTest)
#include "test_pronunciation.moc"
