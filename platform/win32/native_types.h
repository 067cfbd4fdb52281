#pragma once
// The toolkit classes that our window types stand on, on Windows: small classes of our own, each
// widget one window of Win32, a standard control wherever Windows has one, so that screen readers
// know it. The forms include this header, so it names no Windows type: a window is known by an
// opaque handle, and messages travel as the integers Win32 makes them of. Every position and size
// is given in pixels at 96 dpi and shown at the window's own dpi. A parent destroys its children,
// as Qt's widgets do, since the forms make their controls with new and never delete them.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/changed_area.h"
#include "platform/colors.h"
#include "platform/font.h"

struct HWND__;  // Win32's HWND points to one
class RichText;
class TBitmap;

namespace native {

using WindowHandle = HWND__*;

class Label;

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
};

// A message of Win32 as a widget hears it.
struct Message {
  unsigned id;
  std::uintptr_t wparam;
  std::intptr_t lparam;
};

class Widget : public Object {
 public:
  // A control in the parent's client area.
  explicit Widget(Widget* parent);
  // A window of its own, destroyed with its owner (none for the program's main window).
  struct TopLevel {};
  Widget(Widget* owner, TopLevel);
  ~Widget() override;

  WindowHandle window() const { return window_; }
  // The labels it paints, in the order they were placed.
  const std::vector<Label*>& labels() const { return labels_; }
  // The live widget of this window, or none.
  static Widget* of(WindowHandle window);
  Widget& top_level();
  // The dots per inch the widget's window is shown at; the layout is made for 96.
  int dpi() const;
  int scaled(int pixels) const;
  // The id that its parent's notifications name it by.
  int control_id() const { return id_; }

  // What the widget's window hears: from Windows itself for our own window classes, and for a
  // standard control the notifications its parent receives of it (commands, scrolling, colours).
  // Each kind answers those it knows; no value lets Windows answer.
  virtual std::optional<std::intptr_t> handle(const Message& message);
  // Places and sizes the window again at its top-level window's dpi, with its font at that size.
  virtual void rescale();
  // Takes the focus now if its window is active, or when it next is.
  void take_focus();

 protected:
  friend struct WindowProcedure;
  friend class Label;
  // Widgets and labels are numbered in the order they are placed.
  static int next_id();
  // The control's window, a child of the parent's, where set_geometry put it, in its font.
  void create(const wchar_t* window_class, unsigned long style, unsigned long ex_style, const wchar_t* text = L"");
  // The window of a top-level widget, owned by its owner's, with a client area of this size (in
  // pixels at 96 dpi) below a menu bar or none.
  void create_top_level(unsigned long style, unsigned long ex_style, int client_width, int client_height, bool menu);
  // In pixels at 96 dpi; before the window is made, where it will be made.
  void set_geometry(int left, int top, int width, int height);
  int layout_width() const { return width_; }
  int layout_height() const { return height_; }
  // A face of none stands for the window's font.
  void set_font(const TFontSpec& font);
  const TFontSpec& font() const;
  const std::vector<Widget*>& children() const { return children_; }
  Widget* parent() const { return parent_; }
  // The keyboard focus goes round these in this order.
  void set_tab_order(std::initializer_list<Widget*> controls);
  // What its top-level window gives the focus back to when next activated.
  WindowHandle& remembered_focus() { return top_->focus_; }

  // Leaves to the opaque labels placed after it the parts of its area that they cover.
  void yield_to_labels();

  // Of a top-level window.
  int dpi_ = 96;
  WindowHandle focus_ = nullptr;  // what had the focus when the window was last active

 private:
  Widget* parent_;
  Widget* top_;
  std::vector<Widget*> children_;
  std::vector<Label*> labels_;
  WindowHandle window_ = nullptr;
  int id_;
  int left_ = 0, top_edge_ = 0, width_ = 0, height_ = 0;
  TFontSpec font_{};
  bool yields_ = false;  // its window has a region that leaves labels their boxes
};

// A label or static text. It has no window of its own, which under Wine would cost the start a
// couple of milliseconds apiece: its window paints it, as a static control paints itself
// (label.cpp), and shows it to screen readers as a static text among its own parts
// (label_accessibility.cpp). An opaque one lies over the windows placed before it, which leave
// its box to it.
class Label {
 public:
  explicit Label(Widget* parent);
  virtual ~Label();
  Label(const Label&) = delete;
  Label& operator=(const Label&) = delete;

  struct Box {
    int left, top, right, bottom;
  };
  Widget& parent() const { return *parent_; }
  // Where it paints in its parent's client area, in device pixels at the parent's dpi.
  Box box() const;
  const std::wstring& text() const { return text_; }
  const TFontSpec& font() const;
  TColor colour() const { return colour_; }
  bool opaque() const { return opaque_; }
  // It was placed after that window, and lies over it.
  bool placed_after(const Widget& window) const { return order_ > window.control_id(); }
  // Its width follows its text, measured again at the parent's dpi.
  void rescale();

 protected:
  // Its text and its box in pixels at 96 dpi, once; a width of 0 follows the text.
  void place(std::wstring text, int left, int top, int width, int height);
  void set_text(std::wstring text);
  TColor colour_ = clWindowText;
  TFontSpec font_{};
  bool opaque_ = false;
  WindowHandle tooltip_ = nullptr;
  int order_;

 private:
  // Paints its box again and tells what its box now covers.
  void moved(const Box& before);
  Widget* parent_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  int text_width_ = 0;  // in device pixels, of a label that follows its text
  std::wstring text_;
};

class Button : public Widget {
 public:
  explicit Button(Widget* parent) : Widget(parent) {}
  std::optional<std::intptr_t> handle(const Message& message) override;
  bool is_default() const { return default_; }

 protected:
  bool default_ = false;
};

// A read-only edit control, its background given.
class Memo : public Widget {
 public:
  explicit Memo(Widget* parent) : Widget(parent) {}
  std::optional<std::intptr_t> handle(const Message& message) override;

 protected:
  TColor background_ = clWindow;
};

// The rich-edit control. The document is ours (RichText); the control shows it, written afresh
// once the event that changed it has been handled: the description is built run by run, and
// the control need not lay the text out again after each run.
class RichEdit : public Widget {
 public:
  explicit RichEdit(Widget* parent);
  ~RichEdit() override;

  // Gives the controls every changed document.
  static void show_changes();

 protected:
  RichText& document() { return *document_; }
  const RichText& document() const { return *document_; }
  void create_box();
  void show_document();

 private:
  void write_document();
  std::unique_ptr<RichText> document_;
  bool pending_ = false;
};

// An etched line along the bottom of its area.
class Bevel : public Widget {
 public:
  explicit Bevel(Widget* parent) : Widget(parent) {}
  void rescale() override;
};

class MenuBar;

// The program's main window. It tells when the user's regional settings change, and closing it
// ends the program's message loop with status 0.
class MainWindow : public Widget {
 public:
  MainWindow(int client_width, int client_height);
  ~MainWindow() override;
  std::function<void()> OnSettingChange;
  std::optional<std::intptr_t> handle(const Message& message) override;
  void rescale() override;
  void set_menu(MenuBar* menu);
  // Shows the window with its menu bar.
  void show();
  // The menu bar's captions changed, and with them perhaps its height; or only its items' states.
  void menu_changed(bool captions);

 protected:
  // The outer size that gives this client area at the window's dpi, with the menu bar as it is.
  void fit_client(int width, int height);
  int client_width_ = 0, client_height_ = 0;  // in pixels at 96 dpi

 private:
  MenuBar* menu_ = nullptr;
};

// A modal window with its own message loop.
class Dialog : public Widget {
 public:
  Dialog(Widget* owner, int client_width, int client_height);
  std::optional<std::intptr_t> handle(const Message& message) override;
  void rescale() override;
  bool is_open() const { return open_; }
  // Centred on the screen, shown, and the owner takes no input until it closes.
  void open_modal();
  // Hides the window, which hands the owner its input back.
  void close();

 protected:
  void fit_client(int width, int height);

 private:
  bool open_ = false;
  int client_width_ = 0, client_height_ = 0;
};

// A horizontal scroll bar control; its own position, range and enabled state.
class ScrollBar : public Widget {
 public:
  explicit ScrollBar(Widget* parent) : Widget(parent) {}
  std::optional<std::intptr_t> handle(const Message& message) override;

 protected:
  // The position the user asked for; each kind of slider decides what it does with it.
  void moved_to(int position);
  void show_state();
  // What a screen reader is told of it, brought up to date after each change.
  void describe();
  int min_ = 0;
  int max_ = 0;
  int position_ = 0;
  bool enabled_ = true;
};

// Shows a bitmap and repaints from it only what was asked for, scaled to the window's dpi pixel
// by pixel, never smoothed; what the drawings of one message changed, once it has been handled.
class Image : public Widget {
 public:
  explicit Image(Widget* parent) : Widget(parent) {}
  ~Image() override;
  std::optional<std::intptr_t> handle(const Message& message) override;
  void rescale() override;

  // Asks for every image's changed area to be repainted.
  static void show_changes();

 protected:
  void changed(int left, int top, int right, int bottom);
  virtual const TBitmap* shown() const = 0;

 private:
  void show_change();
  ChangedArea area_;
};

class MenuCommand;

// The menu bar or a drop-down: its items in order, each with its caption, for their access keys.
// It owns its items.
class Menu : public Object {
 public:
  ~Menu() override;
  void* menu() const { return menu_; }

 protected:
  friend class MenuCommand;
  explicit Menu(void* menu) : menu_(menu) {}
  // A command, or a drop-down (no command, the drop-down's menu as its id).
  void add_item(std::uintptr_t id_or_menu, MenuCommand* command, std::string caption, Object* owned);
  // From now on each item's caption shows its access key (platform/access_keys.h).
  void show_access_keys();
  // Writes the items into the menu as they stand.
  void show_items();
  // Its items' captions changed, or only their states.
  virtual void changed(bool /*captions*/) {}

 private:
  struct Item {
    std::uintptr_t id_or_menu;
    MenuCommand* command;
    std::string caption;
  };
  void* menu_;
  bool access_keys_ = false;
  std::vector<Item> items_;
  std::vector<std::unique_ptr<Object>> owned_;
};

// What changes in the bar during an event is shown once it has been handled: Start greys one
// item and brings two others back, and each redraw of the bar costs a layout of all its items.
class MenuBar : public Menu {
 public:
  explicit MenuBar(MainWindow* window);
  ~MenuBar() override;
  void add_drop_down(Menu& drop_down, std::string caption);

  // Shows every bar's changes.
  static void show_changes();

 protected:
  void changed(bool captions) override;

 private:
  MainWindow* window_;
  bool pending_ = false;
  bool captions_changed_ = false;
};

class DropDown : public Menu {
 public:
  explicit DropDown(MenuBar* bar);
};

class MenuCommand : public Object {
 public:
  MenuCommand(Menu* menu, std::string caption);
  ~MenuCommand() override;
  // The command of this id, or none.
  static MenuCommand* find(unsigned id);
  // Chosen from the menu.
  void chosen();
  bool is_enabled() const { return enabled_; }

 protected:
  void show_enabled();
  bool enabled_ = true;

 private:
  Menu* menu_;
  unsigned id_;
};

// After an event: the changed documents to their controls, the changed pictures to the screen,
// the menu bar as it now stands.
void show_changes();

}  // namespace native
