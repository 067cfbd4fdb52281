// The widget base of the Win32 window types: its window, the messages it hears, its place, size
// and font at the window's dpi.
#include <algorithm>

#include "gdi_objects.h"
#include "screen.h"
#include "window_classes.h"

namespace native {

namespace {
// Control ids start above IDOK and IDCANCEL, which the dialog manager sends of its own accord.
int next_control_id = 100;
}  // namespace

int Widget::next_id() { return next_control_id++; }

Widget::Widget(Widget* parent) : parent_(parent), top_(parent->top_), id_(next_id()) {
  parent_->children_.push_back(this);
}

Widget::Widget(Widget* owner, TopLevel) : parent_(owner), top_(this), id_(next_id()) {
  if (parent_) parent_->children_.push_back(this);
}

Widget::~Widget() {
  // Each child and label takes itself out of its list as it goes, a child's window with it.
  while (!labels_.empty()) delete labels_.back();
  while (!children_.empty()) delete children_.back();
  if (parent_) std::erase(parent_->children_, this);
  if (window_ && of(window_) == this) {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
}

Widget* Widget::of(WindowHandle window) {
  if (!window || !IsWindow(window)) return nullptr;
  return reinterpret_cast<Widget*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

Widget& Widget::top_level() { return *top_; }

int Widget::dpi() const { return top_->dpi_; }

int Widget::scaled(int pixels) const { return MulDiv(pixels, dpi(), 96); }

std::optional<std::intptr_t> Widget::handle(const Message&) { return std::nullopt; }

// In its place, at its size and with its font: each change of a window is a call to the system.
void Widget::create(const wchar_t* window_class, unsigned long style, unsigned long ex_style, const wchar_t* text) {
  window_ = CreateWindowExW(ex_style, window_class, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                            scaled(left_), scaled(top_edge_), scaled(width_), scaled(height_), parent_->window_,
                            reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id_)), GetModuleHandleW(nullptr), this);
  // Our own classes know their widget from their first message; standard controls from here on.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_font(font(), dpi())), FALSE);
}

// Made where it will be shown, centred on the primary screen at the frame its style has there (a
// one-line menu bar counted for a main window), so that showing it moves nothing. Wine gives no
// dpi of its own to a window that follows its screen's: the system's is its.
void Widget::create_top_level(unsigned long style, unsigned long ex_style, int client_width, int client_height,
                              bool menu) {
  dpi_ = static_cast<int>(GetDpiForSystem());
  const RECT frame = centred_frame(style, ex_style, menu, scaled(client_width), scaled(client_height), dpi_);
  window_ = CreateWindowExW(ex_style, kWindowClass, L"", style, frame.left, frame.top, frame.right - frame.left,
                            frame.bottom - frame.top, parent_ ? parent_->top_->window_ : nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  if (const int own = static_cast<int>(GetDpiForWindow(window_)); own > 0 && own != dpi_) {
    dpi_ = own;
    const RECT at = centred_frame(style, ex_style, menu, scaled(client_width), scaled(client_height), dpi_);
    SetWindowPos(window_, nullptr, at.left, at.top, at.right - at.left, at.bottom - at.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void Widget::set_geometry(int left, int top, int width, int height) {
  left_ = left, top_edge_ = top, width_ = width, height_ = height;
  if (window_)
    SetWindowPos(window_, nullptr, scaled(left), scaled(top), scaled(width), scaled(height),
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void Widget::set_font(const TFontSpec& font) {
  font_ = font;
  if (window_ && top_ != this)
    SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_font(this->font(), dpi())), TRUE);
}

const TFontSpec& Widget::font() const {
  if (font_.face || top_ == this) return font_;
  return parent_->font();
}

// A top-level window owned by this one hears of its own dpi.
void Widget::rescale() {
  if (top_ != this) {
    set_geometry(left_, top_edge_, width_, height_);
    set_font(font_);
  }
  for (Label* label : labels_) label->rescale();
  for (Widget* child : children_)
    if (child->top_ != child) child->rescale();
  if (top_ != this) yield_to_labels();
}

// Its window's region: its whole area but the boxes of the opaque labels placed after it that
// it lies under, in the coordinates of its own window.
void Widget::yield_to_labels() {
  const RECT area{scaled(left_), scaled(top_edge_), scaled(left_ + width_), scaled(top_edge_ + height_)};
  HRGN region = nullptr;
  for (const Label* label : parent_->labels_) {
    const Label::Box b = label->box();
    const RECT box{b.left, b.top, b.right, b.bottom};
    RECT covered{};
    if (!label->opaque() || !label->placed_after(*this) || !IntersectRect(&covered, &box, &area)) continue;
    if (!region) region = CreateRectRgn(0, 0, area.right - area.left, area.bottom - area.top);
    const HRGN hole = CreateRectRgn(covered.left - area.left, covered.top - area.top, covered.right - area.left,
                                    covered.bottom - area.top);
    CombineRgn(region, region, hole, RGN_DIFF);
    DeleteObject(hole);
  }
  if (region || yields_) SetWindowRgn(window_, region, TRUE);  // the system keeps the region
  yields_ = region != nullptr;
}

void Widget::set_tab_order(std::initializer_list<Widget*> controls) {
  // The dialog manager takes Tab through the tab stops in the order of the windows.
  HWND after = HWND_TOP;
  for (const Widget* control : controls) {
    SetWindowPos(control->window_, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = control->window_;
  }
}

void Widget::take_focus() {
  if (GetActiveWindow() == top_->window_ && IsWindowEnabled(window_))
    SetFocus(window_);
  else
    top_->focus_ = window_;
}

void show_changes() {
  RichEdit::show_changes();
  Image::show_changes();
  MenuBar::show_changes();
}

}  // namespace native
