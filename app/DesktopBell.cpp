#include "DesktopBell.h"

#include <QApplication>

#ifdef OBRIN_HAVE_CANBERRA
#include <canberra.h>
#endif

namespace obrin {

struct DesktopBell::SoundTheme {
#ifdef OBRIN_HAVE_CANBERRA
    SoundTheme() {
        if (ca_context_create(&context) != CA_SUCCESS) {
            context = nullptr;
        }
    }
    ~SoundTheme() {
        if (context) {
            ca_context_destroy(context);
        }
    }
    ca_context *context = nullptr;
#endif
};

DesktopBell::DesktopBell() = default;
DesktopBell::~DesktopBell() = default;

void DesktopBell::beep() {
#ifdef OBRIN_HAVE_CANBERRA
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (!soundTheme_) {
            soundTheme_ = std::make_unique<SoundTheme>();
        }
        if (soundTheme_->context) {
            ca_context_play(soundTheme_->context, 0, CA_PROP_EVENT_ID, "bell",
                            CA_PROP_EVENT_DESCRIPTION, "Obrin", nullptr);
            return;
        }
    }
#endif
    QApplication::beep();
}

} // namespace obrin
