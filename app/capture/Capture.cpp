#include "app/capture/Capture.h"

#include "app/Form1.h"
#include "app/IntroClasses.h"
#include "app/capture/AtomicFile.h"
#include "app/capture/FrameSurvey.h"
#include "app/capture/GifWriter.h"
#include "app/capture/NearestScale.h"
#include "app/capture/PngWriter.h"
#include "app/capture/ScreenComposer.h"
#include "app/capture/WriteError.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Exception.h"
#include "platform/core/StandardOptions.h"
#include "platform/forms/Application.h"
#include "platform/forms/LayoutForm.h"

#include <iostream>
#include <memory>
#include <string>

namespace vork {

namespace {

// Bad arguments: reported like any failure, with the status that says "usage".
class TUsageError : public Exception {
public:
    using Exception::Exception;
};

// Any stored layout of the registered classes (the intro's own window among them) is recorded from
// its file. A recording takes no input, so every event the layout names is bound to a handler that
// does nothing. The file is read for each playing; a file that cannot be read or does not parse
// fails the first one, before anything is written.
std::function<TForm*(TApplication&)> FormFromLayoutFile(std::string const& path)
{
    return [path](TApplication& application) -> TForm* {
        TLayoutHandlers handlers;
        handlers.SetFallback([](std::string const&) { return TLayoutHandlers::Handler([](TObject*) {}); });
        return CreateFormFromFile(application, path, handlers);
    };
}

std::vector<std::uint64_t> SampleTimes(std::uint64_t spanMs)
{
    std::vector<std::uint64_t> times;
    for (std::uint64_t time = 0; time < spanMs; time += GifSampleMs)
        times.push_back(time);
    return times;
}

} // namespace

TRecordingScript ScriptFor(TCaptureOptions const& options)
{
    TRecordingScript script;
    if (options.LayoutPath.empty())
        script.MakeForm = [](TApplication& application) -> TForm* { return application.CreateForm<TForm1>(); };
    else
        script.MakeForm = FormFromLayoutFile(options.LayoutPath);
    script.NoticeMs = options.NoticeMs;
    script.Seed = options.Seed;
    return script;
}

void WriteStill(TRecordingScript const& script, std::uint64_t atMs, int scale, std::FILE* stream)
{
    TSurface still;
    TRecorder(script).Record({ atMs }, [&](std::uint64_t, TSurface const& picture) { still = picture; });
    WritePng(stream, ScaledNearest(still, scale));
}

void WriteAnimation(TRecordingScript const& script, std::uint64_t spanMs, int scale, std::FILE* stream)
{
    std::vector<std::uint64_t> const times = SampleTimes(spanMs);
    TFrameSurvey survey;
    TRecorder(script).Record(times, [&](std::uint64_t, TSurface const& picture) { survey.Add(picture); });

    // One table for the whole animation while its colours fit; otherwise one per frame.
    TGifPalette palette(survey.Colors());
    std::optional<TGifPalette> global;
    if (palette.Exact())
        global = std::move(palette);
    TGifWriter gif(stream, survey.Screen(), scale, std::move(global));
    TScreenComposer screen(survey.Screen());
    TRecorder(script).Record(
        times, [&](std::uint64_t time, TSurface const& picture) { gif.AddPicture(time, screen.Compose(picture)); });
    gif.Finish(spanMs);
}

int RunCapture(int argc, char const* const* argv)
{
    try {
        SetCommandLine(argc, argv);
        std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
        TCaptureOptions options;
        try {
            options = ParseCaptureOptions(arguments);
        } catch (Exception const& error) {
            throw TUsageError(error.what());
        }
        if (options.Help) {
            std::cout << CaptureUsage();
            return 0;
        }
        if (options.Version) {
            std::cout << "vork-capture " << VorkVersion() << "\n";
            return 0;
        }
        RegisterControlClasses(); // a layout file is read into a plain form

        TRecordingScript const script = ScriptFor(options);
        TAtomicFile file(options.Output);
        try {
            if (options.AtMs)
                WriteStill(script, *options.AtMs, options.Scale, file.Stream());
            else
                WriteAnimation(script, options.SpanMs, options.Scale, file.Stream());
        } catch (TWriteError const& error) {
            throw Exception(options.Output + ": " + error.what());
        }
        file.Commit();
    } catch (TUsageError const& error) {
        std::cerr << "vork-capture: " << error.what() << "\n";
        return 2;
    } catch (std::exception const& error) {
        std::cerr << "vork-capture: " << error.what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace vork
