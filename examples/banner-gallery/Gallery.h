#pragma once

#include "platform/forms/LayoutHandlers.h"

#include <filesystem>

namespace vork {
class TBanner;
class TButton;
class TForm;
class TLightSpeed;
}

namespace gallery {

using namespace vork;

// The gallery's window, read from its layout file at run time, and what its buttons do: the window's
// controls are found by name, the buttons' handlers are offered to the layout by name, and the
// starfield's centre follows a click (a mouse event, bound in code).
class TGallery {
public:
    // Reads `layoutFile` into a form of the application (its main form when it is the first).
    explicit TGallery(std::filesystem::path const& layoutFile);

    [[nodiscard]] TForm& Form() const { return *FForm; }

private:
    [[nodiscard]] TLayoutHandlers Handlers();
    void FindControls();
    void ShowSettings();

    void StartOnceAgain();
    void NextScrollPixels();
    void NextScrollInterval();
    void NextStarsCount();
    void NextSpeed();
    void NextBrightness();
    void ToggleColored();
    void ToggleMultiplay();

    TForm* FForm { nullptr };
    TBanner* FOnce { nullptr };
    TBanner* FPicture { nullptr };
    TLightSpeed* FStars { nullptr };
    TButton* FBtnPixels { nullptr };
    TButton* FBtnInterval { nullptr };
    TButton* FBtnStars { nullptr };
    TButton* FBtnSpeed { nullptr };
    TButton* FBtnBrightness { nullptr };
    TButton* FBtnColored { nullptr };
    TButton* FBtnMultiplay { nullptr };
};

} // namespace gallery
