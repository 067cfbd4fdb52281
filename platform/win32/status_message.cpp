#include "platform/status_message.h"

// clang-format off
#include "win32_api.h"
#include <initguid.h>  // defines the GUIDs that the UI Automation headers declare
#include <uiautomationclient.h>  // the provider's interface and the property ids
// clang-format on

#include <optional>

#include "accessibility.h"
#include "com_object.h"
#include "late_bound.h"
#include "window_classes.h"

// Windows speaks a status message as UI Automation's notification event (Windows 10 1709 and
// later), which NVDA and Narrator read out whatever has the focus. The event needs an element of
// ours to come from: a window one pixel wide in the corner of the main window's client area, on
// the button face that lies there anyway (an element of no size raises nothing), that is neither
// a control nor content, so that no screen reader stops at it. UI Automation's library is loaded
// with the first message, and only while a screen reader runs; where it has no notification event
// (older Windows, Wine 8) nothing is said.

namespace {

// The values of NotificationKind_Other and NotificationProcessing_All, which MinGW-w64's headers
// lack: a message of its own kind, spoken after what the reader is saying, every one in turn.
constexpr int kOtherKind = 4;
constexpr int kInTurn = 2;
// UiaRootObjectId: its header, uiautomationcoreapi.h, does not compile as C++ in MinGW-w64 10.
constexpr DWORD kAutomationObject = static_cast<DWORD>(-25);

struct Automation {
  BOOL(WINAPI* clients_listening)();
  HRESULT(WINAPI* host_provider)(HWND, IRawElementProviderSimple**);
  LRESULT(WINAPI* return_provider)(HWND, WPARAM, LPARAM, IRawElementProviderSimple*);
  HRESULT(WINAPI* disconnect)(IRawElementProviderSimple*);
  HRESULT(WINAPI* raise_notification)(IRawElementProviderSimple*, int, int, BSTR, BSTR);
  const AutomationStrings* strings;
};

// None where the system has no notification event.
const Automation* automation() {
  static const std::optional<Automation> loaded = []() -> std::optional<Automation> {
    const HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    Automation a{};
    find(a.clients_listening, core, "UiaClientsAreListening");
    find(a.host_provider, core, "UiaHostProviderFromHwnd");
    find(a.return_provider, core, "UiaReturnRawElementProvider");
    find(a.disconnect, core, "UiaDisconnectProvider");
    find(a.raise_notification, core, "UiaRaiseNotificationEvent");
    a.strings = automation_strings();
    if (!a.clients_listening || !a.host_provider || !a.return_provider || !a.disconnect || !a.raise_notification ||
        !a.strings)
      return std::nullopt;
    // The provider keeps COM's rules, in this thread's apartment.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    return a;
  }();
  return loaded ? &*loaded : nullptr;
}

// The notice's element: the window's own, as Windows knows it, kept out of the reader's way.
class NoticeProvider final : public ComObject<NoticeProvider, IRawElementProviderSimple> {
 public:
  NoticeProvider(HWND window, const Automation& automation) : window_(window), automation_(automation) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (!out) return E_POINTER;
    if (id != IID_IUnknown && id != IID_IRawElementProviderSimple) {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    *out = static_cast<IRawElementProviderSimple*>(this);
    AddRef();
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_ProviderOptions(ProviderOptions* options) override {
    *options = static_cast<ProviderOptions>(ProviderOptions_ServerSideProvider | ProviderOptions_UseComThreading);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPatternProvider(PATTERNID, IUnknown** pattern) override {
    *pattern = nullptr;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetPropertyValue(PROPERTYID property, VARIANT* value) override {
    value->vt = VT_EMPTY;
    if (property == UIA_IsControlElementPropertyId || property == UIA_IsContentElementPropertyId) {
      value->vt = VT_BOOL;
      value->boolVal = VARIANT_FALSE;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_HostRawElementProvider(IRawElementProviderSimple** host) override {
    return automation_.host_provider(window_, host);
  }

 private:
  HWND window_;
  const Automation& automation_;
};

class Notice final : public native::Widget {
 public:
  Notice(native::Widget& window, const Automation& automation) : Widget(&window), automation_(automation) {
    set_geometry(0, 0, 1, 1);
    create(kNoticeClass, WS_DISABLED, 0);
    hide_from_screen_readers(this->window());  // from those that read the window as MSAA gives it
    provider_ = new NoticeProvider(this->window(), automation);
  }
  ~Notice() override {
    automation_.disconnect(provider_);
    automation_.return_provider(window(), 0, 0, nullptr);
    provider_->Release();
  }

  std::optional<std::intptr_t> handle(const native::Message& m) override {
    if (m.id == WM_GETOBJECT && static_cast<DWORD>(m.lparam) == kAutomationObject)
      return automation_.return_provider(window(), m.wparam, m.lparam, provider_);
    return std::nullopt;
  }

  void say(std::string_view text) {
    const AutomationStrings& strings = *automation_.strings;
    const BSTR message = strings.make(to_wide(text).c_str());
    const BSTR activity = strings.make(L"Sprezolin.Status");
    automation_.raise_notification(provider_, kOtherKind, kInTurn, message, activity);
    strings.free(activity);
    strings.free(message);
  }

 private:
  const Automation& automation_;
  NoticeProvider* provider_;
};

}  // namespace

void announce_status(native::Widget* window, std::string_view text) {
  if (!screen_reader_active()) return;
  const Automation* a = automation();
  if (!a || !a->clients_listening()) return;
  native::Widget& top = window->top_level();
  const HWND made = FindWindowExW(top.window(), nullptr, kNoticeClass, nullptr);
  Notice* notice = made ? static_cast<Notice*>(native::Widget::of(made)) : new Notice(top, *a);
  notice->say(text);
}
