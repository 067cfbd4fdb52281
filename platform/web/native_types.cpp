/*
 * Keeps the program's tree of widgets in step with the page's elements: a widget's constructor
 * registers it by handle and creates its element, and its destructor undoes both. Changed
 * documents and pictures are not sent at once; their widgets wait in lists shared by the whole
 * program until show_changes empties these. Widgets that join such a list take themselves out when
 * destroyed, so no list keeps a pointer to a dead one.
 */
#include "native_types.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/access_keys.h"
#include "platform/bitmap.h"
#include "platform/web/page.h"
#include "platform/web/rich_text.h"
#include "platform/web/rich_text_html.h"

namespace native {

namespace {
// By handle; ordered, so that windows without a parent come out in the order they were made.
std::map<int, Widget*>& widgets() {
  static std::map<int, Widget*> all;
  return all;
}
}  // namespace

// Handles count up from 1 and are not used again, so a late event cannot reach a newer widget by
// mistake. That leaves 0 free to tell the page there is no parent.
Widget::Widget(Widget* parent, const char* kind) : parent_(parent) {
  static int next_handle = 0;
  handle_ = ++next_handle;
  widgets()[handle_] = this;
  if (parent_) parent_->children_.push_back(this);
  page::create(handle_, parent_ ? parent_->handle_ : 0, kind);
}

// The children go first, the newest before the others, so their elements are destroyed while the
// parent's still exists.
Widget::~Widget() {
  // Each child takes itself out of children_ as it goes.
  while (!children_.empty()) delete children_.back();
  if (parent_) std::erase(parent_->children_, this);
  widgets().erase(handle_);
  page::destroy(handle_);
}

Widget* Widget::find(int handle) {
  const auto it = widgets().find(handle);
  return it == widgets().end() ? nullptr : it->second;
}

std::vector<Widget*> Widget::top_level() {
  std::vector<Widget*> tops;
  for (const auto& entry : widgets())
    if (!entry.second->parent_) tops.push_back(entry.second);
  return tops;
}

void Widget::set_tab_order(std::initializer_list<Widget*> controls) {
  std::vector<int> handles(controls.size());
  std::transform(controls.begin(), controls.end(), handles.begin(), [](const Widget* w) { return w->handle_; });
  page::set_tab_order(handle_, handles);
}

void Widget::set_geometry(int left, int top, int width, int height) {
  page::set_geometry(handle_, left, top, width, height);
}

RichEdit::RichEdit(Widget* parent) : Widget(parent, "richedit"), document_(std::make_unique<RichText>()) {}

namespace {
std::vector<RichEdit*>& changed_documents() {
  static std::vector<RichEdit*> documents;
  return documents;
}
}  // namespace

RichEdit::~RichEdit() { std::erase(changed_documents(), this); }

void RichEdit::show_document() {
  // pending_ is true just while the widget is in the list: three changes in one event queue it
  // once and send the page only the final text.
  if (pending_) return;
  pending_ = true;
  changed_documents().push_back(this);
}

void RichEdit::show_changes() {
  std::vector<RichEdit*> documents;
  // The list is emptied before anything is sent, and pending_ is cleared before each document
  // goes, so a change made from then on queues for the next round.
  documents.swap(changed_documents());
  for (RichEdit* edit : documents) {
    edit->pending_ = false;
    page::set_html(edit->handle(), document_html(edit->document_->paragraphs()));
  }
}

Dialog::Dialog(Widget* owner) : Widget(owner, "dialog") {}

// A window destroyed by its owner before its closing task ran does not hear of it again.
Dialog::~Dialog() { page::cancel(closing_task_); }

void Dialog::open_modal(std::function<void()> closed) {
  open_ = true;
  closed_ = std::move(closed);
  page::open_modal(handle());
}

void Dialog::close() {
  // A second close does nothing, so the kept function is scheduled once for each opening.
  if (!open_) return;
  open_ = false;
  page::close_modal(handle());
  // The task owns the function from here and closed_ is left empty. Task ids start at 1, so a
  // closing_task_ still at 0 cancels nothing.
  if (closed_) closing_task_ = page::schedule(0, std::exchange(closed_, nullptr));
}

void Menu::show_access_keys() const {
  std::vector<std::string_view> captions(items_.size());
  std::transform(items_.begin(), items_.end(), captions.begin(),
                 [](const Item& item) -> std::string_view { return item.caption; });
  // The keys come in the order of the captions, one place for each item; an item whose place is
  // empty is passed over. The captions are views into items_.
  const std::vector<std::optional<AccessKey>> keys = choose_access_keys(captions);
  for (std::size_t i = 0; i < items_.size(); ++i)
    if (keys[i]) page::set_access_key(items_[i].handle, static_cast<int>(keys[i]->character), keys[i]->letter);
}

namespace {
std::vector<ScrollBar*>& scroll_bars() {
  static std::vector<ScrollBar*> bars;
  return bars;
}
}  // namespace

ScrollBar::ScrollBar(Widget* parent) : Widget(parent, "scrollbar") { scroll_bars().push_back(this); }

ScrollBar::~ScrollBar() { std::erase(scroll_bars(), this); }

const std::vector<ScrollBar*>& ScrollBar::all() { return scroll_bars(); }

namespace {
std::vector<Image*>& changed_images() {
  static std::vector<Image*> images;
  return images;
}
}  // namespace

Image::~Image() { std::erase(changed_images(), this); }

void Image::changed(int left, int top, int right, int bottom) {
  if (area_.add(left, top, right, bottom)) changed_images().push_back(this);
}

// The bitmap's pixels are the canvas's R, G, B, A bytes already (pixel_format.h): the canvas
// copies the changed box straight from them. A canvas of a new size is blank: all of it is copied.
void Image::show_change() {
  area_.pending = false;
  const TBitmap* bitmap = shown();
  if (!bitmap) return;
  const int width = bitmap->Width();
  const int height = bitmap->Height();
  // The painted size starts at -1 by -1, which no bitmap has, so the first copy is whole.
  if (width != painted_width_ || height != painted_height_) {
    painted_width_ = width, painted_height_ = height;
    area_ = {0, 0, width, height, false};
  }
  // A changed area may reach past the bitmap: one ending at 400, 300 on a 320 by 240 bitmap is cut
  // to 320, 240. If it starts beyond the edge, nothing is left to paint.
  const int right = std::min(area_.right, width), bottom = std::min(area_.bottom, height);
  if (area_.left < right && area_.top < bottom)
    page::paint(handle(), bitmap->Pixels(), width, height, area_.left, area_.top, right, bottom);
}

void Image::show_changes() {
  std::vector<Image*> images;
  images.swap(changed_images());
  for (Image* image : images) image->show_change();
}

void show_changes() {
  RichEdit::show_changes();
  Image::show_changes();
}

}  // namespace native
