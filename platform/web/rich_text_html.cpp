#include "platform/web/rich_text_html.h"

#include "platform/web/css.h"

namespace {

std::string run_style(const CharFormat& f) {
  std::string style = "font-family:" + css_font_family(f.face) + ";font-size:" + css_points(f.height);
  if ((f.effects & fsBold) != 0) style += ";font-weight:bold";
  if ((f.effects & fsItalic) != 0) style += ";font-style:italic";
  if ((f.effects & (fsUnderline | fsStrikeOut)) != 0) {
    // Both lines go into one declaration, as a second text-decoration would replace the first.
    style += ";text-decoration:";
    if ((f.effects & fsUnderline) != 0) style += " underline";
    if ((f.effects & fsStrikeOut) != 0) style += " line-through";
  }
  // Automatic colour writes nothing, so the text inherits its colour; otherwise only the low 24
  // bits are used.
  if (!f.automatic_colour) style += ";color:" + css_colour(f.colour & 0xFFFFFFu);
  // A positive offset raises the baseline, as vertical-align's length does.
  if (f.offset != 0) style += ";vertical-align:" + css_points(f.offset);
  return style;
}

}  // namespace

std::string document_html(const std::vector<Paragraph>& paragraphs) {
  std::string html;
  for (const Paragraph& paragraph : paragraphs) {
    html += "<p>";
    // An empty paragraph is a line that the caret can stand on, as an editable box makes it.
    if (paragraph.empty()) html += "<br>";
    for (const TextRun& run : paragraph) {
      // The face goes in double quotes inside the attribute's single ones.
      html += "<span data-style='" + run_style(run.format) + "'>" + html_text(run.text) + "</span>";
    }
    html += "</p>";
  }
  return html;
}
