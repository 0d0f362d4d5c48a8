#include "screen/png_file.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "screen/temporary_file.h"

namespace {

constexpr int kRgbBytes = 3;
constexpr size_t kMostPaletteColours = 256;

// The picture's pixels as indices into a palette of at most 256 colours, or, where its colours
// do not fit one, as the true-colour frame itself.
struct SourcePixels {
  int width = 0, height = 0;
  std::vector<uint32_t> palette;  // empty: true colour
  std::vector<uint8_t> indices;   // row by row, into palette
  const FrameImage* argb = nullptr;
};

// The distinct colours of the frame in the order they first appear, with each pixel's index,
// or only the frame when there are more than a palette holds.
SourcePixels PixelsOf(const FrameImage& frame) {
  SourcePixels pixels{frame.width, frame.height, {}, {}, &frame};
  pixels.indices.reserve(frame.argb.size());
  uint32_t last = 0;
  size_t last_index = 0;
  for (const uint32_t pixel : frame.argb) {
    if (pixels.palette.empty() || pixel != last) {
      last = pixel;
      last_index = static_cast<size_t>(
          std::find(pixels.palette.begin(), pixels.palette.end(), pixel) - pixels.palette.begin());
      if (last_index == kMostPaletteColours) return {frame.width, frame.height, {}, {}, &frame};
      if (last_index == pixels.palette.size()) pixels.palette.push_back(pixel);
    }
    pixels.indices.push_back(static_cast<uint8_t>(last_index));
  }
  return pixels;
}

// The colours of the frame's indices in the order they first appear, each colour once (two
// indices of one colour share it), with each pixel's index into them.
SourcePixels PixelsOf(const IndexedFrame& frame) {
  SourcePixels pixels{frame.width, frame.height, {}, {}, nullptr};
  std::array<int, kPaletteSize> entry_of;  // -1: the index has not appeared yet
  entry_of.fill(-1);
  pixels.indices.reserve(frame.indices.size());
  for (const uint8_t index : frame.indices) {
    const uint8_t colour_index = index % kPaletteSize;
    if (entry_of[colour_index] < 0) {
      const uint32_t colour = frame.colours[colour_index];
      entry_of[colour_index] = static_cast<int>(
          std::find(pixels.palette.begin(), pixels.palette.end(), colour) - pixels.palette.begin());
      if (entry_of[colour_index] == static_cast<int>(pixels.palette.size())) {
        pixels.palette.push_back(colour);
      }
    }
    pixels.indices.push_back(static_cast<uint8_t>(entry_of[colour_index]));
  }
  return pixels;
}

// The picture to write: the source enlarged to width x height, each pixel taken from the
// source pixel its position falls into (as FourByThree takes it), row by row.
struct EnlargedRows {
  const SourcePixels& source;
  int width, height;
  size_t SourceRow(int y) const { return static_cast<size_t>(y) * source.height / height; }
  size_t SourceColumn(int x) const { return static_cast<size_t>(x) * source.width / width; }
};

// The fewest bits per pixel PNG allows for the palette: 1, 2, 4 or 8.
int IndexBits(size_t colours) {
  int bits = 1;
  while ((size_t{1} << bits) < colours) bits *= 2;
  return bits;
}

// libpng reports an error by calling back here, which ends the writing where it was begun.
struct PngWriter {
  png_structp png = nullptr;
  png_infop info = nullptr;
  std::string message;
  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
  static_cast<PngWriter*>(png_get_error_ptr(png))->message = message;
  png_longjmp(png, 1);
}

void OnPngWarning(png_structp /*png*/, png_const_charp /*message*/) {}

// Packs row y of the picture into bytes: palette indices of bits each, most significant first,
// or red, green and blue bytes without a palette (pictures are opaque: no alpha is stored).
void PackRow(const EnlargedRows& rows, int y, int bits, std::vector<uint8_t>& bytes) {
  const SourcePixels& source = rows.source;
  const size_t row_start = rows.SourceRow(y) * source.width;
  if (source.palette.empty()) {
    const uint32_t* row = &source.argb->argb[row_start];
    for (int x = 0; x < rows.width; ++x) {
      const uint32_t pixel = row[rows.SourceColumn(x)];
      bytes[kRgbBytes * x] = static_cast<uint8_t>(pixel >> 16);
      bytes[kRgbBytes * x + 1] = static_cast<uint8_t>(pixel >> 8);
      bytes[kRgbBytes * x + 2] = static_cast<uint8_t>(pixel);
    }
    return;
  }
  const uint8_t* row = &source.indices[row_start];
  std::fill(bytes.begin(), bytes.end(), 0);
  const int per_byte = 8 / bits;
  for (int x = 0; x < rows.width; ++x) {
    const int shift = 8 - bits * (x % per_byte + 1);
    bytes[x / per_byte] |= static_cast<uint8_t>(row[rows.SourceColumn(x)] << shift);
  }
}

// How the picture is stored: palette indices of bits each where its colours fit a palette
// (no palette: RGB bytes).
struct PngLayout {
  const std::vector<uint32_t>& palette;
  int bits;
  size_t rowBytes;
};

PngLayout LayoutOf(const EnlargedRows& rows) {
  PngLayout layout{rows.source.palette, 8, 0};
  if (layout.palette.empty()) {
    layout.rowBytes = static_cast<size_t>(rows.width) * kRgbBytes;
  } else {
    layout.bits = IndexBits(layout.palette.size());
    layout.rowBytes = (static_cast<size_t>(rows.width) * layout.bits + 7) / 8;
  }
  return layout;
}

// The palette entries and row buffers WriteImage works in. They are made before libpng's error
// return point, since its jump back passes no destructor.
struct PngBuffers {
  std::vector<png_color> entries;
  std::vector<uint8_t> bytes;  // one packed row
};

PngBuffers BuffersFor(const PngLayout& layout) {
  PngBuffers buffers{{}, std::vector<uint8_t>(layout.rowBytes)};
  for (const uint32_t colour : layout.palette) {
    buffers.entries.push_back({static_cast<png_byte>(colour >> 16),
                               static_cast<png_byte>(colour >> 8), static_cast<png_byte>(colour)});
  }
  return buffers;
}

// Writes the header and the rows; a row is packed again only where its source row changes.
// A palette picture is not filtered: its rows compress best as they are.
void WriteImage(const PngWriter& writer, std::FILE* file, const EnlargedRows& rows,
                const PngLayout& layout, PngBuffers& buffers) {
  png_init_io(writer.png, file);
  const bool indexed = !layout.palette.empty();
  png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(rows.width),
               static_cast<png_uint_32>(rows.height), layout.bits,
               indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (indexed) {
    png_set_PLTE(writer.png, writer.info, buffers.entries.data(),
                 static_cast<int>(buffers.entries.size()));
    png_set_filter(writer.png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  }
  png_write_info(writer.png, writer.info);
  size_t packed_row = SIZE_MAX;  // the source row whose pixels bytes holds
  for (int y = 0; y < rows.height; ++y) {
    if (rows.SourceRow(y) != packed_row) {
      PackRow(rows, y, layout.bits, buffers.bytes);
      packed_row = rows.SourceRow(y);
    }
    png_write_row(writer.png, buffers.bytes.data());
  }
  png_write_end(writer.png, nullptr);
}

// Encodes the picture into file; an error of libpng returns here with its message.
bool Encode(std::FILE* file, const EnlargedRows& rows, std::string& error) {
  const PngLayout layout = LayoutOf(rows);
  PngBuffers buffers = BuffersFor(layout);
  PngWriter writer;
  writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writer, OnPngError, OnPngWarning);
  if (writer.png != nullptr) writer.info = png_create_info_struct(writer.png);
  if (writer.info == nullptr) {
    error = std::strerror(ENOMEM);
    return false;
  }
  if (setjmp(png_jmpbuf(writer.png)) != 0) {
    error = writer.message;
    return false;
  }
  WriteImage(writer, file, rows, layout, buffers);
  return true;
}

// Writes the PNG into an open file.
bool WriteTo(std::FILE* file, const EnlargedRows& rows, std::string& error) {
  if (Encode(file, rows, error)) return true;
  // A failed write says why in errno (a full disk: ENOSPC), better than libpng's words.
  if (std::ferror(file) != 0) error = std::strerror(errno);
  return false;
}

// A folder, or a path that ends in one ("pictures/", "."), cannot be replaced by a picture.
bool NamesFolder(const std::string& path) {
  const std::filesystem::path target(path);
  const std::filesystem::path name = target.filename();
  std::error_code ignored;
  return name.empty() || name == "." || name == ".." ||
         std::filesystem::is_directory(target, ignored);
}

bool WriteEnlargedPng(const std::string& path, const SourcePixels& source, PixelSize size,
                      TemporaryFile::Placing placing, std::string* name_taken, std::string& error) {
  if (NamesFolder(path)) {
    error = std::strerror(EISDIR);
    return false;
  }
  TemporaryFile temporary(path, error, placing);
  return temporary.File() != nullptr &&
         WriteTo(temporary.File(), {source, size.w, size.h}, error) &&
         temporary.Commit(error, name_taken);
}

}  // namespace

bool WritePng(const std::string& path, const FrameImage& image, std::string& error) {
  return WriteEnlargedPng(path, PixelsOf(image), {image.width, image.height},
                          TemporaryFile::kReplace, nullptr, error);
}

bool WriteFourByThreePng(const std::string& path, const IndexedFrame& frame, int scale,
                         std::string& error) {
  return WriteEnlargedPng(path, PixelsOf(frame), FourByThreeSize(scale), TemporaryFile::kReplace,
                          nullptr, error);
}

bool WriteNewFourByThreePng(const std::string& path, const IndexedFrame& frame, int scale,
                            std::string& name_taken, std::string& error) {
  return WriteEnlargedPng(path, PixelsOf(frame), FourByThreeSize(scale), TemporaryFile::kNewName,
                          &name_taken, error);
}

bool ReadPng(const std::string& path, FrameImage& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&png, path.c_str()) == 0) {
    error = png.message;
    return false;
  }
  png.format = PNG_FORMAT_BGRA;  // 0xAARRGGBB words in little-endian memory order
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.argb.resize(static_cast<size_t>(image.width) * image.height);
  if (png_image_finish_read(&png, nullptr, image.argb.data(), 0, nullptr) == 0) {
    error = png.message;
    return false;
  }
  return true;
}
