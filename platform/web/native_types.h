#pragma once
// The toolkit classes that our window types stand on, in the browser: small classes of our own
// over elements of the page. Each widget is one element, known to the page by the widget's
// handle and placed inside its parent's element; a parent destroys its children, as Qt's widgets
// do, since the forms make their controls with new and never delete them.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/changed_area.h"

class RichText;
class TBitmap;

namespace native {

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;
};

class Widget : public Object {
 public:
  // `kind` names the element the page builds for it; a widget without a parent is a window.
  explicit Widget(Widget* parent, const char* kind = "widget");
  ~Widget() override;

  int handle() const { return handle_; }
  // The live widget with this handle, or none: events from the page may outlive their widget.
  static Widget* find(int handle);
  // The windows without a parent, in the order they were made.
  static std::vector<Widget*> top_level();

  // The page's events (events.cpp) reach the widget they name through these; each kind that
  // hears one answers it, in its own file, and the others let it pass.
  virtual void clicked() {}
  virtual void moved_to(int /*position*/) {}
  virtual void close_box() {}
  virtual void picture_decoded(std::span<const std::uint8_t> /*rgba*/, int /*width*/, int /*height*/) {}
  virtual void settings_changed() {}

 protected:
  // The window's keyboard focus goes round these in this order.
  void set_tab_order(std::initializer_list<Widget*> controls);
  // A width below zero sizes the element to its content.
  void set_geometry(int left, int top, int width, int height);

 private:
  int handle_;
  Widget* parent_;
  std::vector<Widget*> children_;
};

class Label : public Widget {
 public:
  explicit Label(Widget* parent) : Widget(parent, "label") {}

 protected:
  std::string text_;
};

class Button : public Widget {
 public:
  explicit Button(Widget* parent) : Widget(parent, "button") {}
  void clicked() override;
};

// Keeps Enter, so that it does not reach the window's default button.
class Memo : public Widget {
 public:
  explicit Memo(Widget* parent) : Widget(parent, "memo") {}
};

// Keeps Enter, as the memo does. The document is ours; the page only shows it, once per event:
// the description is built line by line, and each new page of text costs the browser a layout.
class RichEdit : public Widget {
 public:
  explicit RichEdit(Widget* parent);
  ~RichEdit() override;

  // Gives the page every changed document.
  static void show_changes();

 protected:
  RichText& document() { return *document_; }
  const RichText& document() const { return *document_; }
  // The document changed: the page shows it once the event has been handled.
  void show_document();

 private:
  std::unique_ptr<RichText> document_;
  bool pending_ = false;
};

class Bevel : public Widget {
 public:
  explicit Bevel(Widget* parent) : Widget(parent, "bevel") {}
};

// A main window that tells when the user's regional settings change.
class MainWindow : public Widget {
 public:
  MainWindow() : Widget(nullptr, "window") {}
  std::function<void()> OnSettingChange;
  void settings_changed() override {
    if (OnSettingChange) OnSettingChange();
  }
};

// A modal window, shown in the page above the others.
class Dialog : public Widget {
 public:
  explicit Dialog(Widget* owner);
  ~Dialog() override;

  bool is_open() const { return open_; }
  void close_box() override;
  // Shows the window and keeps what to do once it has closed.
  void open_modal(std::function<void()> closed);
  // Hides the window; what was kept runs in a later task, outside the handler that closed it.
  void close();

 private:
  bool open_ = false;
  std::function<void()> closed_;
  int closing_task_ = 0;
};

// The slider's state; the page draws it and sends the positions the user asks for.
class ScrollBar : public Widget {
 public:
  explicit ScrollBar(Widget* parent);
  ~ScrollBar() override;
  // The live sliders, whose spoken values are brought up to date after each event.
  static const std::vector<ScrollBar*>& all();
  std::string spoken_value;   // as the page has it
  std::string spoken_number;  // aria-valuenow, as the page has it
  void moved_to(int position) override;

 protected:
  int min_ = 0;
  int max_ = 0;
  int position_ = 0;
  bool enabled_ = true;
};

// Shows a bitmap and repaints from it only what was asked for, at once.
// Collects what the drawings of one event changed and copies it to the canvas once, when the
// event has been handled: a tick draws a dozen shapes, and each copy to a canvas has a fixed cost.
// A picture drawn onto the bitmap reports only the pixels that differ (TCanvas::Draw), so a new
// spring frame, which covers the whole picture, copies only what moved.
class Image : public Widget {
 public:
  explicit Image(Widget* parent) : Widget(parent, "image") {}
  ~Image() override;

  // Copies every image's changed area to its canvas.
  static void show_changes();
  void picture_decoded(std::span<const std::uint8_t> rgba, int width, int height) override;

 protected:
  void changed(int left, int top, int right, int bottom);
  virtual const TBitmap* shown() const = 0;

 private:
  void show_change();

  ChangedArea area_;
  // The size the canvas was last copied whole at; none before the first copy.
  int painted_width_ = -1, painted_height_ = -1;
};

// The menu bar or a drop-down: it keeps its items' captions in order, for their access keys.
class Menu : public Widget {
 public:
  using Widget::Widget;
  void add_item(int handle, std::string_view caption) { items_.push_back({handle, std::string(caption)}); }

 protected:
  // Chooses the items' access keys (platform/access_keys.h) and has the page show them.
  void show_access_keys() const;

 private:
  struct Item {
    int handle;
    std::string caption;
  };
  std::vector<Item> items_;
};

class MenuBar : public Menu {
 public:
  explicit MenuBar(Widget* window) : Menu(window, "menubar") {}
};

class DropDown : public Menu {
 public:
  explicit DropDown(Widget* bar) : Menu(bar, "dropdown") {}
};

class MenuCommand : public Widget {
 public:
  explicit MenuCommand(Widget* menu) : Widget(menu, "command") {}
  void clicked() override;

 protected:
  bool enabled_ = true;
};

// After an event: the changed documents and pictures to the page, each once.
void show_changes();

}  // namespace native
