/*
 * Styles and places a text element, and keeps its caption in the program as well as on the page.
 */
#include "platform/label.h"

#include "platform/web/css.h"
#include "platform/web/page.h"

TLabel::TLabel(native::Widget* parent, int left, int top, int height, std::string_view caption,
               const LabelStyle& style)
    : native::Label(parent), sized_to_text_(style.width == 0) {
  // A font without a face adds nothing here, so the colour then stands alone.
  page::set_style(handle(), css_font(style.font) + "color: " + css_colour(style.colour) + ";" +
                                (style.opaque ? "background-color: var(--btn-face);" : ""));
  // A style width of 0 is passed on as -1, not as a zero width.
  set_geometry(left, top, sized_to_text_ ? -1 : style.width, height);
  SetCaption(caption);
}

std::string TLabel::Caption() const { return text_; }

// The element follows its text's width by itself when it is sized to its text.
void TLabel::SetCaption(std::string_view caption) {
  // Caption() answers from this copy without asking the page.
  text_ = caption;
  page::set_text(handle(), caption);
}

void TLabel::SetHint(std::string_view hint) { page::set_attribute(handle(), "title", hint); }
