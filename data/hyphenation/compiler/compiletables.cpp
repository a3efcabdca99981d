// Build step: turns the German hyphenation patterns and the stem dictionary into the packed
// tables the syllabifier reads straight from its own binary, so that no run of the program pays
// for parsing a megabyte of patterns or holds a pointer-rich copy of them.
//
//   tbxcompiletables PATTERNS.dic STEMS.dic OUT.bin
//
// PATTERNS.dic: Latin-1, two levels separated by NEXTLEVEL (compound seams first, then the
// syllable patterns). STEMS.dic: UTF-8, one "word/flags" a line. The layout of OUT.bin is the one
// data/hyphenation/tables.h reads.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A letter tree under construction; children kept sorted by their byte.
struct Builder {
  struct Node {
    std::map<unsigned char, std::uint32_t> children;
    std::uint32_t value = 0;  // 1 + offset into values, 0 for none
  };
  std::vector<Node> nodes{1};
  std::vector<unsigned char> values;
  std::map<std::vector<unsigned char>, std::uint32_t> shared;

  std::uint32_t Insert(const std::string& key) {
    std::uint32_t n = 0;
    for (unsigned char c : key) {
      auto it = nodes[n].children.find(c);
      if (it == nodes[n].children.end()) {
        const auto child = std::uint32_t(nodes.size());
        nodes[n].children.emplace(c, child);
        nodes.emplace_back();
        n = child;
      } else {
        n = it->second;
      }
    }
    return n;
  }

  // Breadth-first numbering puts the children of a node next to each other, so that a node
  // names its first child only, and keeps the nodes near the root, which every lookup reads,
  // together. Values are stored for the few nodes that have one, found by a rank over a bit set.
  void Write(std::vector<std::uint32_t>* out, bool withFallback) const {
    std::vector<std::uint32_t> order{0};
    std::vector<unsigned char> label{0};
    std::vector<std::uint32_t> firstChild;
    for (std::size_t i = 0; i < order.size(); ++i) {
      firstChild.push_back(std::uint32_t(order.size()));
      for (const auto& [c, child] : nodes[order[i]].children) {
        order.push_back(child);
        label.push_back(c);
      }
    }
    const auto count = std::uint32_t(nodes.size());
    firstChild.push_back(count);
    const std::uint32_t words = (count + 31) / 32;
    std::vector<std::uint32_t> bits(words, 0);
    std::vector<std::uint32_t> rank(words, 0);
    std::vector<std::uint32_t> refs;
    for (std::uint32_t i = 0; i < count; ++i) {
      if (i % 32 == 0) rank[i / 32] = std::uint32_t(refs.size());
      const std::uint32_t v = nodes[order[i]].value;
      if (v == 0) continue;
      bits[i / 32] |= 1u << (i % 32);
      refs.push_back(v - 1);
    }
    out->push_back(count);
    out->push_back(std::uint32_t(refs.size()));
    out->push_back(std::uint32_t(values.size()));
    out->insert(out->end(), firstChild.begin(), firstChild.end());
    out->insert(out->end(), bits.begin(), bits.end());
    out->insert(out->end(), rank.begin(), rank.end());
    out->insert(out->end(), refs.begin(), refs.end());
    if (withFallback) {
      // Where the walk goes on when a word's next letter leaves the tree: the node of the longest
      // proper suffix of the letters so far (the root's own is none).
      std::vector<std::uint32_t> number(count);
      for (std::uint32_t i = 0; i < count; ++i) number[order[i]] = i;
      std::vector<std::uint32_t> fallback(count, 0);
      fallback[0] = 0xFFFFFFFFu;
      for (std::uint32_t i = 0; i < count; ++i) {
        for (const auto& [c, child] : nodes[order[i]].children) {
          std::uint32_t f = fallback[i];
          std::uint32_t target = 0;
          while (f != 0xFFFFFFFFu) {
            const auto it = nodes[order[f]].children.find(c);
            if (it != nodes[order[f]].children.end()) {
              target = number[it->second];
              break;
            }
            f = fallback[f];
          }
          fallback[number[child]] = target;
        }
      }
      out->insert(out->end(), fallback.begin(), fallback.end());
    }
    std::vector<unsigned char> bytes = label;
    while (bytes.size() % 4) bytes.push_back(0);
    bytes.insert(bytes.end(), values.begin(), values.end());
    while (bytes.size() % 4) bytes.push_back(0);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      out->push_back(std::uint32_t(bytes[i]) | std::uint32_t(bytes[i + 1]) << 8 |
                     std::uint32_t(bytes[i + 2]) << 16 | std::uint32_t(bytes[i + 3]) << 24);
    }
  }
};

std::string Trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// One pattern such as "da1her1ab1": its letters go into the tree, its digits (one per gap,
// including both ends) into the values.
void AddPattern(Builder* level, const std::string& pattern) {
  std::string letters;
  std::vector<unsigned char> digits{0};
  for (unsigned char c : pattern) {
    if (c >= '0' && c <= '9') {
      digits.back() = c - '0';
    } else {
      letters.push_back(char(c));
      digits.push_back(0);
    }
  }
  if (letters.empty()) return;
  const std::uint32_t node = level->Insert(letters);
  // Most gaps of a pattern hold no digit: only (gap, digit) pairs are kept, and equal lists once.
  // A gap is counted back from the pattern's end, where the walk over a word finds it.
  std::vector<unsigned char> packed{0};
  for (std::size_t k = 0; k < digits.size(); ++k) {
    if (digits[k] == 0) continue;
    packed.push_back(static_cast<unsigned char>(letters.size() - k));
    packed.push_back(digits[k]);
    ++packed[0];
  }
  auto [it, fresh] = level->shared.emplace(packed, std::uint32_t(level->values.size()));
  if (fresh) level->values.insert(level->values.end(), packed.begin(), packed.end());
  // Of two patterns with the same letters the later one counts, as it always has for these files.
  level->nodes[node].value = it->second + 1;
}

// Lower-case Latin-1 of a UTF-8 word; false when it holds a letter outside Latin-1.
bool ToLatin1Lower(const std::string& utf8, std::string* out, bool* capital) {
  out->clear();
  *capital = false;
  for (std::size_t i = 0; i < utf8.size();) {
    unsigned c = static_cast<unsigned char>(utf8[i]);
    unsigned cp;
    if (c < 0x80) {
      cp = c;
      i += 1;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
      cp = (c & 0x1F) << 6 | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
      i += 2;
    } else {
      return false;
    }
    if (cp > 0xFF) return false;
    if ((cp >= 'A' && cp <= 'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) {
      if (out->empty()) *capital = true;
      cp += 0x20;
    }
    const bool letter = (cp >= 'a' && cp <= 'z') || (cp >= 0xDF && cp != 0xF7);
    if (!letter) return false;
    out->push_back(char(cp));
  }
  return !out->empty();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: tbxcompiletables PATTERNS.dic STEMS.dic OUT.bin\n";
    return 2;
  }
  std::ifstream patterns(argv[1], std::ios::binary);
  if (!patterns) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  Builder levels[2];
  int level = 0;
  std::uint32_t compoundLeft = 0;
  std::uint32_t compoundRight = 0;
  std::uint32_t left = 0;
  std::uint32_t right = 0;
  std::string line;
  bool first = true;
  while (std::getline(patterns, line)) {
    line = Trim(line);
    if (first) {  // the encoding
      first = false;
      continue;
    }
    if (line.empty() || line[0] == '#' || line[0] == '%') continue;
    std::istringstream words(line);
    std::string key;
    words >> key;
    std::uint32_t number = 0;
    if (key == "NEXTLEVEL") {
      level = 1;
    } else if (key == "COMPOUNDLEFTHYPHENMIN") {
      words >> compoundLeft;
    } else if (key == "COMPOUNDRIGHTHYPHENMIN") {
      words >> compoundRight;
    } else if (key == "LEFTHYPHENMIN") {
      words >> left;
    } else if (key == "RIGHTHYPHENMIN") {
      words >> right;
    } else if (key == "NOHYPHEN") {
      // Hyphens and apostrophes never reach the tables: words are split at them beforehand.
    } else if (line.find('/') != std::string::npos) {
      // Spelling changes at a break (old "Schiffahrt") are of no use to a reader; the break of
      // such a pattern is not taken either.
    } else {
      AddPattern(&levels[level], key);
    }
    (void)number;
  }

  Builder stems;
  std::ifstream dictionary(argv[2], std::ios::binary);
  if (!dictionary) {
    std::cerr << "cannot read " << argv[2] << "\n";
    return 2;
  }
  std::getline(dictionary, line);  // the count of entries
  std::string lower;
  while (std::getline(dictionary, line)) {
    if (line.empty() || line[0] == '\t' || line[0] == ' ' || line[0] == '#') continue;
    const std::string word = Trim(line.substr(0, line.find('/')));
    bool capital = false;
    if (!ToLatin1Lower(word, &lower, &capital) || lower.size() < 3) continue;
    const std::uint32_t node = stems.Insert(lower);
    stems.nodes[node].value |= capital ? 2u : 1u;
  }

  std::vector<std::uint32_t> out{
      0x48584254u /* "TBXH" */, 2, left, right, compoundLeft, compoundRight};
  levels[0].Write(&out, true);
  levels[1].Write(&out, true);
  stems.Write(&out, false);
  std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size() * 4));
  if (!file.flush()) {
    std::cerr << "cannot write " << argv[3] << "\n";
    return 2;
  }
  std::cout << "levels " << levels[0].nodes.size() << "/" << levels[1].nodes.size() << " nodes, "
            << stems.nodes.size() << " stem nodes, " << out.size() * 4 << " bytes\n";
  return 0;
}
