// clang-format off
#include "win32_api.h"
#include <initguid.h>  // defines the GUIDs that oleacc.h declares
#include <objbase.h>
#include <oleacc.h>
// clang-format on

#include "accessibility.h"

#include <map>
#include <string>

namespace {

// What has been set for one control, kept whether or not a screen reader runs, so that put can
// write it all out if one starts later. An empty text or a false flag means there is nothing to
// write for that property.
struct Annotations {
  std::string name, description, value;
  bool graphic = false;
  bool hidden = false;
};

std::map<HWND, Annotations>& annotations() {
  static std::map<HWND, Annotations> all;
  return all;
}

bool screen_reader_running() {
  BOOL running = FALSE;
  return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &running, 0) && running;
}

// Read once as the program starts; after that it only goes from false to true, in
// accessibility_setting_changed.
bool active = screen_reader_running();

// Made at the first call, which put makes only while active is true. A failure is kept as null and
// not tried again; put then does nothing.
IAccPropServices* services() {
  static IAccPropServices* const made = [] {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IAccPropServices* s = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&s))))
      return static_cast<IAccPropServices*>(nullptr);
    return s;
  }();
  return made;
}

// An empty text is skipped, so a control given only a name does not get a blank description or
// value over its own.
void put_text(IAccPropServices* s, HWND window, const MSAAPROPID& property, const std::string& text) {
  if (!text.empty())
    s->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, to_wide(text).c_str());
}

void put(HWND window, const Annotations& a) {
  IAccPropServices* s = services();
  // Entries stay in the map after their windows are destroyed, so a handle may be stale by the
  // time all are written.
  if (!s || !IsWindow(window)) return;
  put_text(s, window, PROPID_ACC_NAME, a.name);
  put_text(s, window, PROPID_ACC_DESCRIPTION, a.description);
  put_text(s, window, PROPID_ACC_VALUE, a.value);
  const auto put_number = [&](const MSAAPROPID& property, LONG number) {
    VARIANT v{};
    v.vt = VT_I4;
    v.lVal = number;
    s->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, v);
  };
  if (a.graphic) put_number(PROPID_ACC_ROLE, ROLE_SYSTEM_GRAPHIC);
  if (a.hidden) put_number(PROPID_ACC_STATE, STATE_SYSTEM_INVISIBLE);
}

// Records the change first, then writes all the window's annotations again if a reader is active;
// otherwise the record waits in the map.
template <class Change>
void annotate(HWND window, Change change) {
  Annotations& a = annotations()[window];
  change(a);
  if (active) put(window, a);
}

}  // namespace

void set_accessible_name(HWND window, std::string_view name) {
  annotate(window, [&](Annotations& a) { a.name = name; });
}

void set_accessible_description(HWND window, std::string_view description) {
  annotate(window, [&](Annotations& a) { a.description = description; });
}

void set_accessible_value(HWND window, std::string_view value) {
  annotate(window, [&](Annotations& a) { a.value = value; });
  // Sent after the annotation is written, so that a reader that asks on this event gets the new
  // value.
  if (active) NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void set_accessible_graphic(HWND window) {
  annotate(window, [](Annotations& a) { a.graphic = true; });
}

void hide_from_screen_readers(HWND window) {
  annotate(window, [](Annotations& a) { a.hidden = true; });
}

bool screen_reader_active() { return active; }

void accessibility_setting_changed(WPARAM setting) {
  // Windows sends the same setting when a reader stops, hence the fresh query.
  if (setting != SPI_SETSCREENREADER || active || !screen_reader_running()) return;
  active = true;
  for (const auto& [window, a] : annotations()) put(window, a);
}
