#pragma once

#include "platform/forms/LayoutHandlers.h"

#include <filesystem>

namespace vork {
class TBanner;
class TButton;
class TForm;
class TLightSpeed;
class TPopupMenu;
}

namespace gallery {

using namespace vork;

// The gallery's window, read from its layout file at run time, and what its buttons do: the window's
// controls are found by name, the buttons' and menu items' handlers are offered to the layout by
// name, and the starfield's centre follows a click (a mouse event, bound in code). Every part has a
// hint; the buttons show the hand and the starfield the cross; the starfield's popup menu sets
// its speed (radio items in a sub-menu) and options (check marks), marked afresh as it opens.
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
    void ChooseSpeed(TObject* item);
    void CentreStars();
    void MarkStarMenu();

    TForm* FForm { nullptr };
    TBanner* FOnce { nullptr };
    TBanner* FPicture { nullptr };
    TLightSpeed* FStars { nullptr };
    TPopupMenu* FStarMenu { nullptr };
    TButton* FBtnPixels { nullptr };
    TButton* FBtnInterval { nullptr };
    TButton* FBtnStars { nullptr };
    TButton* FBtnSpeed { nullptr };
    TButton* FBtnBrightness { nullptr };
    TButton* FBtnColored { nullptr };
    TButton* FBtnMultiplay { nullptr };
};

} // namespace gallery
