// The rich-text box's insertion format, the same on every toolkit.
#include "platform/rich_edit.h"

void TRichEdit::set_insertion_face(std::string_view face) {
  insertion_.face = std::string(face.substr(0, CharFormat::kMaxFace));
}

void TRichEdit::set_insertion_colour(TColor colour) {
  insertion_.automatic_colour = colour == clWindowText;
  insertion_.colour = insertion_.automatic_colour ? 0 : ColorToRGB(colour);
}
