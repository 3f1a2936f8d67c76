#include "app/capture/Recorder.h"

#include "banner/BannerNotice.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Random.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"

#include <limits>
#include <string>

namespace vork {

TRecorder::TRecorder(TRecordingScript script)
    : FScript(std::move(script))
{
}

TRecorder::~TRecorder() = default;

void TRecorder::Record(std::vector<std::uint64_t> const& timesMs, TSink const& sink)
{
    FTimes = &timesMs;
    FSink = &sink;
    FNextTime = 0;
    if (FScript.NoticeMs)
        ShowNotice();
    TForm* form = FScript.MakeForm(FHeadless.Application());
    // The controls seeded the generator from the clock while they were made.
    SetRandSeed(FScript.Seed);
    form->Show();
    SampleUntil(std::numeric_limits<std::uint64_t>::max(), *form);
}

void TRecorder::ShowNotice()
{
    // The banner unit's own start-up step, as `vork-intro QZ` runs it: the box opens before any window.
    std::string const program = ParamStr(0);
    char const* const arguments[] = { program.c_str(), "QZ" };
    SetCommandLine(2, arguments);
    FHeadless.OnMessageBox([this](TMessageBoxInfo const&) {
        // Only the first box is the notice; any later one (an error box) is answered at once.
        FHeadless.OnMessageBox(nullptr);
        if (TForm* box = FHeadless.ModalForm())
            SampleUntil(*FScript.NoticeMs, *box);
        AdvanceTo(*FScript.NoticeMs);
        // Returning with the box open answers it with Enter, its OK button.
    });
    BannerUnitStartup();
    SetCommandLine(1, arguments);
}

void TRecorder::SampleUntil(std::uint64_t limit, TForm& shown)
{
    for (; FNextTime < FTimes->size() && (*FTimes)[FNextTime] < limit; ++FNextTime) {
        std::uint64_t const time = (*FTimes)[FNextTime];
        AdvanceTo(time);
        THeadlessWindow const* window = FHeadless.System().FindWindow(shown.WindowId());
        (*FSink)(time, window ? window->Frame() : TSurface {});
    }
}

void TRecorder::AdvanceTo(std::uint64_t timeMs)
{
    // Without a run of the loop the virtual clock stands still, so nothing ticks between two samples
    // but what they ask; a time already passed only lets the loop deliver what is due now.
    std::uint64_t const now = FHeadless.Now();
    FHeadless.AdvanceTime(timeMs > now ? timeMs - now : 0);
}

} // namespace vork
