/*
 * Shows a window of the program in the web page: the program paints into a frame buffer in memory,
 * and presenting converts the changed pixels into a mirror that the page's script is given. The
 * client size leads: setting it tells the page at once, while the buffer and the mirror follow at
 * the next request for the frame buffer. Every call to the page names the window by its id, from
 * creation in the constructor to removal in the destructor.
 */
#include "platform/system/web/internal/WebNativeWindow.h"

#include "platform/system/web/internal/WebCalls.h"

#include <algorithm>
#include <array>

namespace vork {

TWebNativeWindow::TWebNativeWindow(int id, TWindowParams const& params)
    : FId(id)
    , FClientSize { std::max(params.ClientWidth, 0), std::max(params.ClientHeight, 0) }
{
    vork_web_create_window(FId, params.Left, params.Top, FClientSize.Width, FClientSize.Height, params.Centered ? 1 : 0,
        params.Dialog ? 1 : 0, params.OwnerWindowId, static_cast<int>(params.Popup));
    vork_web_set_caption(FId, params.Caption.c_str());
}

TWebNativeWindow::~TWebNativeWindow() { vork_web_destroy_window(FId); }

void TWebNativeWindow::Show() { vork_web_show_window(FId, 1); }

void TWebNativeWindow::Hide() { vork_web_show_window(FId, 0); }

void TWebNativeWindow::SetCaption(std::string const& caption) { vork_web_set_caption(FId, caption.c_str()); }

TSurface& TWebNativeWindow::FrameBuffer()
{
    // Buffer and mirror change size together, as the mirror is indexed by the buffer's width. The
    // mirror starts again from zeros, so earlier pictures in it are gone after a resize.
    if (FBuffer.Width() != FClientSize.Width || FBuffer.Height() != FClientSize.Height) {
        FBuffer.Resize(FClientSize.Width, FClientSize.Height);
        FMirror.assign(static_cast<std::size_t>(FClientSize.Width) * static_cast<std::size_t>(FClientSize.Height), 0);
    }
    return FBuffer;
}

void TWebNativeWindow::SetClientSize(int width, int height)
{
    FClientSize = { std::max(width, 0), std::max(height, 0) };
    vork_web_resize_window(FId, FClientSize.Width, FClientSize.Height);
}

TPoint TWebNativeWindow::ClientOrigin() const
{
    std::array<std::int32_t, 2> origin {};
    vork_web_window_origin(FId, origin.data());
    return { origin[0], origin[1] };
}

void TWebNativeWindow::SetPosition(int left, int top) { vork_web_move_window(FId, left, top); }

void TWebNativeWindow::SetPointerGrab(bool grab) { vork_web_grab_pointer(FId, grab ? 1 : 0); }

void TWebNativeWindow::PresentRects(std::span<TRect const> changed)
{
    // Fetched through FrameBuffer() so that a size set since the last paint is applied before
    // clipping and copying.
    TSurface const& buffer = FrameBuffer();
    TRect const whole = Bounds(0, 0, buffer.Width(), buffer.Height());
    for (TRect const& rect : changed) {
        // CopyToMirror checks no bounds, so this clipping keeps it inside both arrays: in a buffer
        // 100 wide, a rectangle from 90 to 120 is cut to 90..100.
        TRect const area = rect.Intersected(whole);
        if (area.IsEmpty())
            continue;
        CopyToMirror(buffer, area, FMirror);
        // The pointer is to the mirror's first pixel, not the area's.
        vork_web_present(FId, FMirror.data(), area.Left, area.Top, area.Width(), area.Height());
    }
}

// The area must lie within `from`, and the mirror must hold width x height pixels. At width 100,
// pixel (5, 2) goes to index 205.
void CopyToMirror(TSurface const& from, TRect const& area, std::vector<std::uint32_t>& mirror)
{
    auto const width = static_cast<std::size_t>(from.Width());
    for (int y = area.Top; y < area.Bottom; ++y) {
        TPixel const* source = from.Scanline(y);
        std::uint32_t* target = mirror.data() + static_cast<std::size_t>(y) * width;
        for (int x = area.Left; x < area.Right; ++x)
            target[x] = CanvasPixel(source[x]);
    }
}

} // namespace vork
