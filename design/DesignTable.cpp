/*
 * Looks up components of the constant design table, orders a parent's children for tabbing, and
 * places the bottom-anchored panel for a given client size.
 */
#include "DesignTable.h"

#include <algorithm>

namespace obrin::design {

const Component *findComponent(std::string_view name) {
    const auto it = std::find_if(kComponents.begin(), kComponents.end(),
                                 [name](const Component &c) { return c.name == name; });
    return it == kComponents.end() ? nullptr : &*it;
}

std::vector<const Component *> inTabOrder(std::string_view parent) {
    std::vector<const Component *> children;
    for (const Component &c : kComponents) {
        if (c.parent == parent) {
            children.push_back(&c);
        }
    }
    // A stable sort keeps table order among siblings with equal tabOrder.
    std::stable_sort(children.begin(), children.end(), [](const Component *a, const Component *b) {
        return a->tabOrder < b->tabOrder;
    });
    return children;
}

Rect anchoredPanelPlace(Size clientSize, Rect designedPanel, Size designedClient) {
    const int rightMargin = designedClient.width - designedPanel.right();
    const int bottomMargin = designedClient.height - designedPanel.bottom();
    // For example, with the design's 1004 x 333 client and panel {0, 36, 1002, 297}, the margins
    // are 2 and 0. A 1200 x 400 client then gives width 1198 and top 400 - 297 = 103; the width
    // never goes below zero.
    const int width = std::max(0, clientSize.width - designedPanel.left - rightMargin);
    const int top = clientSize.height - bottomMargin - designedPanel.height;
    return {designedPanel.left, top, width, designedPanel.height};
}

Rect anchoredPanelPlace(Size clientSize) {
    return anchoredPanelPlace(clientSize, findComponent("Panel1")->place, kFormClientSize);
}

} // namespace obrin::design
