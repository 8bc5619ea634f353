/*
 * Reads PNG files back in two independent ways. ReadPngSize checks and decodes just the first 24
 * bytes itself, while Picture has cairo decode the whole image and copies it into a packed array,
 * so the cairo surface lives no longer than the constructor. The rectangle queries then scan that
 * array, clipped to the picture.
 */
#include "tests/host/picture_file.h"

#include <cairo.h>

#include <algorithm>
#include <fstream>

namespace tavtest {
namespace {

// PNG stores integers with the high byte first: 00 00 01 40 gives 320. The casts keep a first byte
// of 0x80 or more from being shifted into the sign bit of an int.
int BigEndian(const unsigned char* bytes) {
  return static_cast<int>((static_cast<uint32_t>(bytes[0]) << 24) | (static_cast<uint32_t>(bytes[1]) << 16) |
                          (static_cast<uint32_t>(bytes[2]) << 8) | bytes[3]);
}

}  // namespace

PngSize ReadPngSize(const std::string& path) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  unsigned char header[24] = {};
  std::ifstream file(path, std::ios::binary);
  file.read(reinterpret_cast<char*>(header), sizeof header);
  PngSize size;
  // A missing file or one under 24 bytes leaves the stream failed, and isPng stays false. The
  // chunk type sits at bytes 12 to 15, after the signature and the chunk length; width and height
  // follow at 16 and 20.
  if (!file || !std::equal(std::begin(kSignature), std::end(kSignature), header) ||
      std::string(reinterpret_cast<char*>(header + 12), 4) != "IHDR") {
    return size;
  }
  size.isPng = true;
  size.width = BigEndian(header + 16);
  size.height = BigEndian(header + 20);
  return size;
}

Picture::Picture(const std::string& path) {
  cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
  // On failure cairo returns an error surface, not null, so the status decides. The sizes then
  // stay 0 and Loaded() is false.
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    m_width = cairo_image_surface_get_width(surface);
    m_height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    m_pixels.resize(static_cast<size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y) {
      // The stride counts bytes and may exceed four times the width, so source rows are found by
      // stride and copied without padding.
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < m_width; ++x) m_pixels[static_cast<size_t>(y) * m_width + x] = row[x] & 0xFFFFFF;
    }
  }
  cairo_surface_destroy(surface);
}

bool Picture::HasOtherThan(const RECT& rect, uint32_t colour) const {
  // Right and bottom are exclusive. At() does no bounds check, so the clipping here keeps the
  // index valid; an empty or outside rectangle gives false.
  for (int y = std::max<int>(rect.top, 0); y < std::min<int>(rect.bottom, m_height); ++y) {
    for (int x = std::max<int>(rect.left, 0); x < std::min<int>(rect.right, m_width); ++x) {
      if (At(x, y) != colour) return true;
    }
  }
  return false;
}

int Picture::DarkestIn(const RECT& rect) const {
  // With no pixel to look at, 255 is returned, the same as for pure white. A pixel 0x20C0FF lowers
  // the result to 32.
  int darkest = 255;
  for (int y = std::max<int>(rect.top, 0); y < std::min<int>(rect.bottom, m_height); ++y) {
    for (int x = std::max<int>(rect.left, 0); x < std::min<int>(rect.right, m_width); ++x) {
      const uint32_t pixel = At(x, y);
      darkest = std::min({darkest, static_cast<int>(pixel >> 16), static_cast<int>((pixel >> 8) & 0xFF),
                          static_cast<int>(pixel & 0xFF)});
    }
  }
  return darkest;
}

}  // namespace tavtest
