// The widget base of the Win32 window types: its window, the messages it hears, its place, size
// and font at the window's dpi.
#include <algorithm>

#include "gdi_objects.h"
#include "window_classes.h"

namespace native {

namespace {
// Control ids start above IDOK and IDCANCEL, which the dialog manager sends of its own accord.
int next_control_id = 100;
}  // namespace

Widget::Widget(Widget* parent) : parent_(parent), top_(parent->top_), id_(next_control_id++) {
  parent_->children_.push_back(this);
}

Widget::Widget(Widget* owner, TopLevel) : parent_(owner), top_(this), id_(next_control_id++) {
  if (parent_) parent_->children_.push_back(this);
}

Widget::~Widget() {
  // Each child takes itself out of children_ as it goes, its window with it.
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

void Widget::create(const wchar_t* window_class, unsigned long style, unsigned long ex_style, const wchar_t* text) {
  window_ = CreateWindowExW(ex_style, window_class, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                            parent_->window_, reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id_)),
                            GetModuleHandleW(nullptr), this);
  // Our own classes know their widget from their first message; standard controls from here on.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  set_font({});
}

void Widget::create_top_level(unsigned long style, unsigned long ex_style) {
  window_ = CreateWindowExW(ex_style, kWindowClass, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, parent_ ? parent_->top_->window_ : nullptr, nullptr,
                            GetModuleHandleW(nullptr), this);
  // Wine gives no dpi of its own to a window that follows its screen's: the system's is its.
  dpi_ = static_cast<int>(GetDpiForWindow(window_));
  if (dpi_ <= 0) dpi_ = static_cast<int>(GetDpiForSystem());
}

void Widget::set_geometry(int left, int top, int width, int height) {
  left_ = left, top_edge_ = top, width_ = width, height_ = height;
  SetWindowPos(window_, nullptr, scaled(left), scaled(top), scaled(width), scaled(height),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Widget::set_font(const TFontSpec& font) {
  font_ = font;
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
  for (Widget* child : children_)
    if (child->top_ != child) child->rescale();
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

void show_changes() { RichEdit::show_changes(); }

}  // namespace native
