#pragma once

// The libatspi glue that the test programs reading a program over the accessibility bus
// share (atspi_probe, atspi_text_queries, calendar_atspi_test):
//
//   Ref<T>              owns one reference to a GObject from libatspi
//   take                a string from libatspi, freed, empty on an error
//   roleOf, nameOf,     an object's role name, name, description and whole text, empty
//   descriptionOf,      when it has none or the call fails
//   textOf
//   hasState            whether an object's state set holds a state
//   childCount,         an object's children, errors read as no children / no child
//   childAt
//   findApplication     a program's application object on the bus, by its process id and window
//
// Header only: each program links libatspi (atspi-2, gobject-2.0) itself.
#include <atspi/atspi.h>

#include <cstdint>
#include <string>

namespace obrin::test::atspi {

// Owns one reference to a GObject from libatspi.
template <typename T> class Ref {
public:
    explicit Ref(T *object = nullptr) : object_(object) {}
    ~Ref() {
        if (object_) {
            g_object_unref(object_);
        }
    }
    Ref(const Ref &) = delete;
    Ref &operator=(const Ref &) = delete;
    Ref(Ref &&other) noexcept : object_(other.object_) { other.object_ = nullptr; }
    Ref &operator=(Ref &&other) noexcept {
        if (this != &other) {
            if (object_) {
                g_object_unref(object_);
            }
            object_ = other.object_;
            other.object_ = nullptr;
        }
        return *this;
    }
    T *get() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T *object_;
};

// A string from libatspi, empty on an error. Frees both.
inline std::string take(gchar *text, GError *error) {
    if (error) {
        g_error_free(error);
    }
    if (!text) {
        return {};
    }
    std::string result(text);
    g_free(text);
    return result;
}

inline std::string roleOf(AtspiAccessible *object) {
    GError *error = nullptr;
    return take(atspi_accessible_get_role_name(object, &error), error);
}

inline std::string nameOf(AtspiAccessible *object) {
    GError *error = nullptr;
    return take(atspi_accessible_get_name(object, &error), error);
}

inline std::string descriptionOf(AtspiAccessible *object) {
    GError *error = nullptr;
    return take(atspi_accessible_get_description(object, &error), error);
}

// The whole text of a text object.
inline std::string textOf(AtspiText *text) {
    GError *error = nullptr;
    return take(atspi_text_get_text(text, 0, -1, &error), error);
}

// The whole text of an object, empty when it is no text object.
inline std::string textOf(AtspiAccessible *object) {
    Ref<AtspiText> text(atspi_accessible_get_text_iface(object));
    return text ? textOf(text.get()) : std::string();
}

inline bool hasState(AtspiAccessible *object, AtspiStateType state) {
    Ref<AtspiStateSet> states(atspi_accessible_get_state_set(object));
    return states && atspi_state_set_contains(states.get(), state);
}

// How many children the object has; none when the bus cannot tell.
inline int childCount(AtspiAccessible *object) {
    GError *error = nullptr;
    const int count = atspi_accessible_get_child_count(object, &error);
    if (error) {
        g_error_free(error);
        return 0;
    }
    return count;
}

// The object's child at `index`, with a reference; none on an error.
inline Ref<AtspiAccessible> childAt(AtspiAccessible *object, int index) {
    GError *error = nullptr;
    Ref<AtspiAccessible> child(atspi_accessible_get_child_at_index(object, index, &error));
    if (error) {
        g_error_free(error);
        return Ref<AtspiAccessible>();
    }
    return child;
}

// The program's application object on the bus, found by its process id and its window; none
// when the program is not (yet) on the bus with its window. One process can be there twice:
// under GNOME's platform theme (Qt's gtk3 theme) GTK's own bridge registers it first, with no
// children and a socket of its own, and Qt's registers the window. libatspi's cache is left as
// a screen reader has it: turned off for GTK's object, it made libatspi wait on a lock it held.
inline Ref<AtspiAccessible> findApplication(std::int64_t pid) {
    Ref<AtspiAccessible> desktop(atspi_get_desktop(0));
    if (!desktop) {
        return Ref<AtspiAccessible>();
    }
    const int count = childCount(desktop.get());
    for (int i = 0; i < count; ++i) {
        Ref<AtspiAccessible> app = childAt(desktop.get(), i);
        if (!app) {
            continue;
        }
        GError *error = nullptr;
        const guint owner = atspi_accessible_get_process_id(app.get(), &error);
        if (!error && static_cast<std::int64_t>(owner) == pid && childCount(app.get()) > 0) {
            return app;
        }
        g_clear_error(&error);
    }
    return Ref<AtspiAccessible>();
}

} // namespace obrin::test::atspi
