#include "platform/rich_edit.h"

#include "platform/web/css.h"
#include "platform/web/page.h"

TRichEdit::TRichEdit(native::Widget* parent, int left, int top, int width, int height,
                     const CharFormat& base_font)
    : native::RichEdit(parent), base_(base_font), insertion_(base_font) {
  set_geometry(left, top, width, height);
  page::set_style(handle(),
                  "font-family: " + css_font_family(base_.face) + "; font-size: " + css_points(base_.height) + ";");
}

void TRichEdit::set_base_font_size(int points_size) {
  // Heights are in twentieths of a point, so 12 points are stored as 240. Text already in the
  // document and insertion_ keep their sizes.
  base_.height = points_size * 20;
  page::set_style(handle(), "font-size: " + css_points(base_.height) + ";");
}

// The page keeps no caret of its own to bring into view, and the view starts at the top.
void TRichEdit::set_selection_format(const CharFormat& format) { insertion_ = format; }

void TRichEdit::ScrollToStart() { page::scroll_to(handle(), 0); }

void TRichEdit::SetAccessibleName(std::string_view name) { page::set_attribute(handle(), "aria-label", name); }
