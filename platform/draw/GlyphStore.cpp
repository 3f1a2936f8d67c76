/*
 * Keeps rendered glyphs in one file between runs, so that a later run can take them from there
 * instead of rendering them again. Write serializes the faces into memory through TWriter, appends
 * a checksum, and puts the result in place by renaming a finished temporary file. Read goes the
 * other way through TReader: it checks the checksum, then the header and byte order, then each
 * face, and returns no faces at all if any of this fails. A face whose font file has changed since
 * is dropped alone. The paired Write and Read helpers must name the same fields, in the same order
 * and widths.
 */
#include "platform/draw/internal/GlyphStore.h"

#include "platform/draw/internal/FileStamp.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string_view>

// The file is a header of text lines, then the faces in the machine's own byte order (the file never
// leaves the machine that wrote it; the order is checked after the header): per face its key, its
// font file's stamp, its line metrics, then each glyph's place and size and its pixels, one bit each;
// last a checksum of everything before it, so that a file changed by anything but this writer (a
// glyph's pixels among it) is not believed.

namespace vork {

namespace {

// Change the number whenever the layout written below changes: a file whose header differs is
// dropped whole, not misread.
constexpr std::string_view FormatLine = "vork kept glyphs 1\n";
constexpr std::uint32_t ByteOrderMark = 0x01020304;
// No glyph of a sane face at a sane size comes near these; a file saying otherwise is not believed.
constexpr std::int32_t MaxGlyphSide = 4096;
// Checked on both sides, so that Write never produces a face count that Read would refuse.
constexpr std::uint32_t MaxFaces = 1024;

// An unset variable and an empty one give the same result.
std::string Environment(char const* name)
{
    char const* value = std::getenv(name);
    return value ? value : "";
}

// The FreeType library this process loaded, as a stamp of its file: an update of the library may
// render differently.
std::string FreeTypeStamp()
{
#if defined(__EMSCRIPTEN__)
    return "linked in";
#else
    // dladdr names the file that holds FT_Init_FreeType. When it cannot, the empty result makes
    // HeaderText empty too, and Read and Write then do nothing.
    Dl_info library {};
    if (dladdr(reinterpret_cast<void*>(&FT_Init_FreeType), &library) == 0 || !library.dli_fname)
        return "";
    return FileStampOf(library.dli_fname);
#endif
}

// Everything besides the font files that the stored pixels depend on. Read compares this text
// whole, so a new FreeType file or another FREETYPE_PROPERTIES value discards the entire file.
std::string HeaderText()
{
    std::string const library = FreeTypeStamp();
    if (library.empty())
        return "";
    return std::string(FormatLine) + "freetype " + library + "\nproperties " + Environment("FREETYPE_PROPERTIES")
        + "\n";
}

// "/a/b/glyphs" gives "/a/b", "/glyphs" gives "/", and a bare "glyphs" gives ".".
std::string FolderOf(std::string const& path)
{
    std::size_t const slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

using TChecksum = std::uint64_t;

// Detects accidental change only; it is no proof of who wrote the file. The multiplication wraps
// modulo 2^64, as FNV-1a expects.
TChecksum ChecksumOf(std::string_view bytes)
{
    TChecksum hash = 14695981039346656037ULL; // FNV-1a
    for (unsigned char c : bytes)
        hash = (hash ^ c) * 1099511628211ULL;
    return hash;
}

bool MakeFolders(std::string const& folder)
{
    // For "/a/b/c" this makes "/a" and "/a/b"; the search starts at 1 to pass over the root's
    // slash. Failures here are ignored, since the last mkdir shows whether the path could be made.
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// The bytes of a file, or none when it cannot be read or is larger than `limit`.
std::optional<std::string> ReadWhole(std::string const& path, std::size_t limit)
{
    int const descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status { };
    std::optional<std::string> bytes;
    if (::fstat(descriptor, &status) == 0 && status.st_size >= 0 && static_cast<std::size_t>(status.st_size) <= limit) {
        bytes.emplace(static_cast<std::size_t>(status.st_size), '\0');
        std::size_t done = 0;
        // read may return fewer bytes than asked for, hence the loop. A file that ends early or
        // fails midway gives nothing rather than a part.
        while (done < bytes->size()) {
            ssize_t const got = ::read(descriptor, bytes->data() + done, bytes->size() - done);
            if (got <= 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        if (done != bytes->size())
            bytes.reset();
    }
    ::close(descriptor);
    return bytes;
}

class TWriter {
public:
    void Bytes(void const* data, std::size_t size) { FText.append(static_cast<char const*>(data), size); }
    // Copies the value's raw bytes, so T must be a plain type of fixed width, and the reader must
    // ask for the same T.
    template<typename T>
    void Value(T value)
    {
        Bytes(&value, sizeof value);
    }
    // A 32-bit length goes first, so the text may hold any byte, newlines included.
    void Text(std::string const& text)
    {
        Value(static_cast<std::uint32_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    [[nodiscard]] std::string const& Written() const { return FText; }

private:
    std::string FText;
};

// Reads what TWriter wrote; every read past the end, or of a value out of its range, makes it fail
// (and every read after that gives nothing).
class TReader {
public:
    explicit TReader(std::string_view bytes)
        : FRest(bytes)
    {
    }

    bool Bytes(void* data, std::size_t size)
    {
        if (FFailed || FRest.size() < size)
            return Fail();
        std::memcpy(data, FRest.data(), size);
        FRest.remove_prefix(size);
        return true;
    }
    // Gives a zero value once reading has failed, so callers may read several fields and check
    // Failed afterwards.
    template<typename T>
    T Value()
    {
        T value {};
        Bytes(&value, sizeof value);
        return value;
    }
    // An out-of-range value is still returned; check Failed before using it as a size or an index.
    std::int32_t Number(std::int32_t low, std::int32_t high)
    {
        auto const value = Value<std::int32_t>();
        if (value < low || value > high)
            Fail();
        return value;
    }
    bool Flag()
    {
        auto const value = Value<std::uint8_t>();
        if (value > 1)
            Fail();
        return value == 1;
    }
    std::string Text()
    {
        auto const size = Value<std::uint32_t>();
        if (FFailed || FRest.size() < size) {
            Fail();
            return {};
        }
        std::string text(FRest.substr(0, size));
        FRest.remove_prefix(size);
        return text;
    }
    [[nodiscard]] bool Failed() const { return FFailed; }
    [[nodiscard]] bool AtEnd() const { return FRest.empty(); }

private:
    bool Fail()
    {
        // Dropping the rest makes later reads fail as well, which ends the loops in
        // TGlyphStore::Read.
        FFailed = true;
        FRest = {};
        return false;
    }

    std::string_view FRest;
    bool FFailed { false };
};

void WriteKey(TWriter& out, TStoredFaceKey const& key)
{
    out.Text(key.File);
    out.Value<std::int32_t>(key.FaceIndex);
    out.Value<std::int32_t>(key.Height);
    out.Value<std::uint8_t>(key.SynthesizeBold ? 1 : 0);
    out.Value<std::uint8_t>(key.SynthesizeItalic ? 1 : 0);
    out.Value(key.Fit.Size);
    out.Value(key.Fit.Width);
    out.Value(key.Fit.Ascent);
    out.Value(key.Fit.Descent);
}

// Must mirror WriteKey field by field. Height may be negative, unlike the face index.
TStoredFaceKey ReadKey(TReader& in)
{
    TStoredFaceKey key;
    key.File = in.Text();
    key.FaceIndex = in.Number(0, 1 << 20);
    key.Height = in.Number(-(1 << 20), 1 << 20);
    key.SynthesizeBold = in.Flag();
    key.SynthesizeItalic = in.Flag();
    key.Fit.Size = in.Value<double>();
    key.Fit.Width = in.Value<double>();
    key.Fit.Ascent = in.Value<double>();
    key.Fit.Descent = in.Value<double>();
    return key;
}

void WriteMetrics(TWriter& out, TLineMetrics const& metrics)
{
    for (int value : { metrics.Ascent, metrics.Descent, metrics.UnderlineTop, metrics.UnderlineThickness,
             metrics.StrikeOutTop, metrics.StrikeOutThickness })
        out.Value<std::int32_t>(value);
}

TLineMetrics ReadMetrics(TReader& in)
{
    TLineMetrics metrics;
    // The bound is 4096 * 16 = 65536 pixels either way.
    for (int* value : { &metrics.Ascent, &metrics.Descent, &metrics.UnderlineTop, &metrics.UnderlineThickness,
             &metrics.StrikeOutTop, &metrics.StrikeOutThickness })
        *value = in.Number(-MaxGlyphSide * 16, MaxGlyphSide * 16);
    return metrics;
}

void WriteGlyph(TWriter& out, char32_t codepoint, TGlyph const& glyph)
{
    out.Value<std::uint32_t>(codepoint);
    for (int value : { glyph.Left, glyph.Top, glyph.Width, glyph.Rows, glyph.Advance })
        out.Value<std::int32_t>(value);
    // Pixel i goes to bit i % 8 of byte i / 8, lowest bit first: a 10 by 3 glyph has 30 pixels in
    // 4 bytes, and pixel 10 is bit 2 of byte 1. The reader derives the count from Width * Rows, so
    // Bits must hold exactly that many or everything after it shifts.
    std::string packed((glyph.Bits.size() + 7) / 8, '\0');
    for (std::size_t i = 0; i < glyph.Bits.size(); ++i)
        if (glyph.Bits[i])
            packed[i / 8] = static_cast<char>(packed[i / 8] | (1 << (i % 8)));
    out.Bytes(packed.data(), packed.size());
}

std::pair<char32_t, TGlyph> ReadGlyph(TReader& in)
{
    auto const codepoint = in.Value<std::uint32_t>();
    TGlyph glyph;
    glyph.Left = in.Number(-MaxGlyphSide, MaxGlyphSide);
    glyph.Top = in.Number(-MaxGlyphSide, MaxGlyphSide);
    glyph.Width = in.Number(0, MaxGlyphSide);
    glyph.Rows = in.Number(0, MaxGlyphSide);
    glyph.Advance = in.Number(-MaxGlyphSide, MaxGlyphSide);
    // A failed read may have left a negative side here, which the cast would turn into a huge
    // size. The side limits cap a glyph at 4096 * 4096 pixels, or 2 MB packed.
    std::size_t const pixels = in.Failed() ? 0 : static_cast<std::size_t>(glyph.Width) * glyph.Rows;
    std::string packed((pixels + 7) / 8, '\0');
    if (pixels > 0 && in.Bytes(packed.data(), packed.size())) {
        glyph.Bits.resize(pixels);
        for (std::size_t i = 0; i < pixels; ++i)
            glyph.Bits[i] = static_cast<std::uint8_t>((static_cast<unsigned char>(packed[i / 8]) >> (i % 8)) & 1);
    }
    return { codepoint, std::move(glyph) };
}

} // namespace

// Without a result there is no place to keep glyphs; TKeptGlyphs then neither reads nor writes.
std::optional<std::string> TGlyphStore::DefaultFile()
{
#if defined(__EMSCRIPTEN__)
    return std::nullopt;
#else
    std::string const cacheHome = Environment("XDG_CACHE_HOME");
    if (!cacheHome.empty())
        return cacheHome + "/vork/glyphs";
    std::string const home = Environment("HOME");
    if (!home.empty())
        return home + "/.cache/vork/glyphs";
    return std::nullopt;
#endif
}

TStoredFaces TGlyphStore::Read() const
{
    std::optional<std::string> const bytes = ReadWhole(FFile, MaxFileBytes);
    std::string const header = HeaderText();
    // The size test also keeps the subtraction below from wrapping around.
    if (!bytes || header.empty() || bytes->size() < sizeof(TChecksum))
        return {};
    std::string_view const body = std::string_view(*bytes).substr(0, bytes->size() - sizeof(TChecksum));
    TChecksum checksum {};
    // Copied out because the checksum may lie at an unaligned address.
    std::memcpy(&checksum, bytes->data() + body.size(), sizeof checksum);
    if (checksum != ChecksumOf(body))
        return {};
    TReader in(body);
    if (in.Text() != header || in.Value<std::uint32_t>() != ByteOrderMark)
        return {};
    auto const count = in.Value<std::uint32_t>();
    if (count > MaxFaces)
        return {};
    TStoredFaces faces;
    std::map<std::string, bool> fileHolds; // each font file stamped once
    for (std::uint32_t i = 0; i < count && !in.Failed(); ++i) {
        TStoredFaceKey key = ReadKey(in);
        std::string const stamp = in.Text();
        TStoredFace face;
        face.Metrics = ReadMetrics(in);
        auto const glyphs = in.Value<std::uint32_t>();
        // The glyph count needs no bound of its own: each glyph takes at least 24 bytes, so a
        // false count runs out of data and fails.
        for (std::uint32_t g = 0; g < glyphs && !in.Failed(); ++g)
            face.Glyphs.push_back(ReadGlyph(in));
        if (in.Failed())
            return {};
        // Faces of one font file at several sizes share the first one's comparison. A face of a
        // changed font has still been read to its end, because the next one starts there.
        auto [holds, first] = fileHolds.try_emplace(key.File, false);
        if (first)
            holds->second = FileStampOf(key.File) == stamp;
        if (holds->second)
            faces.emplace(std::move(key), std::move(face));
    }
    // Bytes left over mean the layout was misunderstood, so nothing is believed.
    if (in.Failed() || !in.AtEnd())
        return {};
    return faces;
}

void TGlyphStore::Write(TStoredFaces const& faces) const
{
    std::string const header = HeaderText();
    if (header.empty() || faces.size() > MaxFaces || !MakeFolders(FolderOf(FFile)))
        return;
    TWriter out;
    out.Text(header);
    out.Value(ByteOrderMark);
    out.Value(static_cast<std::uint32_t>(faces.size()));
    for (auto const& [key, face] : faces) {
        WriteKey(out, key);
        out.Text(FileStampOf(key.File));
        WriteMetrics(out, face.Metrics);
        out.Value(static_cast<std::uint32_t>(face.Glyphs.size()));
        for (auto const& [codepoint, glyph] : face.Glyphs)
            WriteGlyph(out, codepoint, glyph);
        // Nothing has been opened yet, so giving up here leaves the previous file as it was.
        if (out.Written().size() > MaxFileBytes)
            return;
    }
    // The argument is computed before Value appends to the text, so the checksum does not cover
    // itself.
    out.Value(ChecksumOf(out.Written()));
    // The process id keeps two running processes from writing into the same partial file. It lies
    // beside the target because rename cannot cross file systems.
    std::string const partial = FFile + "." + std::to_string(::getpid()) + ".new";
    int const descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return;
    std::string const& text = out.Written();
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t const written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    // The rename comes last, so a reader finds either the old file or the complete new one. The
    // descriptor is closed in every case, and any failure removes the partial file.
    if (::close(descriptor) != 0 || done != text.size() || std::rename(partial.c_str(), FFile.c_str()) != 0)
        ::unlink(partial.c_str());
}

} // namespace vork
