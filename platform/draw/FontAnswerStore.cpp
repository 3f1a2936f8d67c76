#include "platform/draw/internal/FontAnswerStore.h"

#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>
#include <unistd.h>
#include <vector>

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
    std::ostringstream text;
    text << std::hex << hash;
    return text.str();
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
    std::ostringstream line;
    line << "answer\t" << family << '\t' << bold << '\t' << italic << '\t' << answer.Family << '\t' << answer.File
         << '\t' << answer.FaceIndex << '\t' << answer.SynthesizeBold << '\t' << answer.SynthesizeItalic << '\n';
    return line.str();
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

std::optional<std::filesystem::path> TFontAnswerStore::DefaultFile()
{
    std::string const cacheHome = Environment("XDG_CACHE_HOME");
    if (!cacheHome.empty())
        return std::filesystem::path(cacheHome) / "vork" / "font-answers";
    std::string const home = Environment("HOME");
    if (!home.empty())
        return std::filesystem::path(home) / ".cache" / "vork" / "font-answers";
    return std::nullopt;
}

TFontStamps TFontAnswerStore::StampsOf(FcConfig* config)
{
    std::set<std::string> paths;
    std::set<std::string> configFiles;
    AddAll(FcConfigGetConfigFiles(config), configFiles);
    for (std::string const& file : configFiles) {
        paths.insert(file);
        paths.insert(std::filesystem::path(file).parent_path().string()); // a rule added beside it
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
    std::ifstream in(FFile);
    if (!in)
        return std::nullopt;
    TKept kept;
    std::string header;
    std::string line;
    for (int i = 0; i < 3 && std::getline(in, line); ++i)
        header += line + "\n";
    if (header != HeaderText())
        return std::nullopt;
    kept.Stamps.Text = header;
    while (std::getline(in, line)) {
        if (line.starts_with("stamp ") || line.starts_with("missing ")) {
            // The path is the rest after the fields: after the first word for a missing one, the third
            // for one that is there.
            std::size_t at = line.find(' ');
            if (line.starts_with("stamp "))
                for (int field = 0; field < 2 && at != std::string::npos; ++field)
                    at = line.find(' ', at + 1);
            if (at == std::string::npos || StampOfPath(line.substr(at + 1)) != line)
                return std::nullopt;
            kept.Stamps.Text += line + "\n";
        } else if (auto answer = ParseAnswer(line)) {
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
    if (stamps.Empty())
        return;
    std::string text = stamps.Text;
    for (auto const& [request, answer] : answers)
        if (FitsOnALine(std::get<0>(request)) && FitsOnALine(answer.Family) && FitsOnALine(answer.File))
            text += AnswerLine(request, answer);
    std::error_code error;
    std::filesystem::create_directories(FFile.parent_path(), error);
    if (error)
        return;
    std::filesystem::path const partial = FFile.string() + "." + std::to_string(::getpid()) + ".new";
    {
        std::ofstream out(partial, std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::filesystem::remove(partial, error);
            return;
        }
    }
    std::filesystem::rename(partial, FFile, error);
    if (error)
        std::filesystem::remove(partial, error);
}

} // namespace vork
