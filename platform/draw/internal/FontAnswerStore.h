#pragma once

#include "platform/draw/FontResolver.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace vork {

// One font request: family, bold, italic.
using TFontRequest = std::tuple<std::string, bool, bool>;

// What the kept answers were derived from, as lines of text: fontconfig's version, the environment it
// reads, and the time and size of every file and folder its answers depend on (or that the path is
// missing, for places where a configuration or fonts may yet appear).
struct TFontStamps {
    std::string Text;

    [[nodiscard]] bool Empty() const { return Text.empty(); }
    bool operator==(TFontStamps const&) const = default;
};

// fontconfig's answers to font requests, kept in a file between runs, so that a program started again
// on an unchanged system finds its fonts without loading fontconfig's configuration (parsing some
// forty files, then matching each request against every installed face: about 12 ms of a start of
// 60 ms). The answers are believed only while every stamp in the file still holds: installing or
// removing a font changes a font folder's time, changing a configuration a file's or its folder's.
class TFontAnswerStore {
public:
    // $XDG_CACHE_HOME/vork/font-answers, else ~/.cache/vork/font-answers; none without either.
    [[nodiscard]] static std::optional<std::string> DefaultFile();

    explicit TFontAnswerStore(std::string file)
        : FFile(std::move(file))
    {
    }

    // The stamps of what the answers of `config` derive from, as they are now; empty when one of its
    // paths cannot be written on a line (its answers are then not kept).
    [[nodiscard]] static TFontStamps StampsOf(FcConfig* config);

    struct TKept {
        TFontStamps Stamps;
        std::map<TFontRequest, TResolvedFont> Answers;
    };
    // The kept answers when the file is there, well formed, and its stamps still hold; else none.
    [[nodiscard]] std::optional<TKept> Read() const;

    // A program asks for a handful of fonts; more answers than this (a layout naming thousands of
    // families, as a hostile one may) would make every later start read them all, and are not written.
    static constexpr std::size_t MaxAnswers = 256;

    // Replaces the file with these answers (written beside it, then renamed over it, so that a reader
    // sees one whole file or the other). Requests whose names cannot be written on a line are left
    // out; more than MaxAnswers leave the file as it was. A file that cannot be written is no error:
    // the next start loads fontconfig again.
    void Write(TFontStamps const& stamps, std::map<TFontRequest, TResolvedFont> const& answers) const;

private:
    std::string FFile;
};

} // namespace vork
