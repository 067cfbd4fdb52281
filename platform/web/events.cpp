// The program's handlers of the page's events (the table of the seam, platform/web/page_calls.txt,
// names them and their arguments; page_calls.cpp exports them). Each finds its widget by handle,
// since an event may come after its widget is gone, and does nothing once the program has ended.
#include "native_types.h"
#include "platform/web/hooks.h"
#include "platform/web/page.h"

namespace {

// What every event ends with: what it changed in the pictures and documents, and the sliders'
// spoken values, to the page, each once.
void show_changes() {
  native::show_changes();
  refresh_slider_values();
}

template <class Event>
void to_widget(int handle, Event event) {
  handle_event([=] {
    if (native::Widget* widget = native::Widget::find(handle)) event(*widget);
  });
}

}  // namespace

void handle_event(const std::function<void()>& handler) {
  if (program_ended()) return;
  handler();
  show_changes();
}

// Once the program has ended its own end alone is still to run: application_terminate took back
// every other task.
void event::scheduled(int id) {
  page::run_scheduled(id);
  show_changes();
}

void event::slider_moved(int handle, int position) {
  to_widget(handle, [position](native::Widget& w) { w.moved_to(position); });
}

void event::clicked(int handle) {
  to_widget(handle, [](native::Widget& w) { w.clicked(); });
}

void event::close_box(int handle) {
  to_widget(handle, [](native::Widget& w) { w.close_box(); });
}

void event::settings_changed(int separator) {
  handle_event([separator] {
    set_decimal_separator(separator);
    for (native::Widget* top : native::Widget::top_level()) top->settings_changed();
  });
}

void event::picture_decoded(int handle, int width, int height) {
  to_widget(handle, [=](native::Widget& w) { w.picture_decoded(width, height); });
}
