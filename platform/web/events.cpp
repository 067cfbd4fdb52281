// The page's way into the program: one exported function per kind of event (web/page.js calls
// them as Module._sprezolin_...). Each finds its widget by handle, since an event may come after
// its widget is gone, and does nothing once the program has ended.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <vector>

#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/image_control.h"
#include "platform/menu.h"
#include "platform/scroll_bar.h"
#include "platform/web/hooks.h"
#include "platform/web/page.h"

namespace {

template <class Handler>
void dispatch(Handler handler) {
  if (program_ended()) return;
  handler();
  native::Image::show_changes();
  refresh_slider_values();
}

template <class Type>
Type* widget(int handle) {
  return dynamic_cast<Type*>(native::Widget::find(handle));
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void sprezolin_scheduled(int id) {
  dispatch([id] { page::run_scheduled(id); });
}

// The position the user asked for: a step, an end, or where the thumb was dragged.
EMSCRIPTEN_KEEPALIVE void sprezolin_slider_moved(int handle, int position) {
  dispatch([=] {
    if (TScrollBar* bar = widget<TScrollBar>(handle); bar && bar->Enabled()) bar->SetPosition(position);
  });
}

// A menu command chosen or a button pressed.
EMSCRIPTEN_KEEPALIVE void sprezolin_clicked(int handle) {
  dispatch([handle] {
    if (TMenuItem* item = widget<TMenuItem>(handle)) {
      if (item->Enabled() && item->OnClick) item->OnClick();
    } else if (TButton* button = widget<TButton>(handle); button && button->OnClick) {
      button->OnClick();
    }
  });
}

EMSCRIPTEN_KEEPALIVE void sprezolin_close_box(int handle) {
  dispatch([handle] {
    if (TDialog* window = widget<TDialog>(handle); window && window->is_open()) window->SetModalResult(0);
  });
}

EMSCRIPTEN_KEEPALIVE void sprezolin_settings_changed() {
  dispatch([] {
    for (native::Widget* top : native::Widget::top_level())
      if (auto* window = dynamic_cast<native::MainWindow*>(top); window && window->OnSettingChange)
        window->OnSettingChange();
  });
}

// A picture that load_jpeg gave the page to decode is ready.
EMSCRIPTEN_KEEPALIVE void sprezolin_picture_decoded(int handle, int width, int height) {
  dispatch([=] {
    TImage* image = widget<TImage>(handle);
    if (!image || width <= 0 || height <= 0) return;
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    page::take_picture(handle, rgba.data());
    show_picture(*image, rgba, width, height);
  });
}

EMSCRIPTEN_KEEPALIVE void sprezolin_end_program() { end_program(); }

}  // extern "C"
