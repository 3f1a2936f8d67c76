#include "platform/draw/internal/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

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
struct TFontFile {
    FT_StreamRec Stream {};
    std::string Path;
    TGlyphCache::TOpenFile* Open;
};

TFontFile& FileOf(FT_Stream stream) { return *static_cast<TFontFile*>(stream->descriptor.pointer); }

// The descriptor of `file`, opened when the one descriptor the faces share is another file's or closed.
int DescriptorOf(TFontFile& file)
{
    TGlyphCache::TOpenFile& open = *file.Open;
    if (open.Owner != &file) {
        if (open.Descriptor >= 0)
            close(open.Descriptor);
        open.Descriptor = ::open(file.Path.c_str(), O_RDONLY | O_CLOEXEC);
        open.Owner = open.Descriptor >= 0 ? &file : nullptr;
    }
    return open.Descriptor;
}

unsigned long ReadFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    // A count of 0 is a seek, answered with 0 when the offset lies in the file.
    if (count == 0)
        return offset > stream->size ? 1 : 0;
    TFontFile& file = FileOf(stream);
    int const descriptor = DescriptorOf(file);
    if (descriptor < 0)
        return 0;
    return file.Open->Blocks.Read(&file, descriptor, offset, buffer, count);
}

// FreeType closes a stream it was given when the face goes, or when opening the face fails.
void CloseFontFile(FT_Stream stream)
{
    TFontFile* file = &FileOf(stream);
    file->Open->Blocks.Forget(file);
    if (file->Open->Owner == file) {
        close(file->Open->Descriptor);
        file->Open->Descriptor = -1;
        file->Open->Owner = nullptr;
    }
    delete file;
}

FT_Error OpenFaceByReading(
    FT_Library library, std::string const& path, int index, TGlyphCache::TOpenFile& open, FT_Face* face)
{
    struct stat status { };
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return FT_Err_Cannot_Open_Resource;
    auto* file = new TFontFile { {}, path, &open };
    file->Stream.size = static_cast<unsigned long>(status.st_size);
    file->Stream.descriptor.pointer = file;
    file->Stream.read = &ReadFontFile;
    file->Stream.close = &CloseFontFile;
    FT_Open_Args arguments {};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &file->Stream;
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
    if (!FLibrary || OpenFaceByReading(FLibrary, file, index, FOpenFile, &face) != 0)
        face = nullptr;
    FFaces.emplace(std::move(key), face);
    return face;
}

void TGlyphCache::ReleaseFiles()
{
    if (FOpenFile.Descriptor >= 0)
        close(FOpenFile.Descriptor);
    FOpenFile.Descriptor = -1;
    FOpenFile.Owner = nullptr;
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
