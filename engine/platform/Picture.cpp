// Picture decoding and encoding with libpng and libjpeg-turbo.
//
// Both libraries report errors through callbacks that must not return; ours jump back to the
// setjmp in the function that owns the library object. Everything that must survive such a
// jump (pixel buffers, row tables, the library structs) lives in a context object owned by
// the caller, never in automatic variables made after setjmp, so no C++ destructor is ever
// skipped. Warnings are turned into errors: a picture that only decodes with complaints is
// treated as no picture.
#include "engine/platform/Picture.hpp"

#include <png.h>
// jpeglib.h needs size_t and FILE declared first.
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <memory>
#include <new>

#include "engine/platform/Files.hpp"

namespace engine {
namespace {

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// More scans than any real progressive JPEG has; a file with thousands of tiny scans would
// otherwise make the decoder walk the whole picture once per scan.
constexpr int kMaxJpegScans = 500;

// Both limits are inclusive: 4096 x 4096 is 16,777,216 pixels, exactly kMaxPicturePixels, and
// passes, while 4097 x 1 fails on its side. The sides are tested before the product, so the 64-bit
// multiplication cannot overflow whatever a header claims.
bool sizeAllowed(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= std::uint64_t(kMaxPictureSide) &&
         height <= std::uint64_t(kMaxPictureSide) && width * height <= std::uint64_t(kMaxPicturePixels);
}

// ---- PNG reading ---------------------------------------------------------------------------

struct PngReadContext {
  std::span<const std::uint8_t> input;
  std::size_t offset = 0;
  std::jmp_buf jump;
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
  std::vector<png_bytep> rows;
};

[[noreturn]] void pngFail(png_structp png, png_const_charp) {
  auto* ctx = static_cast<PngReadContext*>(png_get_error_ptr(png));
  std::longjmp(ctx->jump, 1);
}

void pngWarn(png_structp png, png_const_charp message) { png_error(png, message); }

void pngRead(png_structp png, png_bytep out, size_t count) {
  auto* ctx = static_cast<PngReadContext*>(png_get_io_ptr(png));
  // Compares with what is left instead of adding to the offset, so a huge count cannot wrap
  // around. With 100 bytes of input and the offset at 96, 4 are left and a request for 8 fails.
  if (count > ctx->input.size() - ctx->offset) png_error(png, "truncated");
  std::memcpy(out, ctx->input.data() + ctx->offset, count);
  ctx->offset += count;
}

// Chunks that only describe the picture (colour profiles, gamma, text, time...). We draw the
// pixels as stored, so they are skipped unread; a damaged profile then cannot turn an
// otherwise sound picture into no picture.
constexpr png_byte kIgnoredPngChunks[] =
    "bKGD\0cHRM\0eXIf\0gAMA\0hIST\0iCCP\0iTXt\0oFFs\0pCAL\0pHYs\0sBIT\0sCAL\0sPLT\0sRGB\0sTER\0tEXt\0tIME\0zTXt";
// Has to match the number of names above, since libpng walks that many five-byte entries: four
// letters and a zero, the last zero being the string literal's own terminator.
constexpr int kIgnoredPngChunkCount = 18;

bool readPng(PngReadContext* ctx) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, ctx, pngFail, pngWarn);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  // Returns 0 when first called; a later png_error comes back here with 1. Both structs already
  // exist at this point, so one destroy call covers every failure below.
  if (setjmp(ctx->jump)) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  png_set_read_fn(png, ctx, pngRead);
  png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
  png_set_chunk_malloc_max(png, kMaxPictureBytes);
  // A count of 0 sets the default for chunks libpng does not know; the next call names known ones,
  // which libpng would otherwise parse. tRNS is not on that list, because transparency changes the
  // pixels.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kIgnoredPngChunks, kIgnoredPngChunkCount);

  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colorType = 0;
  png_get_IHDR(png, info, &width, &height, &bitDepth, &colorType, nullptr, nullptr, nullptr);
  if (!sizeAllowed(width, height)) png_error(png, "picture too large");

  // From here to png_read_update_info each file layout is steered to 8-bit RGBA. A 2-bit gray
  // pixel of value 2 without tRNS, for example, expands to 170, becomes (170, 170, 170) and gets
  // the filler 255 as alpha.
  if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand_gray_1_2_4_to_8(png);
  const bool hasTransparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (hasTransparency) png_set_tRNS_to_alpha(png);
  if (bitDepth == 16) png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(colorType & PNG_COLOR_MASK_ALPHA) && !hasTransparency) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // Each row pointer below has room for width pixels, so any other row length is refused before
  // libpng writes through them.
  if (png_get_rowbytes(png, info) != std::size_t(width) * 4) png_error(png, "unexpected row layout");

  // The catch block only records the failure: a longjmp out of it would skip the end of the
  // handler and leave the exception object behind. png_error is called once the handler has ended.
  bool allocated = true;
  try {
    ctx->pixels.resize(std::size_t(width) * height);
    ctx->rows.resize(height);
  } catch (const std::bad_alloc&) {
    allocated = false;
  }
  if (!allocated) png_error(png, "out of memory");
  // The file's top row becomes the texture's highest row.
  for (png_uint_32 i = 0; i < height; ++i)
    ctx->rows[i] = reinterpret_cast<png_bytep>(ctx->pixels.data() + std::size_t(height - 1 - i) * width);
  png_read_image(png, ctx->rows.data());
  // Reads on to the end chunk, so a file cut off after its pixel data fails too and its finished
  // pixels are discarded.
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  ctx->width = int(width);
  ctx->height = int(height);
  return true;
}

// ---- JPEG reading --------------------------------------------------------------------------

struct JpegErrors {
  // Has to stay the first member: libjpeg hands back a pointer to pub, and jpegFail casts it to
  // the whole JpegErrors.
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

[[noreturn]] void jpegFail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1); }

void jpegMessage(j_common_ptr cinfo, int level) {
  // Level -1 is a warning about damaged data; higher levels are trace output.
  if (level < 0) jpegFail(cinfo);
}

void jpegSilent(j_common_ptr) {}

void jpegProgress(j_common_ptr cinfo) {
  if (!cinfo->is_decompressor) return;
  // Scan 500 is still decoded; the jump comes once the count reaches 501.
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxJpegScans) jpegFail(cinfo);
}

// cinfo points to errors and progress in the same object, so a context must not be moved or copied
// once readJpeg has started.
struct JpegReadContext {
  std::span<const std::uint8_t> input;
  jpeg_decompress_struct cinfo;
  JpegErrors errors;
  jpeg_progress_mgr progress;
  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

void initErrors(JpegErrors& errors) {
  jpeg_std_error(&errors.pub);
  errors.pub.error_exit = jpegFail;
  errors.pub.emit_message = jpegMessage;
  errors.pub.output_message = jpegSilent;
}

bool readJpeg(JpegReadContext* ctx) {
  // Zeroed before setjmp so that jpeg_destroy_decompress finds no memory manager and does nothing
  // if jpeg_create_decompress itself fails early.
  std::memset(&ctx->cinfo, 0, sizeof ctx->cinfo);
  std::memset(&ctx->progress, 0, sizeof ctx->progress);
  initErrors(ctx->errors);
  ctx->cinfo.err = &ctx->errors.pub;
  if (setjmp(ctx->errors.jump)) {
    jpeg_destroy_decompress(&ctx->cinfo);
    return false;
  }
  jpeg_create_decompress(&ctx->cinfo);
  // Set after jpeg_create_decompress, which clears the struct apart from err and client_data.
  ctx->progress.progress_monitor = jpegProgress;
  ctx->cinfo.progress = &ctx->progress;
  // libjpeg keeps a pointer to the input, not a copy. When the bytes run out, this source raises a
  // warning and supplies an end marker; jpegMessage turns the warning into a failure, so a
  // truncated file gives no picture.
  jpeg_mem_src(&ctx->cinfo, ctx->input.data(), static_cast<unsigned long>(ctx->input.size()));
  if (jpeg_read_header(&ctx->cinfo, TRUE) != JPEG_HEADER_OK) jpegFail(reinterpret_cast<j_common_ptr>(&ctx->cinfo));
  if (!sizeAllowed(ctx->cinfo.image_width, ctx->cinfo.image_height))
    jpegFail(reinterpret_cast<j_common_ptr>(&ctx->cinfo));
  // Chosen after jpeg_read_header, which sets its own default, and before jpeg_start_decompress,
  // which fixes the conversion. Alpha is filled with 255; a colour space without a conversion to
  // RGBA, such as CMYK, ends in jpegFail.
  ctx->cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&ctx->cinfo);
  const JDIMENSION width = ctx->cinfo.output_width;
  const JDIMENSION height = ctx->cinfo.output_height;
  if (!sizeAllowed(width, height) || ctx->cinfo.output_components != 4)
    jpegFail(reinterpret_cast<j_common_ptr>(&ctx->cinfo));

  bool allocated = true;
  try {
    ctx->pixels.resize(std::size_t(width) * height);
  } catch (const std::bad_alloc&) {
    allocated = false;
  }
  if (!allocated) jpegFail(reinterpret_cast<j_common_ptr>(&ctx->cinfo));
  while (ctx->cinfo.output_scanline < height) {
    JSAMPROW row =
        reinterpret_cast<JSAMPROW>(ctx->pixels.data() + std::size_t(height - 1 - ctx->cinfo.output_scanline) * width);
    if (jpeg_read_scanlines(&ctx->cinfo, &row, 1) != 1) jpegFail(reinterpret_cast<j_common_ptr>(&ctx->cinfo));
  }
  jpeg_finish_decompress(&ctx->cinfo);
  jpeg_destroy_decompress(&ctx->cinfo);
  ctx->width = int(width);
  ctx->height = int(height);
  return true;
}

// ---- PNG writing ---------------------------------------------------------------------------

struct PngWriteContext {
  std::jmp_buf jump;
  int width = 0;
  int height = 0;
  const std::uint8_t* rgba = nullptr;
  bool topRowFirst = true;
  std::vector<std::uint8_t> out;
  std::vector<png_bytep> rows;
};

[[noreturn]] void pngWriteFail(png_structp png, png_const_charp) {
  std::longjmp(static_cast<PngWriteContext*>(png_get_error_ptr(png))->jump, 1);
}

// Unlike when reading, a warning does not stop the encoding.
void pngWriteWarn(png_structp, png_const_charp) {}

void pngWrite(png_structp png, png_bytep data, size_t count) {
  auto* ctx = static_cast<PngWriteContext*>(png_get_io_ptr(png));
  bool stored = true;
  // Letting bad_alloc escape would send a C++ exception through libpng's C frames, so it is caught
  // here and reported by png_error after the handler.
  try {
    ctx->out.insert(ctx->out.end(), data, data + count);
  } catch (const std::bad_alloc&) {
    stored = false;
  }
  if (!stored) png_error(png, "out of memory");
}

void pngFlush(png_structp) {}

bool writePng(PngWriteContext* ctx) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, ctx, pngWriteFail, pngWriteWarn);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  if (setjmp(ctx->jump)) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, ctx, pngWrite, pngFlush);
  png_set_IHDR(png, info, png_uint_32(ctx->width), png_uint_32(ctx->height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  bool allocated = true;
  try {
    ctx->rows.resize(std::size_t(ctx->height));
  } catch (const std::bad_alloc&) {
    allocated = false;
  }
  if (!allocated) png_error(png, "out of memory");
  const std::size_t stride = std::size_t(ctx->width) * 4;
  for (int i = 0; i < ctx->height; ++i) {
    // Output runs top row first, so a bottom-first buffer of 3 rows is read as rows 2, 1, 0.
    const int source = ctx->topRowFirst ? i : ctx->height - 1 - i;
    ctx->rows[std::size_t(i)] = const_cast<png_bytep>(ctx->rgba + std::size_t(source) * stride);
  }
  png_write_image(png, ctx->rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

// ---- JPEG writing --------------------------------------------------------------------------

struct JpegWriteContext {
  jpeg_compress_struct cinfo;
  JpegErrors errors;
  int width = 0;
  int height = 0;
  const std::uint8_t* rgba = nullptr;
  bool topRowFirst = false;
  int quality = 90;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
};

bool writeJpeg(JpegWriteContext* ctx) {
  std::memset(&ctx->cinfo, 0, sizeof ctx->cinfo);
  initErrors(ctx->errors);
  ctx->cinfo.err = &ctx->errors.pub;
  if (setjmp(ctx->errors.jump)) {
    jpeg_destroy_compress(&ctx->cinfo);
    return false;
  }
  jpeg_create_compress(&ctx->cinfo);
  jpeg_mem_dest(&ctx->cinfo, &ctx->buffer, &ctx->size);
  ctx->cinfo.image_width = JDIMENSION(ctx->width);
  ctx->cinfo.image_height = JDIMENSION(ctx->height);
  ctx->cinfo.input_components = 4;
  ctx->cinfo.in_color_space = JCS_EXT_RGBA;
  // Needs in_color_space to be set already, and resets the quality, so jpeg_set_quality has to
  // follow it.
  jpeg_set_defaults(&ctx->cinfo);
  jpeg_set_quality(&ctx->cinfo, ctx->quality, TRUE);
  jpeg_start_compress(&ctx->cinfo, TRUE);
  const std::size_t stride = std::size_t(ctx->width) * 4;
  while (ctx->cinfo.next_scanline < ctx->cinfo.image_height) {
    const std::size_t scan = ctx->cinfo.next_scanline;
    const std::size_t row = ctx->topRowFirst ? scan : std::size_t(ctx->height) - 1 - scan;
    JSAMPROW line = const_cast<JSAMPROW>(ctx->rgba + row * stride);
    jpeg_write_scanlines(&ctx->cinfo, &line, 1);
  }
  // Flushes the remaining data and stores the final buffer address and length in the context, so a
  // finished picture is read from there after this call.
  jpeg_finish_compress(&ctx->cinfo);
  jpeg_destroy_compress(&ctx->cinfo);
  return true;
}

}  // namespace

PictureFormat pictureFormat(std::span<const std::uint8_t> bytes) {
  if (bytes.size() >= sizeof kPngSignature && std::memcmp(bytes.data(), kPngSignature, sizeof kPngSignature) == 0)
    return PictureFormat::Png;
  if (bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff) return PictureFormat::Jpeg;
  return PictureFormat::Unknown;
}

// Input over 8 MiB is refused before its format is looked at. Both library jumps end inside
// readPng or readJpeg, so the context here is destroyed normally on either outcome, and the pixels
// are moved out, not copied.
std::optional<PixelImage> decodePicture(std::span<const std::uint8_t> bytes) {
  if (bytes.size() > kMaxPictureBytes) return std::nullopt;
  switch (pictureFormat(bytes)) {
    case PictureFormat::Png: {
      auto ctx = std::make_unique<PngReadContext>();
      ctx->input = bytes;
      if (!readPng(ctx.get())) return std::nullopt;
      return PixelImage{ctx->width, ctx->height, std::move(ctx->pixels)};
    }
    case PictureFormat::Jpeg: {
      auto ctx = std::make_unique<JpegReadContext>();
      ctx->input = bytes;
      if (!readJpeg(ctx.get())) return std::nullopt;
      return PixelImage{ctx->width, ctx->height, std::move(ctx->pixels)};
    }
    case PictureFormat::Unknown: break;
  }
  return std::nullopt;
}

namespace {
bool encodable(int width, int height, std::span<const std::uint8_t> rgba) {
  if (width <= 0 || height <= 0 || width > kMaxEncodeSide || height > kMaxEncodeSide) return false;
  // The length must match exactly: 2 x 3 pixels need 24 bytes. The side limit keeps the product at
  // 1,073,741,824 bytes or less.
  return rgba.size() == std::size_t(width) * std::size_t(height) * 4;
}
}  // namespace

std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint8_t> rgba, bool topRowFirst) {
  if (!encodable(width, height, rgba)) return {};
  auto ctx = std::make_unique<PngWriteContext>();
  ctx->width = width;
  ctx->height = height;
  ctx->rgba = rgba.data();
  ctx->topRowFirst = topRowFirst;
  if (!writePng(ctx.get())) return {};
  return std::move(ctx->out);
}

std::vector<std::uint8_t> encodeJpeg(int width, int height, std::span<const std::uint8_t> rgba, bool topRowFirst,
                                     int quality) {
  if (!encodable(width, height, rgba) || quality < 1 || quality > 100) return {};
  auto ctx = std::make_unique<JpegWriteContext>();
  ctx->width = width;
  ctx->height = height;
  ctx->rgba = rgba.data();
  ctx->topRowFirst = topRowFirst;
  ctx->quality = quality;
  const bool written = writeJpeg(ctx.get());
  std::vector<std::uint8_t> out;
  if (written && ctx->buffer) out.assign(ctx->buffer, ctx->buffer + ctx->size);
  std::free(ctx->buffer);
  return out;
}

bool savePng(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba,
             bool topRowFirst) {
  const auto bytes = encodePng(width, height, rgba, topRowFirst);
  // Encoding failed, so the file system has not been touched and an existing file stays as it was.
  if (bytes.empty()) return false;
  return Files::writeBytes(file, bytes, FileAccess::Shared);  // a picture for the user to pass on
}

}  // namespace engine
