#include "platform/access_keys.h"

#include <algorithm>

namespace {

// One character of a UTF-8 text. A byte that starts no well-formed sequence stands alone as a
// character that is no letter.
struct Character {
  char32_t code;
  std::size_t bytes;
};

constexpr char32_t kNotALetter = 0xFFFFFFFF;

Character next_character(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || text.size() < length) return {kNotALetter, 1};
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {kNotALetter, 1};
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // A letter written in more bytes than it needs is no letter.
  return {length > 2 && code < 0x800 ? kNotALetter : code, length};
}

bool is_letter_or_digit(char32_t c) {
  if (c < 0x80) return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;  // Latin-1's letters, not × and ÷
  return c >= 0x100 && c <= 0x17F;                             // Latin Extended-A
}

// Upper case as the browser's toUpperCase gives it where that is one character; a letter
// without one (ß, ĸ, ŉ) stays itself.
char32_t upper(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
  if (c == 0xFF) return 0x178;   // ÿ
  if (c == 0x131) return 'I';    // dotless ı
  if (c == 0x17F) return 'S';    // long s
  // Latin Extended-A pairs capital and small: even then odd from Ā to ķ and from Ŋ to ŷ, odd
  // then even from Ĺ to ň and from Ź to ž.
  const bool even_pairs = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
  const bool odd_pairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((even_pairs && c % 2 == 1) || (odd_pairs && c % 2 == 0)) return c - 1;
  return c;
}

// The letters' capitals all lie below U+0800: one or two bytes.
std::string to_utf8(char32_t c) {
  if (c < 0x80) return std::string(1, static_cast<char>(c));
  return {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
}

}  // namespace

std::vector<std::optional<AccessKey>> choose_access_keys(std::span<const std::string_view> captions) {
  std::vector<std::optional<AccessKey>> keys;
  std::vector<char32_t> taken;
  for (const std::string_view caption : captions) {
    std::optional<AccessKey> key;
    for (std::size_t byte = 0, character = 0; byte < caption.size() && !key; ++character) {
      const Character c = next_character(caption.substr(byte));
      if (is_letter_or_digit(c.code) && std::find(taken.begin(), taken.end(), upper(c.code)) == taken.end()) {
        taken.push_back(upper(c.code));
        key = AccessKey{byte, character, to_utf8(upper(c.code))};
      }
      byte += c.bytes;
    }
    keys.push_back(std::move(key));
  }
  return keys;
}

std::string with_access_key_mark(std::string_view caption, const std::optional<AccessKey>& key) {
  std::string marked;
  for (std::size_t byte = 0; byte < caption.size(); ++byte) {
    if (key && key->byte == byte) marked += '&';
    if (caption[byte] == '&') marked += '&';
    marked += caption[byte];
  }
  return marked;
}
