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
  bool Loaded() const { return m_width > 0; }
  // 0xRRGGBB
  uint32_t At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
  // Whether some pixel of the rectangle differs from the colour.
  bool HasOtherThan(const RECT& rect, uint32_t colour) const;
  // The darkest channel value of the rectangle's pixels, 0 to 255.
  int DarkestIn(const RECT& rect) const;

 private:
  int m_width = 0;
  int m_height = 0;
  std::vector<uint32_t> m_pixels;
};

}  // namespace tavtest
