// Temporary placeholder definitions until the data layer lands.
#include "data/collation.h"
#include "data/fontlist.h"
#include "data/random.h"
#include "data/settings.h"
#include "data/syllableengine.h"
#include "data/textfile.h"
#include "data/wordlist.h"
#include "data/wordseries.h"

namespace tbx {
ReadResult ReadTextLines(const QString&) { return {}; }
WriteResult WriteTextLines(const QString&, const QStringList&) { return {}; }
bool FitsCodePage(const QString&) { return true; }
// Byte 80 becomes U+0080 here, while the table in data/textfile.cpp turns it into U+20AC; the two
// differ only within 80..9F.
QString DecodeCp1252(QByteArrayView b) { return QString::fromLatin1(b.data(), b.size()); }
bool EncodeCp1252(const QString& t, QByteArray* o) { *o = t.toLatin1(); return true; }
Random::Random() : state_{1, 2, 3, 4} {}
Random::Random(std::uint64_t) : state_{1, 2, 3, 4} {}
double Random::Draw() { return 0.5; }
// For n = 5 this gives 2, within 0..n-1 for a positive n. Zero or less also gives 0, so a caller
// must test for an empty list before using the index.
int Random::Index(int n) { return n > 0 ? n / 2 : 0; }
void Random::SeedFromClock() {}
void Random::Seed(std::uint64_t) {}
QByteArray GermanSortKey(const QString& t) { return t.toLower().toUtf8(); }
QByteArray GermanSortKey(QByteArrayView b) { return QByteArray(b.data(), b.size()); }
// Words that differ only in case compare as equal: "Wort" and "wort" give 0.
int GermanCompare(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive); }
// Full case mapping can lengthen the text: "ß" becomes "SS".
QString ToUpperSimple(const QString& t) { return t.toUpper(); }
QString ToLowerSimple(const QString& t) { return t.toLower(); }
std::uint64_t LetterMask(const QString&) { return 0; }
QString WordList::at(int) const { return {}; }
QByteArrayView WordList::bytesAt(int) const { return {}; }
int WordList::Insert(const QString&) { return 0; }
void WordList::RemoveAt(int) {}
void WordList::Clear() {}
void WordList::Assign(const QStringList&) {}
void WordList::AssignLines(const std::vector<QByteArrayView>&) {}
int WordList::IndexOf(const QString&) const { return -1; }
QStringList WordList::ToStringList() const { return {}; }
QByteArray WordList::ToFileBytes() const { return {}; }
std::size_t WordList::MemoryBytes() const { return 0; }
void WordList::Compact() {}
QStringList LearningWords::ToStringList() const { return {}; }
void DeriveLearningWords(const QStringList&, LearningWords*) {}
// The list is static so that the returned reference stays valid after the call.
const QStringList& BuiltInWords() { static QStringList l; return l; }
WordListLoad LoadWordList(const QString&, WordList*) { return {}; }
WriteResult SaveWordList(const QString&, const WordList&) { return {}; }
QString WordListRepairMessage() { return {}; }
QString LearningWordStatisticsText(const LearningWords&) { return {}; }
QString DefaultSequenceString() { return {}; }
SettingsLoad LoadSettings(const QString&, Sequences*) { return {}; }
WriteResult SaveSettings(const QString&, const Sequences&) { return {}; }
QString MissingSettingsMessage() { return {}; }
QStringList ParseSequenceString(const QString&) { return {}; }
// The entry goes to the end whatever its value; in a list of three it lands at index 3.
int InsertSorted(QStringList* l, const QString& e) { l->append(e); return l->size() - 1; }
void ParseFirstSequence(const Sequences&, QStringList*) {}
void FillPoolsAllLetters(Pools*) {}
void FillPoolsFromSequence(const QStringList&, Pools*) {}
void FillPoolsRandom(Random&, Pools*) {}
QString BuildSyllableSeries(const SeriesOptions&, const Pools&, Random&) { return {}; }
WordSeriesResult BuildWordSeries(const SeriesOptions&, const LearningWords&, Random&) { return {}; }
QString NoCandidatesMessage() { return {}; }
const QStringList& BuiltInFontNames() { static QStringList l; return l; }
FontListLoad LoadFontList(const QString&) { return {}; }
WriteResult SaveFontList(const QString&, const QStringList&) { return {}; }
void SortGerman(QStringList*) {}
}  // namespace tbx
