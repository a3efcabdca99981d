// German alphabetical order without regard to case, as the sorted lists of the program use it.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>

namespace tbx {

// A sort key: comparing two keys bytewise gives the German order of their texts
// (umlauts with their base letters, "ß" as "ss", case ignored, hyphens ignored).
// Texts whose keys are equal keep their insertion order in the lists.
QByteArray GermanSortKey(const QString& text);
// Same for Windows-1252 bytes, without building a QString.
QByteArray GermanSortKey(QByteArrayView cp1252);

// Appends the key of the bytes to out, for building many keys into one buffer.
void AppendGermanSortKey(QByteArrayView cp1252, QByteArray* out);
// Writes the key to out, which has room for 4 * size + 1 bytes; returns the key's length.
std::size_t WriteGermanSortKey(QByteArrayView cp1252, unsigned char* out);

// The first min(limit, key length) bytes of the key into out (room for limit bytes); returns
// how many. Reads no further into the text than the limit needs, unless the key is shorter.
std::size_t WriteGermanSortKeyPrefix(QByteArrayView cp1252, unsigned char* out, std::size_t limit);
// Negative, zero or positive, as the keys of the two Windows-1252 texts compare, without
// building them unless the texts differ only in marks.
int CompareGerman(QByteArrayView a, QByteArrayView b);

// Negative, zero or positive, as the sort keys compare.
int GermanCompare(const QString& a, const QString& b);

// How one Windows-1252 byte enters a key: `count` first-level weights (0 for the hyphens, 2 for
// letters such as "ß" that sort as two), and the mark it adds to the second level for each of
// them. A key is the first-level weights of its text and, only when some mark is not plain, a
// zero byte and the marks up to the last one that is not plain.
inline constexpr unsigned char kPlainMark = 1;
struct KeyWeight {
  unsigned char count = 0;
  unsigned char primary[2] = {0, 0};
  unsigned char mark = kPlainMark;
};
// The weights of the bytes 0..255.
const KeyWeight* GermanKeyWeights();

// Simple case mapping, character by character ("ß" stays "ß"; lengths never change).
QString ToUpperSimple(const QString& text);
QString ToLowerSimple(const QString& text);

}  // namespace tbx
