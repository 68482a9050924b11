#include "engine/image/JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include <fmt/format.h>
// jpeglib.h needs FILE and size_t declared first, and jerror.h comes after it.
#include <jpeglib.h>

#include <jerror.h>

#include "engine/image/ImageError.h"

namespace engine::image {

namespace {

// Progressive files can repeat scans without end; a real camera picture has a few dozen at most.
constexpr int kMaxScans = 500;

// libjpeg reports a fatal error by calling error_exit, which must not return. We jump back to the
// setjmp in the stage that called into libjpeg. Every stage function below holds only trivially
// destructible locals, so the jump skips no destructor.
struct ErrorState {
    jpeg_error_mgr manager{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    bool tooManyScans = false;
};

ErrorState& stateOf(j_common_ptr cinfo) {
    return *reinterpret_cast<ErrorState*>(cinfo->err);
}

void onError(j_common_ptr cinfo) {
    ErrorState& state = stateOf(cinfo);
    cinfo->err->format_message(cinfo, state.message);
    std::longjmp(state.jump, 1);
}

// Warnings are tolerated (many cameras write harmless oddities) except those that mean pixels are
// missing: the library would fill them with grey and call it a success. Scan data that runs out
// always means that. Running out of file does too in a progressive file, which may have lost whole
// scans; a single-scan file that only lacks its end marker still holds the whole picture.
void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0) return;
    const int code = cinfo->err->msg_code;
    const bool progressive = reinterpret_cast<j_decompress_ptr>(cinfo)->progressive_mode;
    if (code == JWRN_HIT_MARKER || (code == JWRN_JPEG_EOF && progressive)) onError(cinfo);
}

void onProgress(j_common_ptr cinfo) {
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > kMaxScans) {
        stateOf(cinfo).tooManyScans = true;
        std::snprintf(stateOf(cinfo).message, sizeof stateOf(cinfo).message, "more than %d scans", kMaxScans);
        std::longjmp(stateOf(cinfo).jump, 1);
    }
}

struct Decompressor {
    jpeg_decompress_struct cinfo{};
    ErrorState errors{};

    Decompressor() {
        cinfo.err = jpeg_std_error(&errors.manager);
        errors.manager.error_exit = onError;
        errors.manager.emit_message = onMessage;
        errors.progress.progress_monitor = onProgress;
        // Creation fails only when the library cannot allocate its first bytes.
        if (setjmp(errors.jump)) throw std::bad_alloc();
        jpeg_create_decompress(&cinfo);
        cinfo.progress = &errors.progress;
    }
    ~Decompressor() { jpeg_destroy_decompress(&cinfo); }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
};

bool readHeader(Decompressor& d, std::span<const std::uint8_t> bytes) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_mem_src(&d.cinfo, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.cinfo, TRUE);
    return true;
}

bool start(Decompressor& d) {
    if (setjmp(d.errors.jump)) return false;
    jpeg_start_decompress(&d.cinfo);
    return true;
}

bool readRows(Decompressor& d, std::uint8_t* rows, std::size_t stride) {
    if (setjmp(d.errors.jump)) return false;
    while (d.cinfo.output_scanline < d.cinfo.output_height) {
        JSAMPROW row = rows + d.cinfo.output_scanline * stride;
        jpeg_read_scanlines(&d.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&d.cinfo);
    return true;
}

[[noreturn]] void fail(const Decompressor& d) {
    auto reason = d.errors.tooManyScans ? ImageError::Reason::Unsupported : ImageError::Reason::Corrupt;
    throw ImageError(reason, fmt::format("JPEG decode failed: {}", d.errors.message));
}

// CMYK and YCCK files cannot go straight to RGBA in libjpeg; they come out as four channels that
// we fold into RGB ourselves. Everything else the library converts for us.
bool chooseOutput(jpeg_decompress_struct& cinfo) {
    switch (cinfo.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
        cinfo.out_color_space = JCS_EXT_RGBA;
        return false;
    case JCS_CMYK:
    case JCS_YCCK:
        cinfo.out_color_space = JCS_CMYK;
        return true;
    default:
        throw ImageError(ImageError::Reason::Unsupported,
                         fmt::format("JPEG colour space {} with {} components is not supported",
                                     static_cast<int>(cinfo.jpeg_color_space), cinfo.num_components));
    }
}

// Photo editors write CMYK JPEGs with inverted channels (marked by an Adobe segment), so the
// stored values already read as "amount of white".
void cmykToRgba(std::vector<std::uint8_t>& pixels, bool inverted) {
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
        unsigned c = pixels[i], m = pixels[i + 1], y = pixels[i + 2], k = pixels[i + 3];
        if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
        pixels[i] = static_cast<std::uint8_t>((c * k + 127) / 255);
        pixels[i + 1] = static_cast<std::uint8_t>((m * k + 127) / 255);
        pixels[i + 2] = static_cast<std::uint8_t>((y * k + 127) / 255);
        pixels[i + 3] = 255;
    }
}

} // namespace

bool IsJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

Image DecodeJpeg(std::span<const std::uint8_t> bytes, const ImageLimits& limits) {
    limits.checkInputBytes(bytes.size());
    if (!IsJpeg(bytes)) throw ImageError(ImageError::Reason::UnknownFormat, "not a JPEG image");

    Decompressor d;
    if (!readHeader(d, bytes)) fail(d);
    limits.checkDimensions(d.cinfo.image_width, d.cinfo.image_height);
    const bool cmyk = chooseOutput(d.cinfo);
    if (!start(d)) fail(d);

    Image image;
    image.width = static_cast<int>(d.cinfo.output_width);
    image.height = static_cast<int>(d.cinfo.output_height);
    if (d.cinfo.output_components != Image::kChannels)
        throw ImageError(ImageError::Reason::Unsupported, "JPEG output is not four channels");
    image.pixels.resize(image.stride() * static_cast<std::size_t>(image.height));
    if (!readRows(d, image.pixels.data(), image.stride())) fail(d);
    if (cmyk) cmykToRgba(image.pixels, d.cinfo.saw_Adobe_marker);
    return image;
}

} // namespace engine::image
