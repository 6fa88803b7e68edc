#include "engine/render/PictureDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <algorithm>
#include <array>

namespace engine {

namespace {

/// No side longer than a GL texture may be, and no more pixels than a quarter of a gigabyte holds: a file from
/// outside that claims more is refused before anything is allocated for it.
constexpr std::uint32_t kLargestSide = 16384;
constexpr std::uint64_t kMostPixels = std::uint64_t{1} << 26;

bool holdable(std::uint32_t width, std::uint32_t height, std::string& error)
{
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide ||
        std::uint64_t{width} * height > kMostPixels) {
        error = "a picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
        return false;
    }
    return true;
}

bool isPng(std::span<const std::uint8_t> encoded)
{
    constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return encoded.size() >= kSignature.size() && std::equal(kSignature.begin(), kSignature.end(), encoded.begin());
}

bool isJpeg(std::span<const std::uint8_t> encoded)
{
    return encoded.size() >= 3 && encoded[0] == 0xff && encoded[1] == 0xd8 && encoded[2] == 0xff;
}

std::optional<DecodedPicture> decodePng(std::span<const std::uint8_t> encoded, std::string& error)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, encoded.data(), encoded.size())) {
        error = image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    if (!holdable(image.width, image.height, error)) {
        png_image_free(&image);
        return std::nullopt;
    }
    // A palette with transparent entries counts as alpha here too.
    DecodedPicture picture{
        {}, static_cast<int>(image.width), static_cast<int>(image.height), (image.format & PNG_FORMAT_FLAG_ALPHA) == 0};
    image.format = PNG_FORMAT_RGBA;
    picture.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return std::nullopt;
    }
    return picture;
}

/// libjpeg gives up by a jump back into the decode, which then lets go of what it holds.
struct JpegFailure
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    std::array<char, JMSG_LENGTH_MAX> message;
};

/// One JPEG decode's state, kept by the caller of `readJpeg` so that nothing the jump crosses needs destroying.
struct JpegDecode
{
    jpeg_decompress_struct info{};
    JpegFailure failure{};
};

[[noreturn]] void jpegFailed(j_common_ptr info)
{
    auto* failure = reinterpret_cast<JpegFailure*>(info->err);
    info->err->format_message(info, failure->message.data());
    std::longjmp(failure->jump, 1);
}

bool readJpeg(JpegDecode& decode, std::span<const std::uint8_t> encoded, DecodedPicture& picture, std::string& error)
{
    jpeg_decompress_struct& info = decode.info;
    info.err = jpeg_std_error(&decode.failure.manager);
    decode.failure.manager.error_exit = jpegFailed;
    // Warnings, such as data that ends early, leave a picture all the same; they are not worth a line each.
    decode.failure.manager.output_message = [](j_common_ptr) {};
    if (setjmp(decode.failure.jump)) {
        error = decode.failure.message.data();
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, encoded.data(), static_cast<unsigned long>(encoded.size()));
    jpeg_read_header(&info, TRUE);
    if (!holdable(info.image_width, info.image_height, error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    picture.width = static_cast<int>(info.output_width);
    picture.height = static_cast<int>(info.output_height);
    picture.opaque = true;
    const std::size_t stride = std::size_t{info.output_width} * 4;
    picture.rgba.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = picture.rgba.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

std::optional<DecodedPicture> decodeJpeg(std::span<const std::uint8_t> encoded, std::string& error)
{
    JpegDecode decode;
    DecodedPicture picture;
    if (!readJpeg(decode, encoded, picture, error))
        return std::nullopt;
    return picture;
}

} // namespace

std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> encoded, std::string& error)
{
    if (isPng(encoded))
        return decodePng(encoded, error);
    if (isJpeg(encoded))
        return decodeJpeg(encoded, error);
    error = "neither a PNG nor a JPEG picture";
    return std::nullopt;
}

} // namespace engine
