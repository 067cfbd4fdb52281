#include "platform/rich_edit.h"

#include <algorithm>
#include <vector>

#include "accessibility.h"
#include "platform/web/rich_text.h"
#include "text_box.h"
#include "win32_api.h"
// clang-format off
#include <richedit.h>  // after windows.h
// clang-format on

namespace native {

namespace {

std::vector<RichEdit*>& changed_documents() {
  static std::vector<RichEdit*> documents;
  return documents;
}

// Our record as the control's: every attribute set, none left to the control's defaults.
CHARFORMAT2W char_format(const CharFormat& f) {
  CHARFORMAT2W cf{};
  cf.cbSize = sizeof cf;
  cf.dwMask = CFM_FACE | CFM_CHARSET | CFM_SIZE | CFM_OFFSET | CFM_COLOR | CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE |
              CFM_STRIKEOUT;
  const std::wstring face = to_wide(f.face);
  face.copy(cf.szFaceName, std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
  cf.bCharSet = f.charset;
  cf.yHeight = f.height;
  cf.yOffset = f.offset;
  if (f.automatic_colour) cf.dwEffects |= CFE_AUTOCOLOR;
  cf.crTextColor = colorref(f.colour);
  if ((f.effects & fsBold) != 0) cf.dwEffects |= CFE_BOLD;
  if ((f.effects & fsItalic) != 0) cf.dwEffects |= CFE_ITALIC;
  if ((f.effects & fsUnderline) != 0) cf.dwEffects |= CFE_UNDERLINE;
  if ((f.effects & fsStrikeOut) != 0) cf.dwEffects |= CFE_STRIKEOUT;
  return cf;
}

}  // namespace

RichEdit::RichEdit(Widget* parent) : Widget(parent), document_(std::make_unique<RichText>()) {}

// Read-only, Enter kept in the box, a vertical scroll bar shown when the text is taller. The
// control's library (RICHEDIT50W) is loaded with the first box, not at the program's start.
void RichEdit::create_box() {
  static const HMODULE library = LoadLibraryW(L"msftedit.dll");
  (void)library;
  create(MSFTEDIT_CLASS, WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_WANTRETURN | ES_AUTOVSCROLL,
         WS_EX_CLIENTEDGE);
  // Words wrap at the box's width.
  SendMessageW(window(), EM_SETTARGETDEVICE, 0, 0);
  join_tab_order(window());
}

RichEdit::~RichEdit() { std::erase(changed_documents(), this); }

void RichEdit::show_document() {
  if (pending_) return;
  pending_ = true;
  changed_documents().push_back(this);
}

void RichEdit::show_changes() {
  std::vector<RichEdit*> documents;
  documents.swap(changed_documents());
  for (RichEdit* edit : documents) {
    edit->pending_ = false;
    edit->write_document();
  }
}

// Run by run at the end, each in its whole format, paragraphs broken by the control's own mark;
// the caret is left at the end, where the builder left it.
void RichEdit::write_document() {
  const HWND box = window();
  SendMessageW(box, WM_SETREDRAW, FALSE, 0);
  SetWindowTextW(box, L"");
  bool first = true;
  for (const Paragraph& paragraph : document_->paragraphs()) {
    if (!first) {
      SendMessageW(box, EM_SETSEL, -1, -1);
      SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L"\r"));
    }
    first = false;
    for (const TextRun& run : paragraph) {
      CHARFORMAT2W cf = char_format(run.format);
      SendMessageW(box, EM_SETSEL, -1, -1);
      SendMessageW(box, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&cf));
      SendMessageW(box, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(to_wide(run.text).c_str()));
    }
  }
  SendMessageW(box, EM_SETSEL, -1, -1);
  SendMessageW(box, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(box, nullptr, TRUE);
}

}  // namespace native

TRichEdit::TRichEdit(native::Widget* parent, int left, int top, int width, int height,
                     const CharFormat& base_font)
    : native::RichEdit(parent), base_(base_font), insertion_(base_font) {
  set_geometry(left, top, width, height);
  create_box();
  CHARFORMAT2W cf = native::char_format(base_);
  SendMessageW(window(), EM_SETCHARFORMAT, SCF_ALL, reinterpret_cast<LPARAM>(&cf));
}

void TRichEdit::set_base_font_size(int points) {
  base_.height = points * 20;
  CHARFORMAT2W cf{};
  cf.cbSize = sizeof cf;
  cf.dwMask = CFM_SIZE;
  cf.yHeight = base_.height;
  SendMessageW(window(), EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf));
}

// The control's caret is at the end of the text until the document is shown; the caret and the
// view are brought to the start once the window is.
void TRichEdit::set_selection_format(const CharFormat& format) { insertion_ = format; }

void TRichEdit::ScrollToStart() {
  SendMessageW(window(), EM_SETSEL, 0, 0);
  SendMessageW(window(), WM_VSCROLL, SB_TOP, 0);
}

void TRichEdit::SetAccessibleName(std::string_view name) { set_accessible_name(window(), name); }
