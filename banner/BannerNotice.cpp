/*
 * Shows one notice text in a modal box by two routes: a command-line argument at program start,
 * and a double-click with Shift and Ctrl held. Both routes take the text from BannerNoticeText and
 * differ in caption and icon; the double-click also beeps first.
 */
#include "banner/BannerNotice.h"
#include "banner/Banner.h"

#include "platform/core/CommandLine.h"
#include "platform/forms/Application.h"
#include "platform/forms/KeyState.h"
#include "platform/forms/MessageBox.h"

#include <string>

namespace vork {

namespace {

constexpr char NoticeText[] = "TBanner scrolls a text, a list of lines or a picture through its rectangle, "
                              "in any of four directions, with a gap between passes or as an endless band.\r"
                              "\r"
                              "Version 1.0.5.\r"
                              "\r"
                              "Written by the VoRk group.\r"
                              "\r"
                              "This component is free: use it in any program you like.";

// The down bit of a key's state is its high bit.
bool KeyDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

} // namespace

std::string_view BannerNoticeText() { return NoticeText; }

void BannerUnitStartup()
{
    if (ParamCount() < 1)
        return;
    // The comparison is exact and case-sensitive, so "qz" or "QZ1" shows nothing.
    if (ParamStr(1) == "QZ")
        Application->MessageBox(std::string(BannerNoticeText()), BannerStartupCaption, MB_OK);
}

void TBanner::DblClick()
{
    // The base runs before the key checks, so an ordinary double-click still gets its normal
    // handling.
    TGraphicControl::DblClick();
    if (!KeyDown(VK_SHIFT))
        return;
    if (!KeyDown(VK_CONTROL))
        return;
    MessageBeep(MB_ICONINFORMATION);
    Application->MessageBox(std::string(BannerNoticeText()), BannerDoubleClickCaption, MB_OK | MB_ICONINFORMATION);
}

} // namespace vork
