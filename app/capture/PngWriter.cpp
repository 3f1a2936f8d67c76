#include "app/capture/PngWriter.h"

#include "app/capture/WriteError.h"
#include "platform/core/Exception.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <string>
#include <vector>

namespace vork {

namespace {

// libpng's error callback must not return; it jumps back to Encode's setjmp. No C++ exception may
// cross libpng's C frames, so the message is kept here and thrown after the jump.
struct TPngError {
    std::string Message;
    // The errno of a write the stream refused; 0 for any other fault.
    int WriteError { 0 };
};

void RecordPngError(png_structp png, png_const_charp message)
{
    static_cast<TPngError*>(png_get_error_ptr(png))->Message = message;
    png_longjmp(png, 1);
}

void IgnorePngWarning(png_structp, png_const_charp) { }

// libpng's own writer says only "Write Error": this one keeps the reason.
void WriteToStream(png_structp png, png_bytep data, png_size_t length)
{
    if (std::fwrite(data, 1, length, static_cast<std::FILE*>(png_get_io_ptr(png))) != length) {
        static_cast<TPngError*>(png_get_error_ptr(png))->WriteError = errno != 0 ? errno : EIO;
        png_error(png, "write error");
    }
}

void FlushStream(png_structp png) { std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png))); }

struct TPngWriteState {
    png_structp Png { nullptr };
    png_infop Info { nullptr };
    ~TPngWriteState() { png_destroy_write_struct(&Png, &Info); }
};

// Holds no object with a destructor, so the jump back from an error skips nothing.
bool Encode(png_structp png, png_infop info, std::FILE* stream, TSurface const& picture, png_byte* row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_write_fn(png, stream, WriteToStream, FlushStream);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()), static_cast<png_uint_32>(picture.Height()), 8,
        PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.Height(); ++y) {
        TPixel const* source = picture.Scanline(y);
        png_byte* out = row;
        for (int x = 0; x < picture.Width(); ++x) {
            *out++ = static_cast<png_byte>(source[x] >> 16);
            *out++ = static_cast<png_byte>(source[x] >> 8);
            *out++ = static_cast<png_byte>(source[x]);
        }
        png_write_row(png, row);
    }
    png_write_end(png, info);
    return true;
}

} // namespace

void WritePng(std::FILE* stream, TSurface const& picture)
{
    if (picture.IsEmpty())
        throw Exception("PNG encoder: the picture is empty");
    TPngError error;
    TPngWriteState state;
    state.Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, RecordPngError, IgnorePngWarning);
    if (!state.Png)
        throw Exception("PNG encoder: out of memory");
    state.Info = png_create_info_struct(state.Png);
    if (!state.Info)
        throw Exception("PNG encoder: out of memory");
    std::vector<png_byte> row(static_cast<std::size_t>(picture.Width()) * 3);
    errno = 0;
    if (!Encode(state.Png, state.Info, stream, picture, row.data())) {
        if (error.WriteError != 0)
            throw TWriteError(error.WriteError);
        throw Exception("PNG encoder: " + error.Message);
    }
    // The last bytes may still be in the stream's buffer: a full disk shows when they go.
    if (std::fflush(stream) != 0)
        throw TWriteError(errno);
}

} // namespace vork
