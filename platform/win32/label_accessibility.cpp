// clang-format off
#include "win32_api.h"
#include <initguid.h>  // defines the GUIDs that oleacc.h declares
#include <oleacc.h>
// clang-format on

#include "label_accessibility.h"

#include <vector>

#include "com_object.h"
#include "late_bound.h"

namespace {

// The entry points the labels' object needs, with the string functions of oleaut32. They are
// handed out only as a complete set, so callers need not test the single pointers.
struct Oleacc {
  HRESULT(WINAPI* standard_object)(HWND, LONG, REFIID, void**);
  LRESULT(WINAPI* result_from_object)(REFIID, WPARAM, LPUNKNOWN);
  HRESULT(WINAPI* children)(IAccessible*, LONG, LONG, VARIANT*, LONG*);
  const AutomationStrings* strings;
};

// None where oleacc cannot be loaded.
const Oleacc* oleacc() {
  // Loaded at the first call. The outcome is kept either way, so a system without the library is
  // not asked again.
  static const Oleacc* const loaded = []() -> const Oleacc* {
    static Oleacc o{};
    const HMODULE library = LoadLibraryW(L"oleacc.dll");
    find(o.standard_object, library, "CreateStdAccessibleObject");
    find(o.result_from_object, library, "LresultFromObject");
    find(o.children, library, "AccessibleChildren");
    o.strings = automation_strings();
    if (!o.standard_object || !o.result_from_object || !o.children || !o.strings) return nullptr;
    // The object is answered from this thread's apartment.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return &o;
  }();
  return loaded;
}

// A number as COM passes it. Roles and states travel in the same form as child numbers, so those
// methods use it too.
VARIANT child_id(LONG id) {
  VARIANT v{};
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

// The client area as Windows' own object gives it (its child windows, its place, the focus),
// with the window's labels after its child windows, as simple elements numbered from 1 in the
// order they were placed. The window is looked up at each call: once it has gone, the object
// answers that it is no longer there.
class ClientWithLabels final : public ComObject<ClientWithLabels, IAccessible, IEnumVARIANT> {
 public:
  // Takes over the caller's reference to `standard` without adding one; the destructor releases
  // it.
  ClientWithLabels(HWND window, IAccessible* standard, const Oleacc& oleacc)
      : window_(window), standard_(standard), oleacc_(oleacc) {
    LONG windows = 0;
    standard_->get_accChildCount(&windows);
    children_.resize(static_cast<std::size_t>(windows));
    // The first count sizes the array and `got` trims it to what was really filled in. With three
    // child windows and two labels the list ends up with five entries, the last two being the
    // numbers 1 and 2.
    LONG got = 0;
    if (windows > 0) oleacc_.children(standard_, 0, windows, children_.data(), &got);
    children_.resize(static_cast<std::size_t>(got));
    if (const native::Widget* w = native::Widget::of(window_))
      for (std::size_t i = 0; i < w->labels().size(); ++i) children_.push_back(child_id(static_cast<LONG>(i + 1)));
  }
  ClientWithLabels(const ClientWithLabels&) = delete;
  ClientWithLabels& operator=(const ClientWithLabels&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    // The object has two COM bases, so each cast picks the pointer whose method table fits the
    // interface asked for. IUnknown is answered with the IAccessible one each time, because COM
    // compares that pointer to tell whether two objects are the same.
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible)
      *out = static_cast<IAccessible*>(this);
    else if (id == IID_IEnumVARIANT)
      *out = static_cast<IEnumVARIANT*>(this);
    else
      return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  // IDispatch: screen readers call the methods themselves.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return here() ? standard_->get_accParent(parent) : gone();
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!here()) return gone();
    // Windows' object knows nothing of the labels, so their number is added: three child windows
    // and two labels make 5.
    long windows = 0;
    const HRESULT hr = standard_->get_accChildCount(&windows);
    *count = windows + static_cast<long>(labels().size());
    return hr;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!here()) return gone();
    // A number from 1 to the count of labels means a label. Anything else, CHILDID_SELF among it,
    // goes on to Windows' object.
    if (label(child)) {
      *object = nullptr;
      return S_FALSE;  // a simple element, known by its number
    }
    return standard_->get_accChild(child, object);
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!here()) return gone();
    // The name is the label's text at this moment, in a newly allocated string that the caller
    // frees.
    if (const native::Label* l = label(child)) {
      *name = oleacc_.strings->make(l->text().c_str());
      return S_OK;
    }
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return none_for_labels(child, value, [&] { return standard_->get_accValue(child, value); });
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return none_for_labels(child, text, [&] { return standard_->get_accDescription(child, text); });
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!here()) return gone();
    if (label(child)) {
      *role = child_id(ROLE_SYSTEM_STATICTEXT);
      return S_OK;
    }
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!here()) return gone();
    // Read-only and nothing more: a label cannot take the focus or be selected.
    if (label(child)) {
      *state = child_id(STATE_SYSTEM_READONLY);
      return S_OK;
    }
    return standard_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return none_for_labels(child, help, [&] { return standard_->get_accHelp(child, help); });
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
    if (!here()) return gone();
    if (label(child)) {
      *file = nullptr;
      *topic = 0;
      return S_FALSE;
    }
    return standard_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return none_for_labels(child, keys, [&] { return standard_->get_accKeyboardShortcut(child, keys); });
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    return here() ? standard_->get_accFocus(focus) : gone();
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    return here() ? standard_->get_accSelection(selection) : gone();
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return none_for_labels(child, action, [&] { return standard_->get_accDefaultAction(child, action); });
  }
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    if (!here()) return gone();
    // The customary answer of an element that does not support the action.
    return label(child) ? DISP_E_MEMBERNOTFOUND : standard_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
    if (!here()) return gone();
    const native::Label* l = label(child);
    if (!l) return standard_->accLocation(left, top, width, height, child);
    // The box is in client pixels, already scaled to the window's dpi, so only its corner needs
    // moving to the screen. A box from 10,20 to 110,40 in a client area that starts at 300,200
    // gives 310,220 with a size of 100 by 20.
    const native::Label::Box b = l->box();
    POINT corner{b.left, b.top};
    ClientToScreen(window_, &corner);
    *left = corner.x, *top = corner.y, *width = b.right - b.left, *height = b.bottom - b.top;
    return S_OK;
  }
  // From a label to the next or the previous one; the last child of the area is its last label.
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (!here()) return gone();
    const auto count = static_cast<LONG>(labels().size());
    // Set before the cases below, so that the returns with S_FALSE leave an empty variant.
    end->vt = VT_EMPTY;
    if (label(start)) {
      // With three labels, next from 2 gives 3, while next from 3 gives 4 and previous from 1
      // gives 0, both out of range. Other directions add 0 and end in the same S_FALSE.
      const LONG next = start.lVal + (direction == NAVDIR_NEXT ? 1 : direction == NAVDIR_PREVIOUS ? -1 : 0);
      if (next == start.lVal || next < 1 || next > count) return S_FALSE;
      *end = child_id(next);
      return S_OK;
    }
    // Labels come after the child windows. The last child is therefore a label whenever there is
    // one, but the first child is label 1 only if Windows' object finds no child of its own.
    const bool self = start.vt == VT_I4 && start.lVal == CHILDID_SELF;
    if (self && direction == NAVDIR_LASTCHILD && count > 0) {
      *end = child_id(count);
      return S_OK;
    }
    const HRESULT hr = standard_->accNavigate(direction, start, end);
    if (self && direction == NAVDIR_FIRSTCHILD && hr == S_FALSE && count > 0) {
      *end = child_id(1);
      return S_OK;
    }
    return hr;
  }
  // The label painted last at that point, which lies over the ones before it.
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* hit) override {
    if (!here()) return gone();
    POINT at{x, y};
    ScreenToClient(window_, &at);
    // The window itself comes back only where no visible child window lies at the point; child
    // windows thus win over labels, and a point outside the client area goes to Windows' object.
    if (ChildWindowFromPointEx(window_, at, CWP_SKIPINVISIBLE) == window_) {
      const std::vector<native::Label*>& all = labels();
      // The reverse of the order in paint_labels, which draws the opaque labels second and later
      // ones over earlier ones. Right and bottom edges are outside the box: one from 10 to 110 is
      // hit at x 109 but not at 110.
      for (const bool opaque : {true, false})
        for (std::size_t i = all.size(); i-- > 0;) {
          const native::Label::Box b = all[i]->box();
          if (all[i]->opaque() == opaque && at.x >= b.left && at.x < b.right && at.y >= b.top && at.y < b.bottom) {
            *hit = child_id(static_cast<LONG>(i + 1));
            return S_OK;
          }
        }
    }
    return standard_->accHitTest(x, y, hit);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!here()) return gone();
    return label(child) ? DISP_E_MEMBERNOTFOUND : standard_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

  // IEnumVARIANT: the children as they were when the object was made.
  HRESULT STDMETHODCALLTYPE Next(ULONG wanted, VARIANT* out, ULONG* fetched) override {
    ULONG n = 0;
    // Hands out what is left and moves the position along. Asked for ten with five remaining, it
    // gives five and S_FALSE.
    for (; n < wanted && next_ < children_.size(); ++n, ++next_) {
      out[n] = children_[next_];
      // The caller clears its copy, which releases the object, so the copy needs a reference
      // besides the one children_ holds. Plain numbers need none.
      if (out[n].vt == VT_DISPATCH) out[n].pdispVal->AddRef();
    }
    if (fetched) *fetched = n;
    return n == wanted ? S_OK : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override {
    next_ += count;
    // Landing exactly on the end still counts as success; going past it is pulled back to the end,
    // so that next_ stays a valid position for Next.
    if (next_ <= children_.size()) return S_OK;
    next_ = children_.size();
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE Reset() override {
    next_ = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override {
    // The copy's destructor will release this reference. The copy also continues from the same
    // position.
    standard_->AddRef();
    auto* made = new ClientWithLabels(window_, standard_, oleacc_);
    made->next_ = next_;
    *copy = static_cast<IEnumVARIANT*>(made);
    return S_OK;
  }

 private:
  friend ComObject;  // its last Release deletes the client
  ~ClientWithLabels() {
    for (VARIANT& child : children_) oleacc_.strings->clear(&child);
    standard_->Release();
  }

  // Widget::of gives null once the window is destroyed, and also once the widget's destructor has
  // cleared its pointer from the window.
  bool here() const { return native::Widget::of(window_) != nullptr; }
  static HRESULT gone() { return RPC_E_DISCONNECTED; }
  // Call only after here() has said yes, since the widget is not tested again. The same holds for
  // label().
  const std::vector<native::Label*>& labels() const { return native::Widget::of(window_)->labels(); }
  // Numbers start at 1 because 0 is CHILDID_SELF: with two labels, 1 and 2 find them, while 0 and
  // 3 give null.
  const native::Label* label(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal <= 0) return nullptr;
    const std::vector<native::Label*>& all = labels();
    return static_cast<std::size_t>(child.lVal) <= all.size() ? all[static_cast<std::size_t>(child.lVal) - 1] : nullptr;
  }
  // A label has no value, description, help, keys or action.
  template <class Standard>
  HRESULT none_for_labels(const VARIANT& child, BSTR* text, Standard standard) {
    // The standard call comes in as a function so that it runs only after both tests, and only for
    // children that are not labels.
    if (!here()) return gone();
    if (!label(child)) return standard();
    *text = nullptr;
    return S_FALSE;
  }

  // Not owned, and possibly gone before this object is: a screen reader can hold the object longer
  // than the window lives.
  HWND window_;
  IAccessible* standard_;
  const Oleacc& oleacc_;
  // The enumerator's list, child windows first and then label numbers. Its variants may hold
  // references, which the destructor clears.
  std::vector<VARIANT> children_;
  std::size_t next_ = 0;
};

}  // namespace

// Gives nothing when another object is asked for, the window has no labels, or the libraries or
// Windows' own object cannot be had. The labels are tested before oleacc() is called, so a window
// without them loads nothing.
std::optional<LRESULT> accessible_client(const native::Widget& window, WPARAM wparam, LPARAM lparam) {
  // OBJID_CLIENT is negative, and in a 64-bit program lparam may or may not carry the sign in its
  // upper half, so only the low 32 bits are compared.
  if (static_cast<DWORD>(lparam) != static_cast<DWORD>(OBJID_CLIENT) || window.labels().empty()) return std::nullopt;
  const Oleacc* o = oleacc();
  IAccessible* standard = nullptr;
  if (!o || FAILED(o->standard_object(window.window(), OBJID_CLIENT, IID_IAccessible,
                                      reinterpret_cast<void**>(&standard))))
    return std::nullopt;
  auto* client = new ClientWithLabels(window.window(), standard, *o);
  const LRESULT result = o->result_from_object(IID_IAccessible, wparam, static_cast<IAccessible*>(client));
  // Drops the reference from creation. The result keeps the object alive for the screen reader; if
  // making the result failed, this deletes the object.
  client->Release();
  return result;
}

// The event carries the label's place in the list plus one, the same number that label() resolves,
// so a reader can ask for the new name with it. The text must already be changed by then.
void label_name_changed(const native::Label& label) {
  const std::vector<native::Label*>& all = label.parent().labels();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i] == &label)
      NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, label.parent().window(), OBJID_CLIENT, static_cast<LONG>(i + 1));
}
