#include "DesktopBell.h"

#include "BellPolicy.h"

#include "design/DesignTable.h"

#include <QApplication>

#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef OBRIN_HAVE_CANBERRA
#include <canberra.h>
#include <dlfcn.h>
#endif

namespace obrin {

namespace {

#ifdef OBRIN_HAVE_CANBERRA
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

// libasound prints each failed look-up of its default device to standard error, some eight
// lines for every bell on a machine with no sound card; the one line the bell policy writes
// says the same once.
bool quietenAlsa() {
    void *library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        return false;
    }
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    if (auto set =
            reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler"))) {
        set(&ignoreAlsaError);
    }
    return true;
}

// libcanberra, loaded on the first bell that needs it: loading it at every start would cost
// X11 sessions, which never need it, a few libraries and their start-up time.
class Canberra {
public:
    Canberra() {
        library_ = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library_) {
            return;
        }
        load(create_, "ca_context_create");
        load(setDriver_, "ca_context_set_driver");
        load(changeProps_, "ca_context_change_props");
        load(open_, "ca_context_open");
        load(play_, "ca_context_play");
        load(destroy_, "ca_context_destroy");
        load(strerror_, "ca_strerror");
    }
    // libcanberra and libasound stay loaded to the end of the process: they keep caches in
    // their globals, which unloading would only turn into leaks.
    ~Canberra() {
        for (ca_context *&context : contexts_) {
            close(context);
        }
    }
    Canberra(const Canberra &) = delete;
    Canberra &operator=(const Canberra &) = delete;

    SoundResult playBell(SoundDriver driver) {
        if (!create_ || !setDriver_ || !changeProps_ || !open_ || !play_ || !destroy_ ||
            !strerror_) {
            return {false, "libcanberra.so.0 cannot be loaded"};
        }
        ca_context *&context = contexts_[static_cast<std::size_t>(driver)];
        int error = context ? CA_SUCCESS : openContext(context, driver);
        if (error == CA_SUCCESS) {
            error = play_(context, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION,
                          "Year cannot be shown", nullptr);
        }
        if (error == CA_SUCCESS) {
            return {true, {}};
        }
        // A server that went away (or was never there) is looked for afresh next time.
        close(context);
        return {false, strerror_(error)};
    }

private:
    template <typename Function> void load(Function &function, const char *name) {
        function = reinterpret_cast<Function>(dlsym(library_, name));
    }

    int openContext(ca_context *&context, SoundDriver driver) {
        int error = create_(&context);
        if (error != CA_SUCCESS) {
            context = nullptr;
            return error;
        }
        if (driver == SoundDriver::Alsa && !alsaQuiet_) {
            alsaQuiet_ = quietenAlsa();
        }
        error = setDriver_(context, driver == SoundDriver::PulseAudio ? "pulse" : "alsa");
        if (error == CA_SUCCESS) {
            const std::string name(design::kApplicationTitle);
            error = changeProps_(context, CA_PROP_APPLICATION_NAME, name.c_str(),
                                 CA_PROP_APPLICATION_ID, "obrin", CA_PROP_APPLICATION_ICON_NAME,
                                 "obrin", nullptr);
        }
        if (error == CA_SUCCESS) {
            error = open_(context);
        }
        return error;
    }

    void close(ca_context *&context) {
        if (context) {
            destroy_(context);
            context = nullptr;
        }
    }

    void *library_ = nullptr;
    bool alsaQuiet_ = false;
    decltype(&ca_context_create) create_ = nullptr;
    decltype(&ca_context_set_driver) setDriver_ = nullptr;
    decltype(&ca_context_change_props) changeProps_ = nullptr;
    decltype(&ca_context_open) open_ = nullptr;
    decltype(&ca_context_play) play_ = nullptr;
    decltype(&ca_context_destroy) destroy_ = nullptr;
    decltype(&ca_strerror) strerror_ = nullptr;
    std::array<ca_context *, 2> contexts_{}; // one for each SoundDriver
};
#endif

} // namespace

class DesktopBell::Devices final : public BellDevices {
public:
    bool hasDisplayBell() const override {
        return QGuiApplication::platformName() == QLatin1String("xcb");
    }

    void ringDisplayBell() override { QApplication::beep(); }

    std::string environment(const char *name) const override {
        const char *value = std::getenv(name);
        return value ? value : "";
    }

    bool isSocket(const std::string &path) const override {
        struct stat status {};
        return stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode);
    }

    SoundResult playThemeBell(SoundDriver driver) override {
#ifdef OBRIN_HAVE_CANBERRA
        if (!canberra_) {
            canberra_ = std::make_unique<Canberra>();
        }
        return canberra_->playBell(driver);
#else
        Q_UNUSED(driver);
        return {false, "built without libcanberra"};
#endif
    }

    void warn(const std::string &line) override {
        std::fprintf(stderr, "%s\n", line.c_str());
    }

private:
#ifdef OBRIN_HAVE_CANBERRA
    std::unique_ptr<Canberra> canberra_; // made on the first bell through the sound theme
#endif
};

DesktopBell::DesktopBell()
    : devices_(std::make_unique<Devices>()), policy_(std::make_unique<BellPolicy>(*devices_)) {}

DesktopBell::~DesktopBell() = default;

void DesktopBell::beep() {
    policy_->ring();
}

} // namespace obrin
