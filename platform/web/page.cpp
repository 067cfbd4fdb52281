// The calls into the page. Strings go as pointer and byte count, read with UTF8ToString.
#include "platform/web/page.h"

#include <emscripten/emscripten.h>

#include <map>
#include <string>

namespace {

EM_JS(void, js_create, (int handle, int parent, const char* kind), {
  SprezolinPage.create(handle, parent, UTF8ToString(kind));
});
EM_JS(void, js_destroy, (int handle), { SprezolinPage.destroy(handle); });
EM_JS(void, js_set_id, (int handle, const char* id, int n), { SprezolinPage.setId(handle, UTF8ToString(id, n)); });
EM_JS(void, js_set_geometry, (int handle, int left, int top, int width, int height), {
  SprezolinPage.setGeometry(handle, left, top, width, height);
});
EM_JS(void, js_set_text, (int handle, const char* text, int n), {
  SprezolinPage.setText(handle, UTF8ToString(text, n));
});
EM_JS(void, js_set_html, (int handle, const char* html, int n), {
  SprezolinPage.setHtml(handle, UTF8ToString(html, n));
});
EM_JS(void, js_set_style, (int handle, const char* property, int pn, const char* value, int vn), {
  SprezolinPage.setStyle(handle, UTF8ToString(property, pn), UTF8ToString(value, vn));
});
EM_JS(void, js_set_attribute, (int handle, const char* name, int nn, const char* value, int vn), {
  SprezolinPage.setAttribute(handle, UTF8ToString(name, nn), UTF8ToString(value, vn));
});
EM_JS(void, js_focus, (int handle), { SprezolinPage.focus(handle); });
EM_JS(void, js_set_tab_order, (int window, const int* controls, int count), {
  SprezolinPage.setTabOrder(window, Array.from(HEAP32.subarray(controls >> 2, (controls >> 2) + count)));
});
EM_JS(void, js_set_title, (const char* title, int n), { SprezolinPage.setTitle(UTF8ToString(title, n)); });
EM_JS(void, js_set_icon, (const char* name, int n), { SprezolinPage.setIcon(UTF8ToString(name, n)); });
EM_JS(void, js_show_window, (int handle), { SprezolinPage.showWindow(handle); });
EM_JS(void, js_open_modal, (int handle), { SprezolinPage.openModal(handle); });
EM_JS(void, js_close_modal, (int handle), { SprezolinPage.closeModal(handle); });
EM_JS(void, js_error_box, (const char* caption, int cn, const char* text, int tn), {
  SprezolinPage.errorBox(UTF8ToString(caption, cn), UTF8ToString(text, tn));
});
EM_JS(void, js_show_end_notice, (), { SprezolinPage.showEndNotice(); });
EM_JS(void, js_end_later, (), { SprezolinPage.endLater(); });
EM_JS(void, js_assign_access_keys, (int menu), { SprezolinPage.assignAccessKeys(menu); });
EM_JS(void, js_set_enabled, (int handle, bool enabled), { SprezolinPage.setEnabled(handle, enabled); });
EM_JS(void, js_slider_state, (int handle, int min, int max, int position, bool enabled), {
  SprezolinPage.sliderState(handle, min, max, position, enabled);
});
EM_JS(void, js_scroll_to, (int handle, int top), { SprezolinPage.scrollTo(handle, top); });
EM_JS(void, js_paint, (int handle, const std::uint32_t* rgba, int width, int height, int left, int top, int right, int bottom), {
  SprezolinPage.paint(handle, HEAPU8, rgba, width, height, left, top, right, bottom);
});
EM_JS(void, js_decode_jpeg, (int handle, const std::uint8_t* data, int n), {
  SprezolinPage.decodeJpeg(handle, HEAPU8.slice(data, data + n));
});
EM_JS(void, js_take_picture, (int handle, std::uint8_t* rgba), { SprezolinPage.takePicture(handle, HEAPU8, rgba); });
EM_JS(int, js_decimal_separator, (char* buffer, int size), {
  const separator = SprezolinPage.decimalSeparator();
  stringToUTF8(separator, buffer, size);
  return lengthBytesUTF8(separator);
});
EM_JS(void, js_set_colour_variable, (const char* name, int n, int rgb), {
  SprezolinPage.setColourVariable(UTF8ToString(name, n), rgb);
});
EM_JS(int, js_schedule, (int id, int ms), { return SprezolinPage.schedule(id, ms); });
EM_JS(void, js_cancel, (int timeout), { SprezolinPage.cancel(timeout); });

int length(std::string_view s) { return static_cast<int>(s.size()); }

struct Scheduled {
  int timeout;  // the page's timeout handle
  std::function<void()> task;
  void cancel() const { js_cancel(timeout); }
};

std::map<int, Scheduled>& scheduled() {
  static std::map<int, Scheduled> tasks;
  return tasks;
}

}  // namespace

namespace page {

void create(int handle, int parent, const char* kind) { js_create(handle, parent, kind); }
void destroy(int handle) { js_destroy(handle); }
void set_id(int handle, std::string_view id) { js_set_id(handle, id.data(), length(id)); }
void set_geometry(int handle, int left, int top, int width, int height) {
  js_set_geometry(handle, left, top, width, height);
}
void set_text(int handle, std::string_view text) { js_set_text(handle, text.data(), length(text)); }
void set_html(int handle, std::string_view html) { js_set_html(handle, html.data(), length(html)); }
void set_style(int handle, std::string_view property, std::string_view value) {
  js_set_style(handle, property.data(), length(property), value.data(), length(value));
}
void set_attribute(int handle, std::string_view name, std::string_view value) {
  js_set_attribute(handle, name.data(), length(name), value.data(), length(value));
}
void focus(int handle) { js_focus(handle); }
void set_tab_order(int window, std::span<const int> controls) {
  js_set_tab_order(window, controls.data(), static_cast<int>(controls.size()));
}
void set_title(std::string_view title) { js_set_title(title.data(), length(title)); }
void set_icon(std::string_view name) { js_set_icon(name.data(), length(name)); }
void show_window(int handle) { js_show_window(handle); }
void open_modal(int handle) { js_open_modal(handle); }
void close_modal(int handle) { js_close_modal(handle); }
void error_box(std::string_view caption, std::string_view text) {
  js_error_box(caption.data(), length(caption), text.data(), length(text));
}
void show_end_notice() { js_show_end_notice(); }
void end_later() { js_end_later(); }
void assign_access_keys(int menu) { js_assign_access_keys(menu); }
void set_enabled(int handle, bool enabled) { js_set_enabled(handle, enabled); }
void slider_state(int handle, int min, int max, int position, bool enabled) {
  js_slider_state(handle, min, max, position, enabled);
}
void scroll_to(int handle, int top) { js_scroll_to(handle, top); }
void paint(int handle, const std::uint32_t* rgba, int width, int height, int left, int top, int right, int bottom) {
  js_paint(handle, rgba, width, height, left, top, right, bottom);
}
void decode_jpeg(int handle, std::span<const std::uint8_t> data) {
  js_decode_jpeg(handle, data.data(), static_cast<int>(data.size()));
}

void take_picture(int handle, std::uint8_t* rgba) { js_take_picture(handle, rgba); }

std::string decimal_separator() {
  char buffer[16];
  const int needed = js_decimal_separator(buffer, sizeof buffer);
  return needed > 0 && needed < static_cast<int>(sizeof buffer) ? std::string(buffer, needed) : std::string(".");
}

void set_colour_variable(std::string_view name, std::uint32_t rgb) {
  js_set_colour_variable(name.data(), length(name), static_cast<int>(rgb));
}

int schedule(int ms, std::function<void()> task) {
  static int next_id = 0;
  const int id = ++next_id;
  scheduled()[id] = {js_schedule(id, ms), std::move(task)};
  return id;
}

void cancel(int id) {
  const auto it = scheduled().find(id);
  if (it == scheduled().end()) return;
  it->second.cancel();
  scheduled().erase(it);
}

void run_scheduled(int id) {
  const auto it = scheduled().find(id);
  if (it == scheduled().end()) return;
  // The task may schedule or cancel others: it leaves the table before it runs.
  const std::function<void()> task = std::move(it->second.task);
  scheduled().erase(it);
  task();
}

double now_ms() { return emscripten_get_now(); }

}  // namespace page
