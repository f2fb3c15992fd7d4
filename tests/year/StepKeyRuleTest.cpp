// The step-key rule alone, one case per thing a user does with the year box's keys: every case
// the Qt and Win32 windows' key tests send through real events, told here as the presses,
// releases and compositions the front ends make of them. What each step should give is what
// the user sees: a step key steps when let go, once however long it was held; a key an input
// method composes with steps nothing; U and D are never typed into the box.

#include "year/StepKeyRule.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace obrin;

namespace {

using Rule = StepKeyRule;
using Press = Rule::Press;
using Repeat = Rule::Repeat;
using KeyUp = Rule::KeyUp;

// Windows' virtual-key codes of the keys below, from its list of them.
constexpr VirtualKey kUp = 0x26;
constexpr VirtualKey kDown = 0x28;
constexpr VirtualKey kLeft = 0x25;
constexpr VirtualKey kPageUp = 0x21;
constexpr VirtualKey kU = 'U';
constexpr VirtualKey kD = 'D';
constexpr VirtualKey kA = 'A';
constexpr VirtualKey kNone = 0;

// Keys told apart by an id of the front end's own: here, as on Windows, their code, and keys
// known by their place (the XKB key codes of U and A on a PC keyboard, 30 and 38).
constexpr Rule::KeyId kPlaceOfU = (Rule::KeyId(1) << 32) | 30;
constexpr Rule::KeyId kPlaceOfA = (Rule::KeyId(1) << 32) | 38;

constexpr ShiftState kPlain = ShiftState::None;

// One thing the front end tells the rule, with what the rule must answer.
struct Step {
    enum class Kind { Press, Release, Composing, Composed } kind;
    Rule::KeyId id = 0;
    VirtualKey key = 0;
    Repeat repeat = Repeat::None;
    ShiftState shift = kPlain;
    Press pressGoes = Press::ToTheBox;
    std::optional<KeyUp> keyUp;
};

Step heldBack(Rule::KeyId id, VirtualKey key) {
    return {Step::Kind::Press, id, key, Repeat::None, kPlain, Press::HeldBack, {}};
}
Step typed(Rule::KeyId id, VirtualKey key) {
    return {Step::Kind::Press, id, key, Repeat::None, kPlain, Press::ToTheBox, {}};
}
// A release that reaches the key-up handler as `key` with `shift`.
Step handled(Rule::KeyId id, VirtualKey key, ShiftState shift = kPlain) {
    return {Step::Kind::Release, id, 0, Repeat::None, shift, Press::ToTheBox, KeyUp{key, shift}};
}
// A real release that reaches no handler.
Step ignored(Rule::KeyId id) {
    return {Step::Kind::Release, id, 0, Repeat::None, kPlain, Press::ToTheBox, std::nullopt};
}
// An auto-repeat release, as Qt sends one before each repeated press of a held key.
Step repeated(Rule::KeyId id) {
    return {Step::Kind::Release, id, 0, Repeat::Auto, kPlain, Press::ToTheBox, std::nullopt};
}
// The input method begins composing, or ends its composition (committed, cancelled, or the box
// left).
const Step composing{Step::Kind::Composing, 0, 0, Repeat::None, kPlain, Press::ToTheBox, {}};
const Step composed{Step::Kind::Composed, 0, 0, Repeat::None, kPlain, Press::ToTheBox, {}};

struct Case {
    std::string name;
    std::vector<Step> steps;
};

void PrintTo(const Case &c, std::ostream *out) {
    *out << c.name;
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step> &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<Step> times(int n, const std::vector<Step> &steps) {
    std::vector<Step> all;
    for (int i = 0; i < n; ++i) {
        all = all + steps;
    }
    return all;
}

std::vector<Case> cases() {
    std::vector<Case> all;
    // Each step key, with each modifier, is held back when pressed and handed over when let go
    // with the modifiers held then.
    const struct {
        const char *name;
        ShiftState shift;
    } mods[] = {{"plain", kPlain},
                {"Shift", ShiftState::Shift},
                {"Ctrl", ShiftState::Ctrl},
                {"Alt", ShiftState::Alt},
                {"CtrlShift", ShiftState::Ctrl | ShiftState::Shift}};
    const struct {
        const char *name;
        VirtualKey key;
    } stepKeys[] = {{"Up", kUp}, {"U", kU}, {"Down", kDown}, {"D", kD}};
    for (const auto &m : mods) {
        for (const auto &k : stepKeys) {
            all.push_back({std::string(m.name) + k.name,
                           {heldBack(k.key, k.key), handled(k.key, k.key, m.shift)}});
        }
    }
    all.push_back({"LeftReachesTheBoxAndTheHandler", {typed(kLeft, kLeft), handled(kLeft, kLeft)}});
    all.push_back(
        {"PageUpReachesTheBoxAndTheHandler", {typed(kPageUp, kPageUp), handled(kPageUp, kPageUp)}});
    all.push_back(
        {"AKeyWithNoCodeIsHandedOverAsNone", {typed(kPlaceOfA, kNone), handled(kPlaceOfA, kNone)}});
    all.push_back({"LetterOfALayoutWithoutLatinReachesTheBox",
                   {typed(kPlaceOfA, kA), handled(kPlaceOfA, kA)}});
    all.push_back(
        {"KeyAtThePlaceOfUIsHeldBack", {heldBack(kPlaceOfU, kU), handled(kPlaceOfU, kU)}});

    // Held: Qt sends each repeat as an auto-repeat release and a press, Windows as a press.
    all.push_back({"HeldAsQtRepeatsItStepsOnce", std::vector{heldBack(kUp, kUp)} +
                                                     times(5, {repeated(kUp), heldBack(kUp, kUp)}) +
                                                     std::vector{handled(kUp, kUp), ignored(kUp)}});
    all.push_back({"HeldAsWindowsRepeatsItStepsOnce",
                   times(5, {heldBack(kUp, kUp)}) + std::vector{handled(kUp, kUp), ignored(kUp)}});
    all.push_back({"HeldAtThePlaceOfUItStepsOnce",
                   std::vector{heldBack(kPlaceOfU, kU)} +
                       times(5, {repeated(kPlaceOfU), heldBack(kPlaceOfU, kU)}) +
                       std::vector{handled(kPlaceOfU, kU)}});
    all.push_back({"ARepeatReleaseAloneIsNothing", {repeated(kDown)}});
    all.push_back({"TwoKeysHeldEachOnce",
                   {heldBack(kUp, kUp), heldBack(kD, kD), handled(kUp, kUp), handled(kD, kD),
                    ignored(kUp), ignored(kD)}});
    // An input method.
    all.push_back({"ReleaseAloneAnInputMethodTookThePress", {ignored(kDown)}});
    all.push_back({"ReleaseAloneThenPressAndRelease",
                   {ignored(kDown), heldBack(kDown, kDown), handled(kDown, kDown)}});
    all.push_back(
        {"PressedWhileComposing", {composing, typed(kDown, kDown), ignored(kDown), composed}});
    all.push_back({"UPressedWhileComposingIsTyped", {composing, typed(kU, kU), ignored(kU)}});
    all.push_back({"PressedWhileComposingReleasedAfter",
                   {composing, typed(kDown, kDown), composed, ignored(kDown)}});
    all.push_back(
        {"ReleasedWhileComposing", {heldBack(kDown, kDown), composing, ignored(kDown), composed}});
    all.push_back({"ReleasedWhileComposingThenAgain",
                   {heldBack(kDown, kDown), composing, ignored(kDown), composed,
                    heldBack(kDown, kDown), handled(kDown, kDown)}});
    all.push_back({"ComposingBegunAndEndedWhileHeld",
                   {heldBack(kDown, kDown), composing, composed, handled(kDown, kDown)}});
    all.push_back({"AfterTheComposition",
                   {composing, composed, heldBack(kDown, kDown), handled(kDown, kDown)}});
    all.push_back({"ComposingStillAfterItsTextChanged",
                   {composing, composing, typed(kDown, kDown), ignored(kDown)}});
    all.push_back(
        {"KeyAtThePlaceOfUWhileComposing", {composing, typed(kPlaceOfU, kU), ignored(kPlaceOfU)}});
    return all;
}

class StepKeyRuleTest : public ::testing::TestWithParam<Case> {};

TEST_P(StepKeyRuleTest, AnswersEachStep) {
    Rule rule;
    int n = 0;
    for (const Step &step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(++n));
        switch (step.kind) {
        case Step::Kind::Press:
            EXPECT_EQ(rule.press(step.id, step.key), step.pressGoes);
            break;
        case Step::Kind::Release: {
            const std::optional<KeyUp> keyUp = rule.release(step.id, step.repeat, step.shift);
            EXPECT_EQ(keyUp.has_value(), step.keyUp.has_value());
            if (keyUp && step.keyUp) {
                EXPECT_EQ(keyUp->key, step.keyUp->key);
                EXPECT_EQ(int(keyUp->shift), int(step.keyUp->shift));
            }
            break;
        }
        case Step::Kind::Composing:
            rule.compositionStarted();
            break;
        case Step::Kind::Composed:
            rule.compositionEnded();
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StepKeyRuleTest, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             return info.param.name;
                         });

} // namespace
