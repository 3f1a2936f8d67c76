#pragma once

#include "banner/Banner.h"

#include "platform/draw/Bitmap.h"

template<typename Compose>
void TBanner::PaintInFrame(Compose const& compose)
{
    if (!FBitmap || !Visible()) {
        FillWithColor(Canvas(), Width(), Height());
        return;
    }
    // Lives for this paint only and is freed on every way out, a failing step included; its memory is
    // the thread's scratch memory, so a paint allocates nothing.
    TBitmap frame(Width(), Height(), TBitmap::TScratch {});
    FillWithColor(frame.Canvas(), Width(), Height());
    compose(frame.Canvas());
    Canvas().Draw(0, 0, frame);
}
