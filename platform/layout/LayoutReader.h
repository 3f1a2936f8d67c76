#pragma once

#include "platform/core/Component.h"
#include "platform/core/Export.h"
#include "platform/core/PropertyList.h"
#include "platform/layout/ClassRegistry.h"
#include "platform/layout/LayoutPosition.h"

#include <memory>
#include <string>
#include <string_view>

namespace VORK_API vork {

// Reading a stored layout (the format is described in platform/layout/README.md).
//
// How a layout is applied:
// - Each child object is created through the class registry with the root as its owner (the root
//   owns every component of its layout), gets the loading state, its name, and its parent through
//   SetParentComponent(the object that encloses it); then, with the reading state set, its
//   properties are applied in stored order, then its own children are read.
// - A value property is applied through TPublishedProperty::Restore, which runs the property's
//   write. "A.B = v" descends through the object-valued property A (TPublishedProperty::Object) and
//   restores B on that object in place: no write of A runs. Event properties name a method, which
//   `context.FindMethod` turns into a handler.
// - The root takes the stored name and the loading state too, and its properties are applied the
//   same way.
// - When the whole text has been read, the after-load steps run: Loaded() on the root first, then on
//   every created component in creation order (TComponent::Loaded clears the loading state).
//
// Errors: ELayoutError (an Exception) with "line L, column C: what", for bad syntax, an unknown class or property,
// a value of the wrong kind (or any exception a property write raises, its message kept after the
// property name), a duplicate component name, text after the root's `end`, or objects nested more
// than MaxLayoutDepth deep. A failed read leaves nothing behind: every component it created is
// destroyed (the root of ReadLayoutInto remains, with its loading state cleared, but keeps any
// property values already applied to it). An exception from an after-load step is passed on
// unchanged, after the same clean-up.

// Objects may nest this deep, the root being level 1.
inline constexpr int MaxLayoutDepth = 64;

// Creates the root from the class the text names (registered in TClassRegistry) with `owner` as its
// owner, and reads the whole layout into it. The caller holds the result; when `owner` is not null it
// also lists the root among its components, and releasing the pointer leaves the root to the owner.
[[nodiscard]] std::unique_ptr<TComponent> ReadLayout(
    std::string_view text, TComponent* owner, TLayoutContext const& context = {});

// Reads a layout into an existing root (a form reading its own layout from its constructor). The
// class named in the text must be `expectedClassName`.
void ReadLayoutInto(
    std::string_view text, TComponent& root, std::string_view expectedClassName, TLayoutContext const& context = {});

// What the root object's header of a layout names ("object Form1: TForm1"), and where its class
// name stands.
struct TLayoutRootHeader {
    std::string Name;
    std::string ClassName;
    TLayoutPosition ClassPosition;
};

// Reads only the root object's header of `text`, creating nothing. Throws ELayoutError when the text
// does not begin with one.
[[nodiscard]] TLayoutRootHeader ReadLayoutRootHeader(std::string_view text);

// Makes the root that `header` names, as ReadLayout does (the class registered under its name, for
// `owner`), without reading anything; a class name the registry does not know makes the root through
// `unregistered` when given. Throws ELayoutError at the class name when nothing can be made.
[[nodiscard]] std::unique_ptr<TComponent> CreateLayoutRoot(
    TLayoutRootHeader const& header, TComponent* owner, TClassRegistry::TFactory const& unregistered = {});

// As above, with the expected class name being the registered name of `root`'s class (an
// unregistered root class is an error).
void ReadLayoutInto(std::string_view text, TComponent& root, TLayoutContext const& context = {});

} // namespace vork
