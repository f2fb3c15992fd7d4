/*
 * Walks the design table for a front end: it finds a component's index from its address and groups
 * each parent's children by tab order.
 */
#include "ComponentWalk.h"

#include <cassert>
#include <string_view>
#include <utility>

namespace obrin::design {

std::size_t indexOf(const Component &component) {
    assert(&component >= kComponents.data() &&
           &component < kComponents.data() + kComponents.size() && "a component of the table");
    // The index is the component's distance from the start of the table, so only a reference into
    // kComponents itself gives a valid one.
    return static_cast<std::size_t>(&component - kComponents.data());
}

std::vector<std::vector<const Component *>> siblingsInTabOrder() {
    std::vector<std::vector<const Component *>> lists;
    const auto add = [&lists](std::string_view parent) {
        // A parent that holds nothing adds no list.
        if (auto siblings = inTabOrder(parent); !siblings.empty()) {
            lists.push_back(std::move(siblings));
        }
    };
    add(kFormName);
    for (const Component &c : kComponents) {
        add(c.name);
    }
    return lists;
}

} // namespace obrin::design
