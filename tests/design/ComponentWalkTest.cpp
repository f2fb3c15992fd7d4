#include "design/ComponentWalk.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace obrin::design {
namespace {

// What a walk made, as a front end sees it: each made component's name and its parent's.
struct Made {
    std::string name;
    std::string parent;
    friend bool operator==(const Made &, const Made &) = default;
    friend void PrintTo(const Made &made, std::ostream *out) {
        *out << made.name << " in " << made.parent;
    }
};

std::vector<std::string> namesOf(const std::vector<const Component *> &components) {
    std::vector<std::string> names;
    for (const Component *c : components) {
        names.emplace_back(c->name);
    }
    return names;
}

TEST(ComponentWalk, MakesEveryComponentInTheDesignedOrderInsideItsParent) {
    // The window's design: the top row and the panel in the window, the twelve calendars in
    // the panel, in the order the design creates them.
    std::vector<Made> expected{
        {"Edit1", "Form1"}, {"Button1", "Form1"}, {"Button2", "Form1"}, {"Panel1", "Form1"}};
    for (int month = 1; month <= 12; ++month) {
        expected.push_back({"Cal" + std::to_string(month), "Panel1"});
    }

    // A handle is the name of what was made; the window's is "Form1".
    std::vector<Made> made;
    const auto handles = makeComponents<std::string>(
        std::string("Form1"), [&made](const Component &c, const std::string &parent) {
            made.push_back({std::string(c.name), parent});
            return std::string(c.name);
        });

    EXPECT_EQ(made, expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(handles[i], expected[i].name) << "the handle at " << i;
    }
}

TEST(ComponentWalk, IndexOfIsTheComponentsPlaceInTheDesign) {
    EXPECT_EQ(indexOf(*findComponent("Edit1")), 0u);
    EXPECT_EQ(indexOf(*findComponent("Panel1")), 3u);
    EXPECT_EQ(indexOf(*findComponent("Cal12")), 15u);
}

TEST(ComponentWalk, SiblingsComeByTabOrderOneListPerParent) {
    // The window's components by their tab order (Edit1 0, Button2 1, Button1 2, Panel1 3),
    // then the panel's calendars (Cal1 0 to Cal12 11); nothing else holds a component.
    std::vector<std::string> calendars;
    for (int month = 1; month <= 12; ++month) {
        calendars.push_back("Cal" + std::to_string(month));
    }
    const auto lists = siblingsInTabOrder();
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(namesOf(lists[0]),
              (std::vector<std::string>{"Edit1", "Button2", "Button1", "Panel1"}));
    EXPECT_EQ(namesOf(lists[1]), calendars);
}

} // namespace
} // namespace obrin::design
