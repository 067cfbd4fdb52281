#include "platform/web/batch.h"

#include <cstring>
#include <vector>

namespace page::batch {

namespace {

// Kept from event to event, so that its memory is had once; the first word is the count.
std::vector<std::int32_t>& words() {
  static std::vector<std::int32_t> batch(1);
  return batch;
}

// `size` bytes at the end of the batch, padded to whole words, after a word with their count.
void put(const void* data, std::size_t size) {
  std::vector<std::int32_t>& batch = words();
  batch.push_back(static_cast<std::int32_t>(size));
  const std::size_t at = batch.size();
  batch.resize(at + (size + 3) / 4);
  if (size > 0) std::memcpy(batch.data() + at, data, size);
}

}  // namespace

void clear() { words().resize(1); }

std::int32_t finish() {
  std::vector<std::int32_t>& batch = words();
  batch[0] = static_cast<std::int32_t>(batch.size() - 1);
  return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(batch.data()));
}

void call(int number) { words().push_back(number); }
void number(int value) { words().push_back(value); }
void flag(bool value) { words().push_back(value ? 1 : 0); }
void address(const void* at) { words().push_back(static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(at))); }

void time(double ms) {
  std::int32_t halves[2];
  std::memcpy(halves, &ms, sizeof ms);
  words().insert(words().end(), halves, halves + 2);
}

void text(std::string_view text) { put(text.data(), text.size()); }

void numbers(std::span<const int> list) {
  words().push_back(static_cast<std::int32_t>(list.size()));
  words().insert(words().end(), list.begin(), list.end());
}

void bytes(std::span<const std::uint8_t> data) { put(data.data(), data.size()); }

}  // namespace page::batch
