#pragma once

// Small components with one property of every stored kind, for testing the layout reader and writer
// without the real controls. Every write goes through a setter that notes itself in the journal of
// the form that owns the widget, so a test can see which writes ran, in which order, and whether the
// widget was being read at the time.

#include "platform/core/Component.h"
#include "platform/core/NotifyEvent.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Set.h"
#include "platform/core/Strings.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vork {

enum class TSampleKind { skNone, skRound, skSquare };
std::span<char const* const> EnumNames(TSampleKind);

enum class TSampleOption { soAlpha, soBeta, soGamma };
std::span<char const* const> EnumNames(TSampleOption);
using TSampleOptions = TSet<TSampleOption>;

enum class TSampleFontStyle { fsBold, fsItalic };
std::span<char const* const> EnumNames(TSampleFontStyle);
using TSampleFontStyles = TSet<TSampleFontStyle>;

// An object-valued property: Name (always stored), Height (default 0), Style (default []).
class TSampleFont : public TPersistent {
public:
    [[nodiscard]] std::string const& Name() const { return FName; }
    void SetName(std::string name);
    [[nodiscard]] int Height() const { return FHeight; }
    void SetHeight(int height);
    [[nodiscard]] TSampleFontStyles Style() const { return FStyle; }
    void SetStyle(TSampleFontStyles style);

    void DefineProperties(TPropertyList&) const override;

    // Told about every write ("Height"), by the widget that holds the font.
    std::function<void(std::string const&)> OnWrite;

private:
    std::string FName;
    int FHeight { 0 };
    TSampleFontStyles FStyle;
};

// An object-valued property with binary contents: Data, stored while not empty.
class TSampleBitmap : public TPersistent {
public:
    [[nodiscard]] std::vector<std::uint8_t> const& Data() const { return FData; }
    void SetData(std::vector<std::uint8_t> data) { FData = std::move(data); }
    void DefineProperties(TPropertyList&) const override;

private:
    std::vector<std::uint8_t> FData;
};

// A component with a property of each kind, which can hold other widgets as its children.
// Declaration order: Left, Top (always stored), Count (default 0), Flag (default False), Kind
// (default skNone), Caption (default empty), Options (default []), Lines (while it holds a line),
// Bitmap (while it holds data), ParentFont (default True), Font (while ParentFont is False), Fail
// (default 0, from 0 to 9; 2 raises EOutOfResources, any other value is refused by its setter), FailOnLoad (default
// False; makes Loaded throw), OnPing (while assigned).
class TSampleWidget : public TComponent {
public:
    explicit TSampleWidget(TComponent* owner);
    ~TSampleWidget() override;

    // The number of sample widgets (forms included) alive in the process.
    [[nodiscard]] static int LiveCount() { return FLiveCount; }

    [[nodiscard]] int Left() const { return FLeft; }
    void SetLeft(int left);
    [[nodiscard]] int Top() const { return FTop; }
    void SetTop(int top);
    [[nodiscard]] int Count() const { return FCount; }
    void SetCount(int count);
    [[nodiscard]] bool Flag() const { return FFlag; }
    void SetFlag(bool flag);
    [[nodiscard]] TSampleKind Kind() const { return FKind; }
    void SetKind(TSampleKind kind);
    [[nodiscard]] std::string const& Caption() const { return FCaption; }
    void SetCaption(std::string caption);
    [[nodiscard]] TSampleOptions Options() const { return FOptions; }
    void SetOptions(TSampleOptions options);
    [[nodiscard]] TStringList& Lines() { return FLines; }
    [[nodiscard]] TStringList const& Lines() const { return FLines; }
    void SetLines(TStrings const& lines); // copies; noted as "Lines"
    [[nodiscard]] TSampleBitmap& Bitmap() { return FBitmap; }
    [[nodiscard]] TSampleBitmap const& Bitmap() const { return FBitmap; }
    void SetBitmap(TSampleBitmap const& bitmap); // copies; noted as "Bitmap"
    [[nodiscard]] bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool parentFont);
    [[nodiscard]] TSampleFont& Font() { return FFont; }
    [[nodiscard]] TSampleFont const& Font() const { return FFont; }
    void SetFont(TSampleFont const& font); // copies, clears ParentFont; noted as "Font"
    [[nodiscard]] int Fail() const { return 0; }
    void SetFail(int fail); // throws Exception("refused") for anything but 0
    [[nodiscard]] bool FailOnLoad() const { return FFailOnLoad; }
    void SetFailOnLoad(bool failOnLoad);

    TNotifyEvent OnPing;

    [[nodiscard]] TSampleWidget* ParentWidget() const { return FParent; }
    [[nodiscard]] std::vector<TSampleWidget*> const& ChildWidgets() const { return FChildren; }
    // Appends a child (throws Exception for a component that is not a sample widget).
    void SetParentComponent(TComponent* parent) override;
    [[nodiscard]] TComponent* GetParentComponent() const override;
    void GetChildren(std::function<void(TComponent*)> const& visit) const override;

    // Notes "Loaded" (with " (not loading)" if the loading state was already gone); throws
    // Exception("load refused") when FailOnLoad is set.
    void Loaded() override;

    void DefineProperties(TPropertyList&) const override;

protected:
    // The journal this widget writes to: its owning form's, or none.
    [[nodiscard]] virtual std::vector<std::string>* Journal();
    // Notes "<Name>.<what>", with " (outside reading)" when the reading state is not set.
    void NoteWrite(std::string const& what);

private:
    static inline int FLiveCount = 0;
    int FLeft { 0 };
    int FTop { 0 };
    int FCount { 0 };
    bool FFlag { false };
    TSampleKind FKind { TSampleKind::skNone };
    std::string FCaption;
    TSampleOptions FOptions;
    TStringList FLines;
    TSampleBitmap FBitmap;
    bool FParentFont { true };
    TSampleFont FFont;
    bool FFailOnLoad { false };
    TSampleWidget* FParent { nullptr };
    std::vector<TSampleWidget*> FChildren;
};

// A root that keeps the journal of its widgets and offers the handler "FormPing" to layouts.
class TSampleForm : public TSampleWidget {
public:
    explicit TSampleForm(TComponent* owner);

    [[nodiscard]] std::vector<std::string> const& Entries() const { return FJournal; }
    void ClearEntries() { FJournal.clear(); }

    // Resolves "FormPing"; any other name gives an unassigned event.
    [[nodiscard]] TLayoutContext Methods();
    // Notes "FormPing(<sender's name>)".
    void FormPing(TObject* sender);

protected:
    std::vector<std::string>* Journal() override { return &FJournal; }

private:
    std::vector<std::string> FJournal;
};

// Registers TSampleForm and TSampleWidget with the class registry (safe to call more than once).
void RegisterSampleLayoutClasses();

} // namespace vork
