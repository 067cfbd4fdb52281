// The description window's text, built run by run at the caret: an empty first line, then
// three paragraphs (the physics, the use of the program, further reading).
#include <cstring>

#include "info_windows/Unit3.h"

namespace {

// The look of a run. FormCreate compares face, colour and style with the previous run's and passes
// on what changed. The charset is not compared: it goes in only along with a new face, so two
// formats that differ in charset alone would count as the same.
struct RunFormat {
  const char* face;
  std::uint8_t charset;
  TColor colour;
  TFontStyles style;
};

constexpr RunFormat kRegular{"Times New Roman", EASTEUROPE_CHARSET, clBlack, 0};
constexpr RunFormat kItalic{"Times New Roman", EASTEUROPE_CHARSET, clBlack, fsItalic};
constexpr RunFormat kBoldItalic{"Times New Roman", EASTEUROPE_CHARSET, clBlack, fsBold | fsItalic};
constexpr RunFormat kBlueItalic{"Times New Roman", EASTEUROPE_CHARSET, clBlue, fsItalic};
constexpr RunFormat kBlueUnderlined{"Times New Roman", EASTEUROPE_CHARSET, clBlue, fsUnderline};
constexpr RunFormat kSymbol{"Symbol", SYMBOL_CHARSET, clBlack, 0};
constexpr RunFormat kCourierBoldItalic{"Courier New", EASTEUROPE_CHARSET, clBlack, fsBold | fsItalic};

// How a row goes in: at the caret, or as a new line of the line list.
enum class Step { write, add_line };

// Handed to indeks as a plain int; normal doubles as the value that ends a shift.
enum Position : int { lowered = -1, normal = 0, raised = 1 };

// The defaults let an ordinary row give just its text and format. The format is held by pointer to
// one of the constants above.
struct Run {
  const char* text;
  const RunFormat* format;
  Position position = normal;
  Step step = Step::write;
};

// The Symbol face draws its letter w as omega; Qt chooses glyphs by Unicode, so the omega
// itself goes in with the Symbol format.
constexpr Run kRuns[] = {
    // The physics.
    {"Działającą na ciało siłę ", &kRegular},
    {"F", &kBoldItalic},
    {", która jest proporcjonalna do przesunięcia ", &kRegular},
    {"y ", &kBoldItalic},
    {"ciała od początku układu i która jest skierowana ku początkowi ", &kRegular},
    {"układu, nazywamy ", &kRegular},
    {"siłą harmoniczną ", &kBlueItalic},
    {"lub ", &kRegular},
    {"siłą sprężystości", &kBlueItalic},
    {"; ", &kRegular},
    {"F ", &kBoldItalic},
    {"= ", &kItalic},
    {"–k", &kItalic},
    {"y", &kBoldItalic},
    {". ", &kRegular},
    {"Jeżeli sprężyna, o stałej sprężystości ", &kRegular},
    {"k ", &kItalic},
    {", zostanie rozciągnięta ", &kRegular},
    {"tak aby masa ", &kRegular},
    {"m ", &kItalic},
    {"(zaczepiona do sprężyny) znalazła się w położeniu ", &kRegular},
    {"y = A", &kItalic},
    {", to energia nagromadzona w układzie jest równa (1/2)", &kRegular},
    {"kA", &kItalic},
    {"2", &kRegular, raised},
    {". ", &kRegular},
    {"Jeżeli teraz zwolnimy sprężynę, to położenie masy ", &kRegular},
    {"w funkcji czasu zmienia się zgodnie z równaniem ", &kRegular},
    {"y = A", &kItalic},
    {"cos", &kRegular},
    {"ω", &kSymbol},
    {"t", &kItalic},
    {", gdzie ", &kRegular},
    {"ω", &kSymbol},
    {" = (", &kRegular},
    {"k/m", &kItalic},
    {")", &kRegular},
    {"1/2", &kRegular, raised},
    {". ", &kRegular},
    {"Zmienia się też energia potencjalna i ", &kRegular},
    {"kinetyczna, ale ich suma (zgodnie z zasadą zachowania energii) w ", &kRegular},
    {"dowolnej chwili jest stała i równa ", &kRegular},
    {"E", &kItalic},
    {"p", &kItalic, lowered},
    {" + E", &kItalic},
    {"k", &kItalic, lowered},
    {" = ", &kItalic},
    {"(1/2)", &kRegular},
    {"kA", &kItalic},
    {"2", &kRegular, raised},
    {".", &kRegular},
    // How the program is used.
    {"Program pozwala śledzić ruch masy zawieszonej na ", &kRegular, normal, Step::add_line},
    {"nieważkiej sprężynie w zależności od jej współczynnika sprężystości ", &kRegular},
    {"k", &kItalic},
    {", masy ", &kRegular},
    {"m ", &kItalic},
    {"zawieszonej na ", &kRegular},
    {"sprężynie i od amplitudy ruchu ", &kRegular},
    {"A", &kItalic},
    {". Wartości tych parametrów można zmieniać za ", &kRegular},
    {"pomocą suwaków. Na dwóch wykresach umieszczonych po prawej stronie ", &kRegular},
    {"wykreślane są zależności czasowe wychylenia ", &kRegular},
    {"y", &kItalic},
    {"(", &kRegular},
    {"t", &kItalic},
    {"), prędkości ", &kRegular},
    {"v", &kCourierBoldItalic},
    {"(", &kRegular},
    {"t", &kItalic},
    {") oraz energii ", &kRegular},
    {"kinetycznej i potencjalnej. Polecenie ", &kRegular},
    {"Pauza ", &kItalic},
    {", z menu programu, pozwala zatrzymać ", &kRegular},
    {"program i odczytać (w danej chwili) te wartości. Polecenie ", &kRegular},
    {"Kontynuacja ", &kItalic},
    {"pozwala na dalsze wykonywanie programu.", &kRegular},
    // Further reading.
    {"", &kRegular, normal, Step::add_line},
    {"Więcej na ten temat można dowiedzieć się z ", &kRegular},
    {"wykładu 12 w zbiorze notatek „Wykłady z fizyki ogólnej”, ", &kRegular},
    {"dostępnych na stronie internetowej ", &kRegular},
    {"www.example.org/fizyka/wyklady", &kBlueUnderlined},
    {".", &kRegular},
};

// Compares the characters, not the pointers: equal string literals need not share an address.
bool same_face(const RunFormat& a, const RunFormat& b) { return std::strcmp(a.face, b.face) == 0; }

}  // namespace

// Walks the table once, setting the insertion format before each run and then adding its text.
// RichEdit1 must already exist, which is why the constructor calls this last.
void Tform3::FormCreate(TObject*) {
  // Makes the caret's format match what previous claims. The first row is kRegular too, so the
  // loop finds no difference there and would set nothing itself.
  czcionka(EASTEUROPE_CHARSET, kRegular.face, 10);
  kolor(kRegular.colour, kRegular.style);
  const RunFormat* previous = &kRegular;
  for (const Run& run : kRuns) {
    const RunFormat& format = *run.format;
    const bool new_face = !same_face(format, *previous);
    if (new_face) czcionka(format.charset, format.face, 10);
    // A return to the text face also brings back its colour and style.
    if (format.colour != previous->colour || format.style != previous->style ||
        (new_face && same_face(format, kRegular))) {
      // Colour and style may be equal and still be set again: " = (" after an omega goes from
      // kSymbol to kRegular, both black and plain, and gets here only through the change of face.
      // The step from "cos" to that omega does not.
      kolor(format.colour, format.style);
    }
    // Comes after the face and colour calls because indeks builds the shifted format from the
    // insertion format as it stands now.
    if (run.position != normal) indeks(run.position);
    if (run.step == Step::add_line) {
      // The row with empty text only opens the last paragraph; the rows after it supply the words.
      RichEdit1->add_line(run.text);
    } else {
      pisz(run.text);
    }
    // The position is not part of RunFormat, so the comparison above would not notice that it has
    // to end. The raised "2" and the ". " after it are both kRegular: without this reset nothing
    // would bring the full stop back to the baseline.
    if (run.position != normal) indeks(normal);
    // The address of the shared constant that the row points to, so it stays valid when the loop
    // moves on.
    previous = &format;
  }
}
