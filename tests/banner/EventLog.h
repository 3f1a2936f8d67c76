#pragma once

#include "banner/Banner.h"

#include <string>
#include <vector>

namespace vork {

// Records a banner's OnEnable, OnDisable and OnScroll in the order they fire, plus anything a test
// adds ("Repaint" from a recording banner).
struct TEventLog {
    std::vector<std::string> Events;

    void Attach(TBanner& banner)
    {
        banner.OnEnable = TNotifyEvent([this](TObject*) { Events.push_back("OnEnable"); });
        banner.OnDisable = TNotifyEvent([this](TObject*) { Events.push_back("OnDisable"); });
        banner.OnScroll = TNotifyEvent([this](TObject*) { Events.push_back("OnScroll"); });
    }
};

// A banner whose immediate repaint is only written down, so that a tick's order of effects shows.
class TRepaintRecordingBanner : public TBanner {
public:
    TRepaintRecordingBanner(TEventLog& log)
        : TBanner(nullptr)
        , FLog(log)
    {
    }
    void Repaint() override { FLog.Events.push_back("Repaint"); }

private:
    TEventLog& FLog;
};

} // namespace vork
