// A PNG read back for the tests: its size from the file's header, and its
// pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <tavwin/win_types.h>

namespace tavtest {

struct PngSize {
  bool isPng = false;
  int width = 0;
  int height = 0;
};

// The signature and the IHDR chunk of the file.
PngSize ReadPngSize(const std::string& path);

class Picture {
 public:
  explicit Picture(const std::string& path);
  bool Loaded() const { return width_ > 0; }
  // 0xRRGGBB
  uint32_t At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  // Whether some pixel of the rectangle differs from the colour.
  bool HasOtherThan(const RECT& rect, uint32_t colour) const;
  // The darkest channel value of the rectangle's pixels, 0 to 255.
  int DarkestIn(const RECT& rect) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
};

}  // namespace tavtest
