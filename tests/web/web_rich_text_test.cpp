// The web edition's rich-text document against the desktop's box: the same operations must read
// back as the same paragraphs and runs.
#include <gtest/gtest.h>

#include <variant>

#include "platform/rich_edit.h"
#include "platform/web/rich_text.h"

namespace {

const CharFormat kBase{"Times New Roman", EASTEUROPE_CHARSET, 200, 0, true, 0, 0};
const CharFormat kItalic{"Times New Roman", EASTEUROPE_CHARSET, 200, 0, true, 0, fsItalic};
const CharFormat kRaised{"Times New Roman", EASTEUROPE_CHARSET, 140, 42, true, 0, 0};
const CharFormat kSymbol{"Symbol", SYMBOL_CHARSET, 200, 0, false, 0x0000FF, 0};

// The format is borrowed and dereferenced without a check, so it must point to a constant that
// outlives the step.
struct Insert {
  const char* text;
  const CharFormat* format;
};
// Same members as Insert, but a type of its own so that the variant can tell the two operations
// apart.
struct AddLine {
  const char* text;
  const CharFormat* format;
};
struct Load {
  std::vector<std::string> lines;
};
using Step = std::variant<Insert, AddLine, Load>;

std::vector<Paragraph> on_desktop(const std::vector<Step>& steps) {
  TRichEdit box(nullptr, 0, 0, 200, 100, kBase);
  for (const Step& step : steps) {
    if (const auto* i = std::get_if<Insert>(&step)) {
      // The box keeps the format as state, so it is set before the text goes in; the web document
      // takes it with the call.
      box.set_insertion_format(*i->format);
      box.insert_text(i->text);
    } else if (const auto* a = std::get_if<AddLine>(&step)) {
      box.set_insertion_format(*a->format);
      box.add_line(a->text);
    } else {
      box.load_lines(std::get<Load>(step).lines);
    }
  }
  return box.paragraphs();
}

std::vector<Paragraph> on_web(const std::vector<Step>& steps) {
  RichText document;
  for (const Step& step : steps) {
    if (const auto* i = std::get_if<Insert>(&step)) {
      document.insert(i->text, *i->format);
    } else if (const auto* a = std::get_if<AddLine>(&step)) {
      document.add_line(a->text, *a->format);
    } else {
      // Stands in for load_lines, which replaces the content: without the clear, "old" would stay
      // in front of "new". The lines get kBase, the format the desktop box is constructed with.
      document.clear();
      for (const std::string& line : std::get<Load>(step).lines) document.add_line(line, kBase);
    }
  }
  return document.paragraphs();
}

TEST(WebRichText, ReadsBackAsTheDesktopsBox) {
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // In the first case "ab" and "c" join, but "d" stays apart despite its equal format, because the
  // raised "2" stands between: three runs. Loading "a" leaves an empty last paragraph, so the
  // added "b" goes there without a further break.
  const Case cases[] = {
      {"runs of one format merge, others stay apart",
       {Insert{"ab", &kBase}, Insert{"c", &kBase}, Insert{"2", &kRaised}, Insert{"d", &kBase}}},
      {"an empty insertion changes nothing", {Insert{"a", &kBase}, Insert{"", &kItalic}, Insert{"b", &kBase}}},
      {"one empty line loads as two empty paragraphs, the caret in the second",
       {Load{{""}}, Insert{"x", &kItalic}, AddLine{"y", &kBase}}},
      {"an empty last line takes the added text at its start", {Load{{"a"}}, AddLine{"b", &kSymbol}}},
      {"text on the last line: a break, then the text",
       {Load{{""}}, Insert{"end", &kBase}, AddLine{"", &kBase}, Insert{"next", &kItalic}}},
      {"loading empties the box first", {Insert{"old", &kItalic}, Load{{"new", "lines"}}}},
      {"a line feed breaks the paragraph where it is inserted",
       {Insert{"one\ntwo", &kItalic}, Insert{"\n", &kBase}, Insert{"three", &kRaised}}},
      {"a line feed in an added line", {Load{{"a\nb"}}, AddLine{"c\nd", &kItalic}}},
      {"UTF-8 runs", {Insert{"Działającą ", &kBase}, Insert{"ω", &kSymbol}, Insert{" siłę", &kBase}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The desktop's reading is the expected value, so a new case needs just a name and steps. Both
    // sides start from a new, empty document.
    EXPECT_EQ(on_web(c.steps), on_desktop(c.steps));
  }
}

}  // namespace
