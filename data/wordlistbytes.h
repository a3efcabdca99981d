// What the word list's files share about the bytes of single entries: letter masks, first
// bytes and the comparison of sort keys.
#pragma once

#include <QByteArrayView>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace tbx {

// The place of a small letter in "abcdefghijklmnopqrstuvwxyzäöüß", -1 for any other character.
int ElementLetterIndex(char16_t c);

// The narrow letter mask of WordList (bit 31 for any other character), straight from the bytes.
std::uint32_t BytesMask(QByteArrayView bytes);

inline std::uint8_t FirstByte(QByteArrayView bytes) {
  return bytes.isEmpty() ? 0 : static_cast<std::uint8_t>(bytes.front());
}

// Negative, zero or positive, as two sort keys compare bytewise (a key that is the other's
// beginning first).
inline int CompareKeys(QByteArrayView a, QByteArrayView b) {
  const std::size_t common = std::size_t(std::min(a.size(), b.size()));
  const int c = common ? std::memcmp(a.data(), b.data(), common) : 0;
  if (c != 0) return c;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace tbx
