// clang-format off
#include "win32_api.h"
#include <initguid.h>  // defines the GUIDs that oleacc.h declares
#include <oleacc.h>
// clang-format on

#include "accessibility.h"

namespace {

IAccPropServices* services() {
  static IAccPropServices* const made = [] {
    IAccPropServices* s = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                reinterpret_cast<void**>(&s))))
      return static_cast<IAccPropServices*>(nullptr);
    return s;
  }();
  return made;
}

void set_text(HWND window, const MSAAPROPID& property, std::string_view text) {
  if (IAccPropServices* s = services())
    s->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, to_wide(text).c_str());
}

}  // namespace

void set_accessible_name(HWND window, std::string_view name) { set_text(window, PROPID_ACC_NAME, name); }

void set_accessible_description(HWND window, std::string_view description) {
  set_text(window, PROPID_ACC_DESCRIPTION, description);
}

void set_accessible_value(HWND window, std::string_view value) {
  set_text(window, PROPID_ACC_VALUE, value);
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
}

void set_accessible_graphic(HWND window) {
  IAccPropServices* s = services();
  if (!s) return;
  VARIANT role{};
  role.vt = VT_I4;
  role.lVal = ROLE_SYSTEM_GRAPHIC;
  s->SetHwndProp(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_ROLE, role);
}
