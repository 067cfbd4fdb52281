#pragma once
// A modal window: a caption, a fixed client area, the system menu and close box only, the
// window's font and the button-face background. It is centred on the screen when shown, and Esc
// does not close it (it has no cancel button).
#include <functional>
#include <initializer_list>
#include <string_view>

#include "native_types.h"
#include "platform/font.h"
#include "platform/object.h"

class TDialog : public native::Dialog {
 public:
  TDialog(native::Widget* owner, std::string_view caption, int client_width, int client_height,
          const TFontSpec& font);

  // Where the window's controls are placed.
  native::Widget* Client() { return this; }

  void SetTabOrder(std::initializer_list<native::Widget*> controls);

  // Closes the window with this result.
  void SetModalResult(int result);

  // Runs each time the window is shown.
  std::function<void()> OnShow;
};

// Shows the window modally, then destroys it once it has been closed.
// On the desktop this returns after the window has closed; in the browser as soon as it is shown.
void run_modal(TDialog& window, std::function<void()> closed);

// Creates a window of this kind with `owner`, keeps it in `reference` while it is open, shows it
// modally and destroys it when it closes. In the browser a closed window goes a little later, when
// `reference` may already name a window opened since: that one stays.
template <class Window>
void show_modal(Window*& reference, native::Widget* owner) {
  Window* window = new Window(owner);
  reference = window;
  run_modal(*window, [&reference, window] {
    if (reference == window) reference = nullptr;
    delete window;
  });
}
