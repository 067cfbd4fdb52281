// The calls into the page, all through js_call: it names a function of the page's table and
// hands it its arguments, each a number, a string, a list of numbers or a copy of some bytes,
// read from the module's memory as the page function is called.
#include "platform/web/page.h"

#include <emscripten/emscripten.h>

#include <array>
#include <map>
#include <utility>
#include <string>

namespace {

enum class Kind : std::int32_t { number, text, numbers, bytes };

struct Argument {
  Kind kind;
  std::int32_t value;   // the number, or where the string or list starts
  std::int32_t length;  // of the string in bytes, of the list in elements
};

std::int32_t address(const void* p) { return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(p)); }

Argument argument(int number) { return {Kind::number, number, 0}; }
Argument argument(std::string_view text) {
  return {Kind::text, address(text.data()), static_cast<std::int32_t>(text.size())};
}
Argument argument(std::span<const int> numbers) {
  return {Kind::numbers, address(numbers.data()), static_cast<std::int32_t>(numbers.size())};
}
Argument argument(std::span<const std::uint8_t> bytes) {
  return {Kind::bytes, address(bytes.data()), static_cast<std::int32_t>(bytes.size())};
}

EM_JS(int, js_call, (const char* name, const Argument* list, int count), {
  // A string comes with its length: decoded at once, with no search for its end.
  const text = js_call.text || (js_call.text = new TextDecoder());
  const values = [];
  for (let at = list >> 2, end = at + 3 * count; at < end; at += 3) {
    const value = HEAP32[at + 1];
    const length = HEAP32[at + 2];
    switch (HEAP32[at]) {
      case 0: values.push(value); break;
      case 1: values.push(text.decode(HEAPU8.subarray(value, value + length))); break;
      case 2: values.push(Array.from(HEAP32.subarray(value >> 2, (value >> 2) + length))); break;
      default: values.push(HEAPU8.slice(value, value + length));
    }
  }
  // The names are the program's own string constants: each is read once.
  const names = js_call.names || (js_call.names = new Map());
  if (!names.has(name)) names.set(name, UTF8ToString(name));
  return SprezolinPage[names.get(name)](...values) | 0;
});

// Each argument is one of the kinds above; a pointer goes as its address, a number.
template <class... Arguments>
int call(const char* function, const Arguments&... arguments) {
  const std::array<Argument, sizeof...(arguments) + 1> list{argument(arguments)..., Argument{}};
  return js_call(function, list.data(), static_cast<int>(sizeof...(arguments)));
}

// The tasks waiting for their time, by id, each with the page's timeout that will run it.
std::map<int, std::pair<int, std::function<void()>>>& scheduled() {
  static std::map<int, std::pair<int, std::function<void()>>> tasks;
  return tasks;
}

}  // namespace

namespace page {

void create(int handle, int parent, std::string_view kind) { call("create", handle, parent, kind); }
void destroy(int handle) { call("destroy", handle); }
void set_geometry(int handle, int left, int top, int width, int height) {
  call("setGeometry", handle, left, top, width, height);
}
void set_text(int handle, std::string_view text) { call("setText", handle, text); }
void set_html(int handle, std::string_view html) { call("setHtml", handle, html); }
void set_style(int handle, std::string_view declarations) { call("setStyle", handle, declarations); }
void set_attribute(int handle, std::string_view name, std::string_view value) {
  call("setAttribute", handle, name, value);
}
void set_description(int handle, std::string_view text) { call("setDescription", handle, text); }
void focus(int handle) { call("focus", handle); }
int focused() { return call("focused"); }
void set_tab_order(int window, std::span<const int> controls) { call("setTabOrder", window, controls); }
void set_title(std::string_view title) { call("setTitle", title); }
void set_icon(std::string_view name) { call("setIcon", name); }
void show_window(int handle) { call("showWindow", handle); }
void open_modal(int handle) { call("openModal", handle); }
void close_modal(int handle) { call("closeModal", handle); }
void error_box(std::string_view caption, std::string_view text) { call("errorBox", caption, text); }
void announce(std::string_view text) { call("announce", text); }
void show_end_notice() { call("showEndNotice"); }
void end_later() { call("endLater"); }
void set_access_key(int item, int character, std::string_view letter) {
  call("setAccessKey", item, character, letter);
}
void set_enabled(int handle, bool enabled) { call("setEnabled", handle, int{enabled}); }
void slider_state(int handle, int min, int max, int position, bool enabled) {
  call("sliderState", handle, min, max, position, int{enabled});
}
void scroll_to(int handle, int top) { call("scrollTo", handle, top); }
void paint(int handle, const std::uint32_t* rgba, int width, int height, int left, int top, int right, int bottom) {
  call("paint", handle, address(rgba), width, height, left, top, right, bottom);
}
void decode_jpeg(int handle, std::span<const std::uint8_t> data) { call("decodeJpeg", handle, data); }
void take_picture(int handle, std::uint8_t* rgba) { call("takePicture", handle, address(rgba)); }

// The page gives the separator as its code point, written here in UTF-8.
std::string decimal_separator() {
  const auto code = static_cast<std::uint32_t>(call("decimalSeparator"));
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  const int tail = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;  // continuation bytes
  std::string utf8(1, static_cast<char>(((0xF0U << (3 - tail)) & 0xFFU) | (code >> (6 * tail))));
  for (int i = tail - 1; i >= 0; --i) utf8 += static_cast<char>(0x80U | ((code >> (6 * i)) & 0x3FU));
  return utf8;
}

void set_colour_variable(std::string_view name, std::uint32_t rgb) {
  call("setColourVariable", name, static_cast<int>(rgb));
}

int schedule(int ms, std::function<void()> task) {
  static int next_id = 0;
  const int id = ++next_id;
  scheduled()[id] = {call("schedule", id, ms), std::move(task)};
  return id;
}

void cancel(int id) {
  const auto it = scheduled().find(id);
  if (it == scheduled().end()) return;
  call("cancel", it->second.first);
  scheduled().erase(it);
}

void run_scheduled(int id) {
  const auto it = scheduled().find(id);
  if (it == scheduled().end()) return;
  // The task may schedule or cancel others: it leaves the table before it runs.
  const std::function<void()> task = std::move(it->second.second);
  scheduled().erase(it);
  task();
}

double now_ms() { return emscripten_get_now(); }

}  // namespace page
