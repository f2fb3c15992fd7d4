#pragma once

#include "DesignTable.h"

#include <array>
#include <cstddef>
#include <vector>

// How a front end goes over the design table to build its window: the walk is the design's,
// what each step makes (a QWidget, an HWND) is the front end's.
namespace obrin::design {

// A front end's handle of every component (a QWidget *, an HWND), at the component's index in
// kComponents.
template <typename Handle> using ComponentHandles = std::array<Handle, kComponents.size()>;

// Where a component of kComponents stands in it.
std::size_t indexOf(const Component &component);

// Makes every component, in table order, so that a parent is made before what it holds:
// `make(component, parent)` creates `component` in `parent` (`form`, or the handle made for the
// component that holds it) and gives its handle.
template <typename Handle, typename Make>
ComponentHandles<Handle> makeComponents(Handle form, Make &&make) {
    ComponentHandles<Handle> made{};
    for (const Component &c : kComponents) {
        const Handle parent =
            c.parent == kFormName ? form : made[indexOf(*findComponent(c.parent))];
        made[indexOf(c)] = make(c, parent);
    }
    return made;
}

// The components of each parent by their tab order, one list per parent that holds any: the
// window's first, then each component's in table order. A front end ranks each list's members
// among themselves.
std::vector<std::vector<const Component *>> siblingsInTabOrder();

} // namespace obrin::design
