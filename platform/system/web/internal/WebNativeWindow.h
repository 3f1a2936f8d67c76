#pragma once

#include "platform/system/WindowSystem.h"

#include <cstdint>
#include <vector>

namespace vork {

// A top-level window as a <canvas> of the page. The frame buffer is plain wasm memory; presenting
// copies each changed rectangle into an RGBA mirror of the client area (the canvas's byte order,
// opaque) and puts that rectangle of the mirror on the canvas. Hints and popup menus are canvases
// too, placed at their screen position (the page's view is the screen), above every window, never
// taking the keys; a hint lets the pointer through to what lies under it.
class TWebNativeWindow : public TNativeWindow {
public:
    TWebNativeWindow(int id, TWindowParams const& params);
    ~TWebNativeWindow() override;
    TWebNativeWindow(TWebNativeWindow const&) = delete;
    TWebNativeWindow& operator=(TWebNativeWindow const&) = delete;

    [[nodiscard]] int Id() const override { return FId; }
    void Show() override;
    void Hide() override;
    void SetCaption(std::string const& caption) override;
    [[nodiscard]] TSize ClientSize() const override { return FClientSize; }
    [[nodiscard]] TSurface& FrameBuffer() override;
    void PresentRects(std::span<TRect const> changed) override;
    void SetClientSize(int width, int height) override;
    [[nodiscard]] TPoint ClientOrigin() const override;
    void SetPosition(int left, int top) override;
    void SetPointerGrab(bool grab) override;

private:
    int FId;
    TSize FClientSize;
    TSurface FBuffer;
    std::vector<std::uint32_t> FMirror;
};

// One 0x00RRGGBB pixel as the canvas's bytes R, G, B, 255 read as a little-endian word.
[[nodiscard]] constexpr std::uint32_t CanvasPixel(TPixel pixel)
{
    return 0xFF000000U | ((pixel & 0xFFU) << 16U) | (pixel & 0xFF00U) | ((pixel >> 16U) & 0xFFU);
}

// Copies `area` of `from` into `mirror` (`from`'s width per row) as canvas pixels.
void CopyToMirror(TSurface const& from, TRect const& area, std::vector<std::uint32_t>& mirror);

} // namespace vork
