/*
 * Builds the text, picture and OK button for the information windows, parenting each control to
 * the window's client area.
 */
#include "info_windows/info_parts.h"

#include "info_windows/side_picture.h"
#include "platform/button.h"
#include "platform/dialog.h"
#include "platform/image_control.h"
#include "platform/jpeg_image.h"

TLabel* make_text(TDialog* window, int left, int top, int height, const TextPart& part) {
  return new TLabel(window->Client(), left, top, height, part.text, part.style);
}

TImage* make_side_picture(TDialog* window, int left, int top, int width, int height) {
  auto* image = new TImage(window->Client(), left, top, width, height);
  load_jpeg(*image, side_picture_jpeg());
  return image;
}

TButton* make_ok_button(TDialog* window, int left, int top, int width, int height) {
  auto* button = new TButton(window->Client(), left, top, width, height, "OK", {"MS Sans Serif", 11, 0});
  button->SetDefault(true);
  // The handler keeps the bare window pointer, so the window must still exist whenever the button
  // can be clicked.
  button->OnClick = [window] { window->SetModalResult(1); };
  return button;
}
