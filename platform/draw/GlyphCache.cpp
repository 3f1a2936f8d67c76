#include "platform/draw/internal/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vork {

namespace {

constexpr std::size_t MaxSizedFaces = 32;

// Font files are read, not mapped. FreeType maps a whole file, and every page of it that a lookup
// touches stays in the process's memory, 64 KB at a time as the kernel maps the pages around a
// fault: half a megabyte for the intro's two faces. Read through a stream, FreeType copies the
// tables it keeps and reads a glyph's outline only while loading it.
unsigned long ReadFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    // A count of 0 is a seek, answered with 0 when the offset lies in the file.
    if (count == 0)
        return offset > stream->size ? 1 : 0;
    int const descriptor = static_cast<int>(stream->descriptor.value);
    unsigned long done = 0;
    while (done < count) {
        ssize_t const got = pread(descriptor, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<unsigned long>(got);
    }
    return done;
}

// FreeType closes a stream it was given when the face goes, or when opening the face fails.
void CloseFontFile(FT_Stream stream)
{
    close(static_cast<int>(stream->descriptor.value));
    delete stream;
}

FT_Error OpenFaceByReading(FT_Library library, std::string const& file, int index, FT_Face* face)
{
    int const descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return FT_Err_Cannot_Open_Resource;
    struct stat status { };
    if (fstat(descriptor, &status) != 0 || status.st_size <= 0) {
        close(descriptor);
        return FT_Err_Cannot_Open_Stream;
    }
    auto* stream = new FT_StreamRec {};
    stream->size = static_cast<unsigned long>(status.st_size);
    stream->descriptor.value = descriptor;
    stream->read = &ReadFontFile;
    stream->close = &CloseFontFile;
    FT_Open_Args arguments {};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = stream;
    return FT_Open_Face(library, &arguments, index, face);
}

} // namespace

TGlyphCache::TGlyphCache() { FT_Init_FreeType(&FLibrary); }

TGlyphCache::~TGlyphCache()
{
    // Sizes belong to their faces, and faces to the library: release in that order.
    FSizedFaces.clear();
    for (auto& [key, face] : FFaces) {
        if (face)
            FT_Done_Face(face);
    }
    if (FLibrary)
        FT_Done_FreeType(FLibrary);
}

FT_Face TGlyphCache::OpenFace(std::string const& file, int index)
{
    auto key = std::make_pair(file, index);
    auto found = FFaces.find(key);
    if (found != FFaces.end())
        return found->second;
    FT_Face face = nullptr;
    // A file that fails to open is remembered as such, so it is not tried on every text.
    if (!FLibrary || OpenFaceByReading(FLibrary, file, index, &face) != 0)
        face = nullptr;
    FFaces.emplace(std::move(key), face);
    return face;
}

TSizedFace* TGlyphCache::Face(TResolvedFont const& font, int height)
{
    if (font.File.empty())
        return nullptr;
    auto key = std::make_tuple(font.File, font.FaceIndex, height, font.SynthesizeBold, font.SynthesizeItalic, font.Fit);
    auto found = FSizedFaces.find(key);
    if (found != FSizedFaces.end())
        return found->second.get();
    // A layout of many sizes would otherwise keep every size it ever drew; past the bound the cache
    // starts afresh (the engine holds a face only until the next request).
    if (FSizedFaces.size() >= MaxSizedFaces)
        FSizedFaces.clear();
    FT_Face face = OpenFace(font.File, font.FaceIndex);
    std::unique_ptr<TSizedFace> sized;
    if (face)
        sized = std::make_unique<TSizedFace>(face, height, font.SynthesizeBold, font.SynthesizeItalic, font.Fit);
    return FSizedFaces.emplace(std::move(key), std::move(sized)).first->second.get();
}

} // namespace vork
