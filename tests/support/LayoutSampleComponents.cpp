/*
 * Sample components for exercising the layout code: most setters store a value and leave a note of
 * the write. The note goes from the setter through NoteWrite to Journal, which asks the owner, so
 * that widgets record into one list in the order of the writes. DefineProperties ties the property
 * names to these accessors, while SetFail and Loaded can be made to throw.
 * RegisterSampleLayoutClasses makes the form and widget classes known by name.
 */
#include "tests/support/LayoutSampleComponents.h"

#include "platform/core/Exception.h"
#include "platform/core/OutOfResources.h"
#include "platform/layout/ClassRegistry.h"

#include <algorithm>
#include <array>

namespace vork {

std::span<char const* const> EnumNames(TSampleKind)
{
    static constexpr std::array<char const*, 3> names { "skNone", "skRound", "skSquare" };
    return names;
}

std::span<char const* const> EnumNames(TSampleOption)
{
    static constexpr std::array<char const*, 3> names { "soAlpha", "soBeta", "soGamma" };
    return names;
}

std::span<char const* const> EnumNames(TSampleFontStyle)
{
    static constexpr std::array<char const*, 2> names { "fsBold", "fsItalic" };
    return names;
}

void TSampleFont::SetName(std::string name)
{
    FName = std::move(name);
    if (OnWrite)
        OnWrite("Name");
}

void TSampleFont::SetHeight(int height)
{
    FHeight = height;
    if (OnWrite)
        OnWrite("Height");
}

void TSampleFont::SetStyle(TSampleFontStyles style)
{
    FStyle = style;
    if (OnWrite)
        OnWrite("Style");
}

void TSampleFont::DefineProperties(TPropertyList& list) const
{
    list.Value<TSampleFont>("Height", &TSampleFont::Height, &TSampleFont::SetHeight, TRange::Of<int>(), TDefault { 0 });
    list.Value<TSampleFont>("Name", &TSampleFont::Name, &TSampleFont::SetName);
    list.Value<TSampleFont>("Style", &TSampleFont::Style, &TSampleFont::SetStyle, TDefault { TSampleFontStyles {} });
}

void TSampleBitmap::DefineProperties(TPropertyList& list) const
{
    list.Value<TSampleBitmap>("Data", &TSampleBitmap::Data, &TSampleBitmap::SetData,
        TStoredWhen<TSampleBitmap> { [](TSampleBitmap const& bitmap) { return !bitmap.Data().empty(); } });
}

TSampleWidget::TSampleWidget(TComponent* owner)
    : TComponent(owner)
{
    ++FLiveCount;
    // Writes to the font's own properties reach the journal through the widget, so setting the
    // height is noted as "Font.Height". The callback holds `this`, so it is valid only for this
    // widget at this address.
    FFont.OnWrite = [this](std::string const& what) { NoteWrite("Font." + what); };
}

TSampleWidget::~TSampleWidget()
{
    // Children may outlive this part of the object (the owner destroys them later): cut their link.
    for (auto* child : FChildren)
        child->FParent = nullptr;
    if (FParent)
        std::erase(FParent->FChildren, this);
    --FLiveCount;
}

std::vector<std::string>* TSampleWidget::Journal()
{
    // With no owner, or an owner that is not a sample widget, the answer is null and NoteWrite
    // records nothing.
    auto* form = dynamic_cast<TSampleWidget*>(Owner());
    return form ? form->Journal() : nullptr;
}

void TSampleWidget::NoteWrite(std::string const& what)
{
    // A write to Left of a widget named Box gives "Box.Left" while the component is being read and
    // "Box.Left (outside reading)" at other times.
    if (auto* journal = Journal())
        journal->push_back(Name() + "." + what + (ComponentState().Contains(csReading) ? "" : " (outside reading)"));
}

void TSampleWidget::SetLeft(int left)
{
    FLeft = left;
    NoteWrite("Left");
}

void TSampleWidget::SetTop(int top)
{
    FTop = top;
    NoteWrite("Top");
}

void TSampleWidget::SetCount(int count)
{
    FCount = count;
    NoteWrite("Count");
}

void TSampleWidget::SetFlag(bool flag)
{
    FFlag = flag;
    NoteWrite("Flag");
}

void TSampleWidget::SetKind(TSampleKind kind)
{
    FKind = kind;
    NoteWrite("Kind");
}

void TSampleWidget::SetCaption(std::string caption)
{
    FCaption = std::move(caption);
    NoteWrite("Caption");
}

void TSampleWidget::SetOptions(TSampleOptions options)
{
    FOptions = options;
    NoteWrite("Options");
}

void TSampleWidget::SetLines(TStrings const& lines)
{
    FLines.Assign(lines);
    NoteWrite("Lines");
}

void TSampleWidget::SetBitmap(TSampleBitmap const& bitmap)
{
    FBitmap.SetData(bitmap.Data());
    NoteWrite("Bitmap");
}

void TSampleWidget::SetParentFont(bool parentFont)
{
    FParentFont = parentFont;
    NoteWrite("ParentFont");
}

void TSampleWidget::SetFont(TSampleFont const& font)
{
    // The callback is set aside while the three fields are copied, so the journal gets one "Font"
    // entry and not "Font.Name", "Font.Height" and "Font.Style" before it.
    auto onWrite = std::move(FFont.OnWrite);
    FFont.SetName(font.Name());
    FFont.SetHeight(font.Height());
    FFont.SetStyle(font.Style());
    FFont.OnWrite = std::move(onWrite);
    // The field is written directly, so no "ParentFont" note appears. With it false, the condition
    // given for the Font property in DefineProperties holds.
    FParentFont = false;
    NoteWrite("Font");
}

// Nothing is stored or noted: 0 is accepted, 2 raises EOutOfResources and any other value a plain
// Exception, so a test can ask for either kind of failure.
void TSampleWidget::SetFail(int fail)
{
    if (fail == 2)
        throw EOutOfResources("the machine is out of widgets");
    if (fail != 0)
        throw Exception("refused");
}

void TSampleWidget::SetFailOnLoad(bool failOnLoad)
{
    FFailOnLoad = failOnLoad;
    NoteWrite("FailOnLoad");
}

void TSampleWidget::SetParentComponent(TComponent* parent)
{
    auto* widget = dynamic_cast<TSampleWidget*>(parent);
    // A null parent fails this test too, and the throw comes before either link is changed.
    if (!widget)
        throw Exception("a sample widget goes only into a sample widget");
    FParent = widget;
    widget->FChildren.push_back(this);
}

TComponent* TSampleWidget::GetParentComponent() const { return FParent; }

void TSampleWidget::GetChildren(std::function<void(TComponent*)> const& visit) const
{
    for (auto* child : FChildren)
        visit(child);
}

void TSampleWidget::Loaded()
{
    // Read before the base call, so the note tells the state on entry whatever the base class does
    // to it. The note is written before the throw, so a refused load leaves its trace as well.
    bool wasLoading = ComponentState().Contains(csLoading);
    TComponent::Loaded();
    if (auto* journal = Journal())
        journal->push_back(Name() + ".Loaded" + (wasLoading ? "" : " (not loading)"));
    if (FFailOnLoad)
        throw Exception("load refused");
}

void TSampleWidget::DefineProperties(TPropertyList& list) const
{
    TComponent::DefineProperties(list);
    list.Value<TSampleWidget>("Left", &TSampleWidget::Left, &TSampleWidget::SetLeft, TRange::Of<int>());
    list.Value<TSampleWidget>("Top", &TSampleWidget::Top, &TSampleWidget::SetTop, TRange::Of<int>());
    list.Value<TSampleWidget>(
        "Count", &TSampleWidget::Count, &TSampleWidget::SetCount, TRange::Of<int>(), TDefault { 0 });
    list.Value<TSampleWidget>("Flag", &TSampleWidget::Flag, &TSampleWidget::SetFlag, TDefault { false });
    list.Value<TSampleWidget>("Kind", &TSampleWidget::Kind, &TSampleWidget::SetKind, TDefault { TSampleKind::skNone });
    list.Value<TSampleWidget>(
        "Caption", &TSampleWidget::Caption, &TSampleWidget::SetCaption, TDefault { std::string {} });
    list.Value<TSampleWidget>(
        "Options", &TSampleWidget::Options, &TSampleWidget::SetOptions, TDefault { TSampleOptions {} });
    // Lines, Bitmap and Font are handed out by reference, so changes made through these entries
    // reach the objects in place and not through SetLines, SetBitmap or SetFont.
    list.Object<TSampleWidget>(
        "Lines", [](TSampleWidget& widget) -> TStrings& { return widget.Lines(); },
        [](TSampleWidget const& widget) { return widget.Lines().Count() > 0; });
    list.Object<TSampleWidget>("Bitmap", [](TSampleWidget& widget) -> TPersistent& { return widget.Bitmap(); });
    list.Value<TSampleWidget>(
        "ParentFont", &TSampleWidget::ParentFont, &TSampleWidget::SetParentFont, TDefault { true });
    list.Object<TSampleWidget>(
        "Font", [](TSampleWidget& widget) -> TPersistent& { return widget.Font(); },
        [](TSampleWidget const& widget) { return !widget.ParentFont(); });
    list.Value<TSampleWidget>("Fail", &TSampleWidget::Fail, &TSampleWidget::SetFail, TRange { 0, 9 }, TDefault { 0 });
    list.Value<TSampleWidget>(
        "FailOnLoad", &TSampleWidget::FailOnLoad, &TSampleWidget::SetFailOnLoad, TDefault { false });
    list.Event<TSampleWidget>("OnPing", &TSampleWidget::OnPing);
}

TSampleForm::TSampleForm(TComponent* owner)
    : TSampleWidget(owner)
{
}

TLayoutContext TSampleForm::Methods()
{
    TLayoutContext context;
    // The lambda keeps `this`, so the context must not be used after the form is gone. Only the
    // exact name "FormPing" resolves; any other gives nothing.
    context.FindMethod = [this](std::string const& name) -> std::optional<TLayoutMethod> {
        if (name == "FormPing")
            return TLayoutMethod::Of(TNotifyEvent::Bind(this, &TSampleForm::FormPing, name));
        return std::nullopt;
    };
    return context;
}

void TSampleForm::FormPing(TObject* sender)
{
    // The cast gives null for a null sender as well as for one that is no component, and both are
    // noted as "FormPing(?)".
    auto* component = dynamic_cast<TComponent*>(sender);
    FJournal.push_back("FormPing(" + (component ? component->Name() : std::string("?")) + ")");
}

void RegisterSampleLayoutClasses()
{
    RegisterClass<TSampleForm>("TSampleForm");
    RegisterClass<TSampleWidget>("TSampleWidget");
}

} // namespace vork
