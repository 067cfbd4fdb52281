// The page's way into the program: one exported function per kind of event (web/page.js calls
// them as Module._sprezolin_...). Each finds its widget by handle, since an event may come after
// its widget is gone, and does nothing once the program has ended.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

#include "native_types.h"
#include "platform/web/hooks.h"
#include "platform/web/page.h"

namespace {

template <class Handler>
void dispatch(Handler handler) {
  if (program_ended()) return;
  handler();
  native::show_changes();
  refresh_slider_values();
}

template <class Event>
void to_widget(int handle, Event event) {
  dispatch([=] {
    if (native::Widget* widget = native::Widget::find(handle)) event(*widget);
  });
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void sprezolin_scheduled(int id) {
  dispatch([id] { page::run_scheduled(id); });
}

// The position the user asked for on a slider.
EMSCRIPTEN_KEEPALIVE void sprezolin_slider_moved(int handle, int position) {
  to_widget(handle, [position](native::Widget& w) { w.moved_to(position); });
}

// A menu command chosen or a button pressed.
EMSCRIPTEN_KEEPALIVE void sprezolin_clicked(int handle) {
  to_widget(handle, [](native::Widget& w) { w.clicked(); });
}

EMSCRIPTEN_KEEPALIVE void sprezolin_close_box(int handle) {
  to_widget(handle, [](native::Widget& w) { w.close_box(); });
}

EMSCRIPTEN_KEEPALIVE void sprezolin_settings_changed() {
  dispatch([] {
    for (native::Widget* top : native::Widget::top_level()) top->settings_changed();
  });
}

// A picture that load_jpeg gave the page to decode is ready.
EMSCRIPTEN_KEEPALIVE void sprezolin_picture_decoded(int handle, int width, int height) {
  to_widget(handle, [=](native::Widget& w) {
    if (width <= 0 || height <= 0) return;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    page::take_picture(handle, rgba.data());
    w.picture_decoded(rgba, width, height);
  });
}

EMSCRIPTEN_KEEPALIVE void sprezolin_end_program() { end_program(); }

}  // extern "C"
