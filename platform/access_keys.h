#pragma once
// Access keys chosen the way the classic menus choose them: within one menu the items, in order,
// each take the first letter or digit of their caption that no earlier item of that menu has
// taken, compared without case. Each toolkit shows the chosen character underlined.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct AccessKey {
  std::size_t byte = 0;       // where the chosen character starts in the caption's UTF-8
  std::size_t character = 0;  // its place among the caption's characters, counted from 0
  std::string letter;         // the character in upper case, UTF-8: the key that chooses the item
};

// For each caption (UTF-8), its access key, or none where every letter and digit in it is taken.
// Letters are those of ASCII and of the Latin-1 and Latin Extended-A blocks, Polish among them.
std::vector<std::optional<AccessKey>> choose_access_keys(std::span<const std::string_view> captions);

// The caption with '&' before the character of its access key and every '&' of its own doubled,
// as menus that read their access keys from the captions want them.
std::string with_access_key_mark(std::string_view caption, const std::optional<AccessKey>& key);
