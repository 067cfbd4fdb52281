#pragma once
// The batch of calls into the page that an event makes: the program's calls (page_calls.h) write
// themselves here, each as its number in the table (platform/web/page_calls.txt) and its
// arguments, and the page applies them in order when the event returns (web's page_calls.js reads
// the same layout: a word for a number, a string, a list or bytes as its length and then its
// contents padded to whole words, a double in two words).
#include <cstdint>
#include <span>
#include <string_view>

namespace page::batch {

// Starts an empty batch.
void clear();
// The address of the batch, whose first word counts the words after it.
std::int32_t finish();

void call(int number);
void number(int value);
void flag(bool value);
void address(const void* at);
void time(double ms);
void text(std::string_view text);
void numbers(std::span<const int> list);
void bytes(std::span<const std::uint8_t> data);

}  // namespace page::batch
