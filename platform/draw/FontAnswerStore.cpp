#include "platform/draw/internal/FontAnswerStore.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

// The file is read and written through C's streams and the system's calls, not the C++ streams or
// std::filesystem: a start that finds its answers then touches none of their code or locale set-up
// (they would count in the program's resident memory).

namespace vork {

namespace {

constexpr std::string_view FormatLine = "vork font answers 1";

std::string Environment(char const* name)
{
    char const* value = std::getenv(name);
    return value ? value : "";
}

// What fontconfig reads from the environment: where its configuration, the user's fonts and its caches
// are, and the language its default substitutions add to every request.
std::string EnvironmentFingerprint()
{
    constexpr std::array names { "FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "HOME", "XDG_CONFIG_HOME",
        "XDG_DATA_HOME", "XDG_CACHE_HOME", "FC_LANG", "LC_ALL", "LC_CTYPE", "LANG" };
    std::uint64_t hash = 14695981039346656037ULL; // FNV-1a: stable from build to build
    for (char const* name : names) {
        std::string const entry = std::string(name) + "=" + Environment(name) + '\n';
        for (unsigned char c : entry)
            hash = (hash ^ c) * 1099511628211ULL;
    }
    std::array<char, 17> text {};
    std::snprintf(text.data(), text.size(), "%016" PRIx64, hash);
    return text.data();
}

std::string FolderOf(std::string const& path)
{
    std::size_t const slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

bool FitsOnALine(std::string_view text) { return text.find_first_of("\t\n\r") == std::string_view::npos; }

// "stamp <modified, ns> <size> <path>" for a path that is there, "missing <path>" for one that is not.
std::string StampOfPath(std::string const& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return "missing " + path;
    long long const modified = static_cast<long long>(status.st_mtim.tv_sec) * 1'000'000'000LL + status.st_mtim.tv_nsec;
    return "stamp " + std::to_string(modified) + " " + std::to_string(static_cast<long long>(status.st_size)) + " "
        + path;
}

void AddAll(FcStrList* list, std::set<std::string>& paths)
{
    if (!list)
        return;
    while (FcChar8* path = FcStrListNext(list))
        paths.insert(reinterpret_cast<char const*>(path));
    FcStrListDone(list);
}

// The places of a user's own configuration, which are not among the files read while they are not
// there: one appearing there changes the answers.
void AddUserConfigurationPlaces(std::set<std::string>& paths)
{
    std::string const home = Environment("HOME");
    std::string configHome = Environment("XDG_CONFIG_HOME");
    if (configHome.empty() && !home.empty())
        configHome = home + "/.config";
    if (!configHome.empty()) {
        paths.insert(configHome + "/fontconfig");
        paths.insert(configHome + "/fontconfig/fonts.conf");
        paths.insert(configHome + "/fontconfig/conf.d");
    }
    if (!home.empty()) {
        paths.insert(home + "/.fonts.conf");
        paths.insert(home + "/.fonts.conf.d");
    }
}

std::string HeaderText()
{
    return std::string(FormatLine) + "\nfontconfig " + std::to_string(FcGetVersion()) + "\nenvironment "
        + EnvironmentFingerprint() + "\n";
}

// One answer as a line: "answer" and its fields, tab-separated.
std::string AnswerLine(TFontRequest const& request, TResolvedFont const& answer)
{
    auto const& [family, bold, italic] = request;
    auto flag = [](bool on) { return on ? "1" : "0"; };
    return "answer\t" + family + '\t' + flag(bold) + '\t' + flag(italic) + '\t' + answer.Family + '\t' + answer.File
        + '\t' + std::to_string(answer.FaceIndex) + '\t' + flag(answer.SynthesizeBold) + '\t'
        + flag(answer.SynthesizeItalic) + '\n';
}

struct TFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

// The next line of `file` without its end, or none at its end.
std::optional<std::string> ReadLine(std::FILE* file)
{
    std::string line;
    int c = 0;
    while ((c = std::fgetc(file)) != EOF && c != '\n')
        line += static_cast<char>(c);
    if (c == EOF && line.empty())
        return std::nullopt;
    return line;
}

// Makes the folder and the folders above it that are missing; whether it is there after.
bool MakeFolders(std::string const& folder)
{
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0700);
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

std::vector<std::string> SplitAtTabs(std::string const& line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        std::size_t const tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

std::optional<bool> Flag(std::string const& field)
{
    if (field == "0" || field == "1")
        return field == "1";
    return std::nullopt;
}

std::optional<std::pair<TFontRequest, TResolvedFont>> ParseAnswer(std::string const& line)
{
    std::vector<std::string> const fields = SplitAtTabs(line);
    if (fields.size() != 9 || fields[0] != "answer")
        return std::nullopt;
    auto const bold = Flag(fields[2]);
    auto const italic = Flag(fields[3]);
    auto const synthesizeBold = Flag(fields[7]);
    auto const synthesizeItalic = Flag(fields[8]);
    if (!bold || !italic || !synthesizeBold || !synthesizeItalic || fields[6].empty()
        || fields[6].find_first_not_of("0123456789") != std::string::npos || fields[6].size() > 6)
        return std::nullopt;
    TResolvedFont answer;
    answer.Family = fields[4];
    answer.File = fields[5];
    answer.FaceIndex = std::stoi(fields[6]);
    answer.SynthesizeBold = *synthesizeBold;
    answer.SynthesizeItalic = *synthesizeItalic;
    answer.Fit = TFontResolver::FitOfFound(fields[1], answer.Family);
    return std::pair { TFontRequest { fields[1], *bold, *italic }, answer };
}

} // namespace

std::optional<std::string> TFontAnswerStore::DefaultFile()
{
    std::string const cacheHome = Environment("XDG_CACHE_HOME");
    if (!cacheHome.empty())
        return cacheHome + "/vork/font-answers";
    std::string const home = Environment("HOME");
    if (!home.empty())
        return home + "/.cache/vork/font-answers";
    return std::nullopt;
}

TFontStamps TFontAnswerStore::StampsOf(FcConfig* config)
{
    std::set<std::string> paths;
    std::set<std::string> configFiles;
    AddAll(FcConfigGetConfigFiles(config), configFiles);
    for (std::string const& file : configFiles) {
        paths.insert(file);
        paths.insert(FolderOf(file)); // a rule added beside it
    }
    AddUserConfigurationPlaces(paths);
    AddAll(FcConfigGetConfigDirs(config), paths); // the font folders named, there or not
    AddAll(FcConfigGetFontDirs(config), paths);   // and every folder found under them
    AddAll(FcConfigGetCacheDirs(config), paths);
    TFontStamps stamps { HeaderText() };
    for (std::string const& path : paths) {
        if (path.empty() || !FitsOnALine(path))
            return {};
        stamps.Text += StampOfPath(path) + "\n";
    }
    return stamps;
}

std::optional<TFontAnswerStore::TKept> TFontAnswerStore::Read() const
{
    TFile const in(std::fopen(FFile.c_str(), "r"));
    if (!in)
        return std::nullopt;
    TKept kept;
    std::string header;
    for (int i = 0; i < 3; ++i)
        if (std::optional<std::string> line = ReadLine(in.get()))
            header += *line + "\n";
    if (header != HeaderText())
        return std::nullopt;
    kept.Stamps.Text = header;
    while (std::optional<std::string> const line = ReadLine(in.get())) {
        if (line->starts_with("stamp ") || line->starts_with("missing ")) {
            // The path is the rest after the fields: after the first word for a missing one, the third
            // for one that is there.
            std::size_t at = line->find(' ');
            if (line->starts_with("stamp "))
                for (int field = 0; field < 2 && at != std::string::npos; ++field)
                    at = line->find(' ', at + 1);
            if (at == std::string::npos || StampOfPath(line->substr(at + 1)) != *line)
                return std::nullopt;
            kept.Stamps.Text += *line + "\n";
        } else if (auto answer = ParseAnswer(*line)) {
            kept.Answers.insert(std::move(*answer));
        } else {
            return std::nullopt;
        }
    }
    if (kept.Stamps.Text == header)
        return std::nullopt; // no stamp at all: nothing says the answers still hold
    return kept;
}

void TFontAnswerStore::Write(TFontStamps const& stamps, std::map<TFontRequest, TResolvedFont> const& answers) const
{
    if (stamps.Empty() || answers.size() > MaxAnswers || !MakeFolders(FolderOf(FFile)))
        return;
    std::string text = stamps.Text;
    for (auto const& [request, answer] : answers)
        if (FitsOnALine(std::get<0>(request)) && FitsOnALine(answer.Family) && FitsOnALine(answer.File))
            text += AnswerLine(request, answer);
    std::string const partial = FFile + "." + std::to_string(::getpid()) + ".new";
    TFile out(std::fopen(partial.c_str(), "w"));
    if (!out)
        return;
    bool const written = std::fwrite(text.data(), 1, text.size(), out.get()) == text.size();
    if (std::fclose(out.release()) != 0 || !written || std::rename(partial.c_str(), FFile.c_str()) != 0)
        ::unlink(partial.c_str());
}

} // namespace vork
