#pragma once

#include <Qt>

// The modifiers a step key is tried with: the year logic ignores them, so a step must come
// with each alike.
struct StepModifier {
    const char *name;
    Qt::KeyboardModifiers modifiers;
};

inline const StepModifier kStepModifiers[] = {{"plain", Qt::NoModifier},
                                              {"Shift", Qt::ShiftModifier},
                                              {"Ctrl", Qt::ControlModifier},
                                              {"Alt", Qt::AltModifier}};
