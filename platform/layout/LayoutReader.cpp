/*
 * Recursive-descent reader that turns a stored layout into live components, applying each property
 * value as soon as it is parsed. The entry points at the end build one reader per read, call
 * ReadHeader first, find or make the root from that header and then hand both to ReadBody.
 * ReadBody applies the root's properties, descends through the children and, once the text is
 * known to be complete, runs the deferred steps. Values that name other components are queued
 * through the context's AfterObjects callback until then. The list of created components serves
 * two purposes: in order for Loaded, and in reverse for undoing a failed read.
 */
#include "platform/layout/LayoutReader.h"

#include "platform/core/Exception.h"
#include "platform/core/OutOfResources.h"
#include "platform/core/PublishedProperties.h"
#include "platform/layout/ClassRegistry.h"
#include "platform/layout/LayoutError.h"
#include "platform/layout/internal/LayoutLexer.h"

#include <exception>
#include <typeinfo>
#include <vector>

namespace vork {

namespace {

// The comparison is exact, so `End` or `OBJECT` is an ordinary name and not a keyword.
bool IsKeyword(TLayoutToken const& token) { return token.IsIdentifier("object") || token.IsIdentifier("end"); }

// Leaving the keywords out is what ends a property list: the loop in ReadProperties stops at
// `object` or `end`.
bool IsName(TLayoutToken const& token) { return token.Kind == TLayoutTokenKind::Identifier && !IsKeyword(token); }

// Runs one call into component code; whatever it raises comes back as a reader error at `at`, so
// the message tells where in the text the failing value stands. A machine out of resources is no
// fault of the text and passes as it is.
template<typename Action>
auto AtPosition(TLayoutPosition at, std::string const& prefix, Action&& action) -> decltype(action())
{
    try {
        return action();
    } catch (EOutOfResources const&) {
        // Handlers are tried in order, so this one has to stand before the general one to let the
        // exception through unchanged.
        throw;
    } catch (std::exception const& error) {
        // With the prefix "Font.Height: " and a write that raises "out of range", the message
        // becomes "Font.Height: out of range".
        ThrowLayoutError(at, prefix + error.what());
    }
}

// An object's name and class, copied out of the tokens. The positions are kept because errors
// about either are raised after the lexer has moved on.
struct THeader {
    std::string Name;
    std::string ClassName;
    TLayoutPosition NamePosition;
    TLayoutPosition ClassPosition;
};

// Makes a component of the class registered as `className` for `owner`; a name the registry does not
// know makes one through `unregistered` when there is one, and is an error otherwise.
std::unique_ptr<TComponent> MakeComponent(std::string const& className, TLayoutPosition classPosition,
    TComponent* owner, TClassRegistry::TFactory const& unregistered = {})
{
    // The registry is asked first, so `unregistered` never replaces a registered class.
    TClassRegistry::TFactory const* factory = TClassRegistry::Instance().FindFactory(className);
    if (!factory && unregistered)
        factory = &unregistered;
    if (!factory)
        ThrowLayoutError(classPosition, "unknown class '" + className + "'");
    std::unique_ptr<TComponent> made = AtPosition(classPosition, "", [&] { return (*factory)(owner); });
    // A factory may return an empty pointer; stopping here lets the callers use the result without
    // a null check.
    if (!made)
        ThrowLayoutError(classPosition, "class '" + className + "' made no component");
    return made;
}

// One part of a dotted path. Each part has its own place, so an error in "Font.Size" can point at
// either word.
struct TNamePart {
    std::string Name;
    TLayoutPosition Position;
};

// Where a path ends: for "Font.Height", Object is the inner font object, Property is its Height,
// and FullName is the whole path for messages.
struct TResolvedProperty {
    TPersistent* Object { nullptr };
    TPublishedProperty const* Property { nullptr }; // in the reader's lists, which outlive the read
    std::string FullName;
};

// Destroys, unless dismissed, every component the read created (last created first, so a child goes
// before the parent that encloses it) and takes the loading state off the root.
class TReadRollback {
public:
    TReadRollback(TComponent& root, std::vector<TComponent*>& created)
        : FRoot(root)
        , FCreated(created)
    {
    }
    // A copy would delete the same components a second time.
    TReadRollback(TReadRollback const&) = delete;
    TReadRollback& operator=(TReadRollback const&) = delete;
    ~TReadRollback()
    {
        if (FDismissed)
            return;
        while (!FCreated.empty()) {
            delete FCreated.back();
            FCreated.pop_back();
        }
        // The root outlives the rollback, so its flags must be reset here. Reading may still be
        // set if a property of the root failed.
        FRoot.SetComponentStateFlag(csReading, false);
        FRoot.SetComponentStateFlag(csLoading, false);
    }
    // To be called once nothing more can fail; from then on the created components stay with the
    // root.
    void Dismiss() { FDismissed = true; }

private:
    TComponent& FRoot;
    std::vector<TComponent*>& FCreated;
    bool FDismissed { false };
};

// Holds the state of a single read. Neither the references nor the created list is reset for a
// second one, so each read needs a new reader.
class TLayoutReader {
public:
    // The lexer reads its first token when constructed, so building a reader can already throw on
    // malformed text.
    TLayoutReader(std::string_view text, TLayoutContext const& context)
        : FLexer(text)
        , FPropertyContext(context)
    {
        // Replaces the callback in the reader's own copy of the context; the caller's stays as it
        // was. The lambda captures `this`, so the reader must not be copied or moved while the
        // callback is in use.
        FPropertyContext.AfterObjects = [this](std::function<void()> resolve) {
            // Position and prefix are stored by value because the next property overwrites both
            // fields long before the reference is resolved.
            FReferences.push_back({ FValuePosition, FValuePrefix, std::move(resolve) });
        };
    }

    THeader ReadHeader();
    void ReadBody(TComponent& root, THeader const& header);

private:
    // The reference shows the lexer's current token, which Advance replaces: copy what is needed
    // before advancing.
    [[nodiscard]] TLayoutToken const& Current() const { return FLexer.Current(); }
    // Reports at the current token, so it must be called before advancing past the faulty one.
    [[noreturn]] void Fail(std::string const& what) const { ThrowLayoutError(Current().Position, what); }
    void ExpectEnd();

    void ReadChildren(TComponent& parent, int depth);
    void ReadChild(TComponent& parent, int depth);
    TComponent* Create(THeader const& header);
    void ReadProperties(TComponent& target);
    void ReadProperty(TComponent& target);
    std::vector<TNamePart> ReadPropertyPath();
    TResolvedProperty Resolve(TPersistent& target, std::vector<TNamePart> const& path) const;

    TLayoutValue ReadValue();
    std::string ReadJoinedString();
    TLayoutSet ReadSet();
    TLayoutStringList ReadStringList();

    void RunAfterLoadSteps();

    TLayoutLexer FLexer;
    // A value that names another component, resolved when every object exists.
    struct TReference {
        TLayoutPosition Position;
        std::string Prefix;
        std::function<void()> Resolve;
    };

    TLayoutContext FPropertyContext; // the caller's, and the value's place for references
    // Place and message prefix of the value being restored, set just before Restore so that
    // AfterObjects can pick them up.
    TLayoutPosition FValuePosition;
    std::string FValuePrefix;
    std::vector<TReference> FReferences;
    // Owner of every child the reader creates, whatever its parent; null until ReadBody sets it.
    TComponent* FRoot { nullptr };
    // Creation order, a parent before its children. The pointers do not own: the root does.
    std::vector<TComponent*> FCreated;
};

// Leaves the lexer on the first token after the header. In "object Form1: TForm1" the name stands
// at column 8 and the class at column 15.
THeader TLayoutReader::ReadHeader()
{
    if (!Current().IsIdentifier("object"))
        Fail("'object' expected");
    FLexer.Advance();
    if (!IsName(Current()))
        Fail("component name expected");
    THeader header;
    header.Name = Current().Text;
    header.NamePosition = Current().Position;
    FLexer.Advance();
    // Only the token after the first name tells whether that name was the component's or the
    // class's.
    if (!Current().IsSymbol(':')) {
        // "object TClass": a component without a name.
        header.ClassName = std::move(header.Name);
        header.ClassPosition = header.NamePosition;
        // A moved-from string has an unspecified value, and callers take an empty Name to mean "no
        // name".
        header.Name.clear();
        return header;
    }
    FLexer.Advance();
    if (!IsName(Current()))
        Fail("class name expected");
    header.ClassName = Current().Text;
    header.ClassPosition = Current().Position;
    FLexer.Advance();
    return header;
}

// Expects the root's header to be consumed already. It can throw at nearly every step, and the
// rollback undoes the work in each case.
void TLayoutReader::ReadBody(TComponent& root, THeader const& header)
{
    FRoot = &root;
    // Stands before the first change to the root, so a failure in SetName is covered as well.
    TReadRollback rollback(root, FCreated);
    root.SetComponentStateFlag(csLoading, true);
    if (!header.Name.empty())
        AtPosition(header.NamePosition, "", [&] { root.SetName(header.Name); });
    root.SetComponentStateFlag(csReading, true);
    ReadProperties(root);
    root.SetComponentStateFlag(csReading, false);
    // The root is level 1, so its children start at 2.
    ReadChildren(root, 2);
    ExpectEnd();
    // Checked before the after-load steps, so no Loaded runs for a text with something left over
    // at its end.
    if (Current().Kind != TLayoutTokenKind::EndOfText)
        Fail("end of text expected after the root's 'end'");
    RunAfterLoadSteps();
    // Comes after the after-load steps, so an exception from a Loaded also destroys what was
    // created.
    rollback.Dismiss();
}

// Also refuses a property written after the children: ReadChildren stops at its name, which is not
// `end`.
void TLayoutReader::ExpectEnd()
{
    if (!Current().IsIdentifier("end"))
        Fail("'end' expected");
    FLexer.Advance();
}

// Calls ReadChild, which calls back here one level deeper; an object without children passes
// straight through.
void TLayoutReader::ReadChildren(TComponent& parent, int depth)
{
    while (Current().IsIdentifier("object"))
        ReadChild(parent, depth);
}

void TLayoutReader::ReadChild(TComponent& parent, int depth)
{
    // Checked before descending, so no input can nest the reader deeper than the limit.
    if (depth > MaxLayoutDepth)
        Fail("objects nested too deeply (more than " + std::to_string(MaxLayoutDepth) + " levels)");
    // Depth 64 still gets here and depth 65 does not, which leaves room for 63 levels below the
    // root.
    THeader header = ReadHeader();
    // The component is already in the created list when Create returns, so a failure in any later
    // step is cleaned up by the rollback.
    TComponent* component = Create(header);
    component->SetComponentStateFlag(csLoading, true);
    if (!header.Name.empty())
        AtPosition(header.NamePosition, "", [&] { component->SetName(header.Name); });
    // Done before the properties, so their writes run on a component that already has its parent.
    // A refusal is reported at the class name.
    AtPosition(header.ClassPosition, "", [&] { component->SetParentComponent(&parent); });
    component->SetComponentStateFlag(csReading, true);
    ReadProperties(*component);
    component->SetComponentStateFlag(csReading, false);
    // This object's reading state is off again by now, while its loading state stays on until
    // Loaded.
    ReadChildren(*component, depth + 1);
    ExpectEnd();
}

TComponent* TLayoutReader::Create(THeader const& header)
{
    // Looks in the root, not in the parent, because the root owns all of them: two objects in
    // different branches cannot share a name. Checking first avoids making a component only to
    // drop it.
    if (!header.Name.empty() && FRoot->FindComponent(header.Name))
        ThrowLayoutError(header.NamePosition, "duplicate name '" + header.Name + "'");
    std::unique_ptr<TComponent> made = MakeComponent(header.ClassName, header.ClassPosition, FRoot);
    // Listed while the unique_ptr still holds it: if push_back throws, the component is destroyed
    // and not leaked.
    FCreated.push_back(made.get());
    // The root lists it among its components and destroys it with itself.
    return made.release();
}

// Stops without an error at the first token that is not a name; ExpectEnd later refuses whatever
// does not belong there.
void TLayoutReader::ReadProperties(TComponent& target)
{
    while (IsName(Current()))
        ReadProperty(target);
}

void TLayoutReader::ReadProperty(TComponent& target)
{
    std::vector<TNamePart> path = ReadPropertyPath();
    if (!Current().IsSymbol('='))
        Fail("'=' expected");
    FLexer.Advance();
    // Resolved before the value is parsed, so an unknown property is reported even when its value
    // is malformed too.
    TResolvedProperty resolved = Resolve(target, path);
    // Saved now, since ReadValue moves past the value and a failing write should point at its
    // start.
    TLayoutPosition valuePosition = Current().Position;
    TLayoutValue value = ReadValue();
    // Both must be set before Restore, which may call AfterObjects and so copy them into a queued
    // reference.
    FValuePosition = valuePosition;
    FValuePrefix = resolved.FullName + ": ";
    AtPosition(
        valuePosition, FValuePrefix, [&] { resolved.Property->Restore(*resolved.Object, value, FPropertyContext); });
}

// The caller has checked that the current token is a name, so the path has at least one part;
// "Font.Height" gives two.
std::vector<TNamePart> TLayoutReader::ReadPropertyPath()
{
    std::vector<TNamePart> path;
    path.push_back({ Current().Text, Current().Position });
    FLexer.Advance();
    while (Current().IsSymbol('.')) {
        FLexer.Advance();
        if (!IsName(Current()))
            Fail("property name expected after '.'");
        path.push_back({ Current().Text, Current().Position });
        FLexer.Advance();
    }
    return path;
}

// Walks the path one object at a time. For "Font.Height" the first round finds Font and moves to
// the object it holds; the second finds Height among that object's properties and returns. The
// last part must be a value and each earlier one an object.
TResolvedProperty TLayoutReader::Resolve(TPersistent& target, std::vector<TNamePart> const& path) const
{
    TResolvedProperty resolved;
    resolved.Object = &target;
    for (std::size_t i = 0; i < path.size(); ++i) {
        auto const& part = path[i];
        resolved.FullName += (i ? "." : "") + part.Name;
        auto const* property = PublishedPropertiesOf(*resolved.Object).Find(part.Name);
        if (!property)
            ThrowLayoutError(part.Position, "unknown property '" + resolved.FullName + "'");
        bool last = i + 1 == path.size();
        if (last) {
            if (property->IsObject())
                ThrowLayoutError(
                    part.Position, "'" + resolved.FullName + "' is an object: only its properties are stored");
            if (!property->Restore)
                ThrowLayoutError(part.Position, "'" + resolved.FullName + "' cannot be restored");
            resolved.Property = property;
            return resolved;
        }
        if (!property->IsObject())
            ThrowLayoutError(part.Position, "'" + resolved.FullName + "' has no properties of its own");
        // The getter is component code and may raise, so it runs under the position and name of
        // this part.
        TPersistent* inner = AtPosition(
            part.Position, resolved.FullName + ": ", [&] { return property->Object(*resolved.Object); });
        if (!inner)
            ThrowLayoutError(part.Position, "'" + resolved.FullName + "' holds no object");
        resolved.Object = inner;
    }
    return resolved; // not reached: the path has at least one part
}

TLayoutValue TLayoutReader::ReadValue()
{
    // Refers to the lexer's current token, so each case copies what it needs before the Advance at
    // the end.
    TLayoutToken const& token = Current();
    TLayoutValue value;
    switch (token.Kind) {
    case TLayoutTokenKind::Integer:
        value = TLayoutInteger { token.Integer };
        break;
    case TLayoutTokenKind::Identifier:
        if (IsKeyword(token))
            Fail("value expected");
        // Kept as a bare name; what it means is left to the property's Restore.
        value = TLayoutIdentifier { token.Text };
        break;
    case TLayoutTokenKind::String:
        // Strings, sets and lists return directly because their readers move past their own last
        // token; the Advance below is for single-token values.
        return ReadJoinedString();
    case TLayoutTokenKind::Binary:
        value = TLayoutBinary { token.Bytes };
        break;
    case TLayoutTokenKind::Symbol:
        if (token.IsSymbol('['))
            return ReadSet();
        if (token.IsSymbol('('))
            return ReadStringList();
        Fail("value expected");
    case TLayoutTokenKind::EndOfText:
        Fail("value expected");
    }
    FLexer.Advance();
    return value;
}

// 'ab' + 'cd' gives abcd, so a long string can be spread over several lines.
std::string TLayoutReader::ReadJoinedString()
{
    std::string text = Current().Text;
    FLexer.Advance();
    while (Current().IsSymbol('+')) {
        FLexer.Advance();
        if (Current().Kind != TLayoutTokenKind::String)
            Fail("string expected after '+'");
        text += Current().Text;
        FLexer.Advance();
    }
    return text;
}

TLayoutSet TLayoutReader::ReadSet()
{
    FLexer.Advance();
    TLayoutSet set;
    if (Current().IsSymbol(']')) {
        FLexer.Advance();
        return set;
    }
    // After a comma the loop demands another name, so "[a, ]" is refused. Repeated names are kept
    // as they come.
    for (;;) {
        if (!IsName(Current()))
            Fail("set element expected");
        set.Names.push_back(Current().Text);
        FLexer.Advance();
        if (Current().IsSymbol(']'))
            break;
        if (!Current().IsSymbol(','))
            Fail("',' or ']' expected");
        FLexer.Advance();
    }
    FLexer.Advance();
    return set;
}

// Items follow each other without commas and a '+' joins within one item: ('a' + 'b' 'c') holds
// two items, ab and c.
TLayoutStringList TLayoutReader::ReadStringList()
{
    FLexer.Advance();
    TLayoutStringList list;
    while (Current().Kind == TLayoutTokenKind::String)
        list.Items.push_back(ReadJoinedString());
    if (!Current().IsSymbol(')'))
        Fail("string or ')' expected");
    FLexer.Advance();
    return list;
}

void TLayoutReader::RunAfterLoadSteps()
{
    // References first: every object they may name exists now, and the after-load steps see them.
    for (TReference& reference : FReferences)
        AtPosition(reference.Position, reference.Prefix, reference.Resolve);
    FReferences.clear();
    FRoot->Loaded();
    // Loaded is called directly, not through AtPosition, so its exceptions keep their type and
    // message.
    for (std::size_t i = 0; i < FCreated.size(); ++i)
        FCreated[i]->Loaded();
}

} // namespace

std::unique_ptr<TComponent> ReadLayout(std::string_view text, TComponent* owner, TLayoutContext const& context)
{
    TLayoutReader reader(text, context);
    THeader header = reader.ReadHeader();
    // Checked before the root is made, so a name already taken at the owner costs no construction.
    if (owner && !header.Name.empty() && owner->FindComponent(header.Name))
        ThrowLayoutError(header.NamePosition, "duplicate name '" + header.Name + "'");
    std::unique_ptr<TComponent> root = MakeComponent(header.ClassName, header.ClassPosition, owner);
    // If this throws, the rollback has destroyed the children before the unique_ptr destroys the
    // root.
    reader.ReadBody(*root, header);
    return root;
}

std::unique_ptr<TComponent> CreateLayoutRoot(
    TLayoutRootHeader const& header, TComponent* owner, TClassRegistry::TFactory const& unregistered)
{
    // The header's name is not applied here; a later ReadLayoutInto on this root sets it.
    return MakeComponent(header.ClassName, header.ClassPosition, owner, unregistered);
}

void ReadLayoutInto(
    std::string_view text, TComponent& root, std::string_view expectedClassName, TLayoutContext const& context)
{
    TLayoutReader reader(text, context);
    THeader header = reader.ReadHeader();
    // Compared before ReadBody, so a layout of another class leaves the root untouched.
    if (header.ClassName != expectedClassName)
        ThrowLayoutError(header.ClassPosition,
            "class '" + header.ClassName + "' found where '" + std::string(expectedClassName) + "' expected");
    reader.ReadBody(root, header);
}

void ReadLayoutInto(std::string_view text, TComponent& root, TLayoutContext const& context)
{
    // Looks up the dynamic class. While a constructor runs, typeid gives that constructor's class
    // and not a derived one.
    auto const* name = TClassRegistry::Instance().FindName(typeid(root));
    // A plain Exception, as the fault lies with the program's registration and has no place in the
    // text.
    if (!name)
        throw Exception("the class of the layout's root is not registered");
    ReadLayoutInto(text, root, *name, context);
}

TLayoutRootHeader ReadLayoutRootHeader(std::string_view text)
{
    // No value is applied while reading a header, so an empty context will do.
    TLayoutContext const noHandlers;
    TLayoutReader reader(text, noHandlers);
    // The lexer has looked one token past the header, so a malformed token right there is reported
    // too; later text is not examined.
    THeader header = reader.ReadHeader();
    return { std::move(header.Name), std::move(header.ClassName), header.ClassPosition };
}

} // namespace vork
