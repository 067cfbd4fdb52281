#include "platform/bitmap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "pixel_format.h"
#include "platform/glyphs.h"

namespace {
int failing_allocations = 0;

std::size_t checked_size(int width, int height) {
  if (failing_allocations > 0) {
    --failing_allocations;
    throw std::bad_alloc();
  }
  return static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0);
}

std::uint32_t opaque(TColor c) { return native::pixel_of(ColorToRGB(c)); }

// Two pixels to a store, where the row allows: half the stores of one pixel at a time.
void fill_pixels(std::uint32_t* p, std::size_t n, std::uint32_t colour) {
  if (n > 0 && reinterpret_cast<std::uintptr_t>(p) % sizeof(std::uint64_t) != 0) {
    *p++ = colour;
    --n;
  }
  const std::uint64_t pair = (std::uint64_t{colour} << 32) | colour;
  for (; n >= 2; n -= 2, p += 2) std::memcpy(p, &pair, sizeof pair);
  if (n > 0) *p = colour;
}

// Where two rows of n pixels first differ (n where they do not), and one past where they last do
// (0 where they do not): two pixels to a comparison, half the comparisons of one at a time.
std::uint64_t pair_at(const std::uint32_t* p) {
  std::uint64_t pair;
  std::memcpy(&pair, p, sizeof pair);
  return pair;
}

int first_difference(const std::uint32_t* a, const std::uint32_t* b, int n) {
  int i = 0;
  while (i + 2 <= n && pair_at(a + i) == pair_at(b + i)) i += 2;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

int end_of_difference(const std::uint32_t* a, const std::uint32_t* b, int n) {
  int i = n;
  while (i >= 2 && pair_at(a + i - 2) == pair_at(b + i - 2)) i -= 2;
  while (i > 0 && a[i - 1] == b[i - 1]) --i;
  return i;
}
}  // namespace

class TBitmap::PixelCanvas final : public TCanvas {
 public:
  explicit PixelCanvas(TBitmap& b) : b_(b) {}
  std::function<void(const TRect&)> listener;

 protected:
  void do_rectangle(int x1, int y1, int x2, int y2) override {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    if (x2 <= x1 || y2 <= y1) return;
    const int w = std::max(Pen.Width, 1);
    const std::uint32_t pen = opaque(Pen.Color);
    if (x1 <= 0 && y1 <= 0 && x2 >= b_.width_ && y2 >= b_.height_) b_.blank_ = false;  // paints every pixel
    // The whole box in the brush first: for a box as wide as the bitmap that is one run of memory.
    fill({x1, y1, x2, y2}, opaque(Brush.Color));
    fill({x1, y1, x2, std::min(y1 + w, y2)}, pen);
    fill({x1, std::max(y2 - w, y1), x2, y2}, pen);
    fill({x1, y1, std::min(x1 + w, x2), y2}, pen);
    fill({std::max(x2 - w, x1), y1, x2, y2}, pen);
    changed({x1, y1, x2, y2});
  }

  // A pixel belongs to the ellipse when its centre lies inside the ellipse inscribed in the box;
  // with doubled coordinates the test is exact in integers and symmetric in both axes. The
  // outline is every pixel of the ellipse with an outside pixel within the pen's width.
  void do_ellipse(int x1, int y1, int x2, int y2) override {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    const long long w = x2 - x1;
    const long long h = y2 - y1;
    if (w <= 0 || h <= 0) return;
    std::vector<int> half(static_cast<std::size_t>(h), -1);  // half span per row, in doubled units
    for (long long r = 0; r < h; ++r) {
      const long long dy = 2 * r + 1 - h;
      const long long room = w * w * h * h - dy * dy * w * w;
      if (room < 0) continue;
      long long dx = w - 1;  // doubled offsets of pixel centres share w's parity
      while (dx >= 0 && dx * dx * h * h > room) dx -= 2;
      half[static_cast<std::size_t>(r)] = static_cast<int>(dx);
    }
    // Each row of an ellipse is one run of pixels, and the outline on a row is a run at either
    // end: as far as the pen reaches inwards, and wherever a row within the pen's reach above or
    // below is narrower (or missing).
    const auto lo = [&](long long r) { return static_cast<int>((w - 1 - half[static_cast<std::size_t>(r)]) / 2); };
    const auto hi = [&](long long r) { return static_cast<int>((w - 1 + half[static_cast<std::size_t>(r)]) / 2); };
    const int pw = std::max(Pen.Width, 1);
    const std::uint32_t pen = opaque(Pen.Color);
    const std::uint32_t brush = opaque(Brush.Color);
    for (long long r = 0; r < h; ++r) {
      if (half[static_cast<std::size_t>(r)] < 0) continue;
      const int left = lo(r), right = hi(r);
      int edge_left = left + pw - 1, edge_right = right - pw + 1;
      for (int d = -pw; d <= pw; ++d) {
        const long long n = r + d;
        if (d == 0) continue;
        if (n < 0 || n >= h || half[static_cast<std::size_t>(n)] < 0) {
          edge_left = right;
          edge_right = left;
          break;
        }
        edge_left = std::max(edge_left, lo(n) - 1);
        edge_right = std::min(edge_right, hi(n) + 1);
      }
      const int y = y1 + static_cast<int>(r);
      fill({x1 + left, y, x1 + std::min(edge_left, right) + 1, y + 1}, pen);
      fill({x1 + std::max(edge_right, left), y, x1 + right + 1, y + 1}, pen);
      fill({x1 + edge_left + 1, y, x1 + edge_right, y + 1}, brush);
    }
    changed({x1, y1, x2, y2});
  }

  // Bresenham's line without its end point. A wider pen spreads across the line's minor axis,
  // over the pixel itself and those before it (a 2-pixel pen on a horizontal line at y covers
  // y - 1 and y).
  void do_line(TPoint from, TPoint to) override {
    const int dx = std::abs(to.x - from.x);
    const int dy = std::abs(to.y - from.y);
    if (dx == 0 && dy == 0) return;
    const int w = std::max(Pen.Width, 1);
    const bool x_major = dx >= dy;
    const int lead = w / 2;
    TRect box{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1, std::max(from.y, to.y) + 1};
    if (x_major) {
      box.top -= lead;
      box.bottom += w - 1 - lead;
    } else {
      box.left -= lead;
      box.right += w - 1 - lead;
    }
    const std::uint32_t colour = opaque(Pen.Color);
    // The spring's many thin lines lie wholly inside the bitmap: those walk a pointer with no
    // bounds test. The few others (the traces' wide pen, lines over an edge) go pixel by pixel.
    if (w == 1 && clip(box) == box)
      walk(from, to, dx, dy, colour);
    else
      trace(from, to, dx, dy, [&](int x, int y) {
        for (int k = 0; k < w; ++k) {
          if (x_major)
            put(x, y - lead + k, colour);
          else
            put(x - lead + k, y, colour);
        }
      });
    changed(box);
  }

  void walk(TPoint from, TPoint to, int dx, int dy, std::uint32_t colour) {
    const std::ptrdiff_t sx = from.x < to.x ? 1 : -1;
    const std::ptrdiff_t sy = from.y < to.y ? b_.width_ : -b_.width_;
    std::uint32_t* p = row(from.y) + from.x;
    int err = dx - dy;
    for (int n = std::max(dx, dy); n > 0; --n) {
      *p = colour;
      const int e2 = 2 * err;
      if (e2 > -dy) {
        err -= dy;
        p += sx;
      }
      if (e2 < dx) {
        err += dx;
        p += sy;
      }
    }
  }

  template <typename Plot>
  static void trace(TPoint from, TPoint to, int dx, int dy, Plot plot) {
    const int sx = from.x < to.x ? 1 : -1;
    const int sy = from.y < to.y ? 1 : -1;
    int x = from.x;
    int y = from.y;
    int err = dx - dy;
    while (x != to.x || y != to.y) {
      plot(x, y);
      const int e2 = 2 * err;
      if (e2 > -dy) {
        err -= dy;
        x += sx;
      }
      if (e2 < dx) {
        err += dx;
        y += sy;
      }
    }
  }

  int do_text_out(int x, int y, std::string_view text) override {
    const TextMask& mask = text_mask(Font, text);
    const std::uint32_t ink = opaque(Font.Color);
    const std::uint32_t paper = opaque(Brush.Color);
    fill({x, y, x + mask.width, y + mask.height}, paper);
    for (int r = 0; r < mask.height; ++r)
      for (int c = 0; c < mask.width; ++c)
        if (mask.ink[static_cast<std::size_t>(r) * mask.width + c]) put(x + c, y + r, ink);
    changed({x, y, x + mask.width, y + mask.height});
    return mask.width;
  }

  // Only the pixels that differ are written and reported as changed: a new spring frame covers
  // the whole picture, yet most of it stays as it was, and what is reported goes to the screen.
  // A bitmap not drawn on yet takes the picture whole.
  void do_draw(int x, int y, const TBitmap& src) override {
    const TRect area = clip({x, y, x + src.Width(), y + src.Height()});
    if (area.empty()) return;
    const bool fresh = b_.blank_ && area == TRect{0, 0, b_.width_, b_.height_};
    if (fresh) b_.blank_ = false;
    const std::uint32_t* source = src.Pixels();
    const int n = area.right - area.left;
    TRect differs{area.right, area.bottom, area.left, area.top};
    for (int r = area.top; r < area.bottom; ++r) {
      const std::uint32_t* from = source + static_cast<std::size_t>(r - y) * src.Width() + (area.left - x);
      std::uint32_t* to = row(r) + area.left;
      int first = 0;
      int last = n;
      if (!fresh) {
        first = first_difference(from, to, n);
        if (first == n) continue;
        last = end_of_difference(from, to, n);
      }
      std::copy(from + first, from + last, to + first);
      differs = {std::min(differs.left, area.left + first), std::min(differs.top, r),
                 std::max(differs.right, area.left + last), r + 1};
    }
    if (!differs.empty()) changed(differs);
  }

 private:
  TBitmap& b_;

  std::uint32_t* row(int y) { return b_.materialised() + static_cast<std::size_t>(y) * b_.width_; }

  TRect clip(TRect r) const {
    return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, b_.width_), std::min(r.bottom, b_.height_)};
  }

  void put(int x, int y, std::uint32_t colour) {
    if (x >= 0 && y >= 0 && x < b_.width_ && y < b_.height_) row(y)[x] = colour;
  }

  void fill(TRect r, std::uint32_t colour) {
    r = clip(r);
    if (r.empty()) return;
    const auto n = static_cast<std::size_t>(r.right - r.left);
    std::uint32_t* const first = row(r.top) + r.left;
    // White and black are one byte repeated: the C library's memset is the fastest fill there is,
    // and whole rows lie end to end, one run of pixels.
    if ((colour & 0xFFu) * 0x01010101u == colour) {
      const int c = static_cast<int>(colour & 0xFFu);
      if (r.left == 0 && r.right == b_.width_)
        std::memset(first, c, n * (r.bottom - r.top) * sizeof colour);
      else
        for (int y = r.top; y < r.bottom; ++y) std::memset(row(y) + r.left, c, n * sizeof colour);
      return;
    }
    if (n == 1) {
      for (int y = r.top; y < r.bottom; ++y) row(y)[r.left] = colour;
      return;
    }
    // One row pixel by pixel, the others copied from it. In the browser a copy is one instruction
    // that runs at the machine's speed, where a loop runs as first compiled, for a quick start.
    fill_pixels(first, n, colour);
    for (int y = r.top + 1; y < r.bottom; ++y) std::memcpy(row(y) + r.left, first, n * sizeof colour);
  }

  void changed(const TRect& r) {
    if (!listener) return;
    const TRect c = clip(r);
    if (!c.empty()) listener(c);
  }
};

TBitmap::TBitmap(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(new std::uint32_t[checked_size(width, height)]),
      canvas_(std::make_unique<PixelCanvas>(*this)) {}

std::uint32_t* TBitmap::materialised() const {
  if (blank_) {
    blank_ = false;
    std::fill_n(pixels_.get(), static_cast<std::size_t>(width_) * height_, 0xFFFFFFFFu);
  }
  return pixels_.get();
}

TBitmap::~TBitmap() = default;

TCanvas& TBitmap::Canvas() { return *canvas_; }

void TBitmap::fail_next_allocations(int count) { failing_allocations = count; }

void TBitmap::set_change_listener(std::function<void(const TRect&)> listener) {
  canvas_->listener = std::move(listener);
}
