// Saves what KWin shows of its active window, with KWin's frame around it, as a PNG, through
// KWin's own screenshot service (org.kde.KWin.ScreenShot2), which a Plasma user's screenshot
// tool uses too. KWin lets any client use it when started with
// KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1.
//
//   kwin_screenshot OUT.png      (on the session bus of a running KWin)
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusUnixFileDescriptor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    // No window of its own: the offscreen platform needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    int pipe[2];
    if (::pipe(pipe) != 0) {
        std::perror("kwin_screenshot: pipe");
        return 1;
    }
    // The message holds a copy of the pipe's writing end: it goes before the reading starts,
    // or the pipe would never end.
    QDBusMessage reply;
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("/org/kde/KWin/ScreenShot2"),
            QStringLiteral("org.kde.KWin.ScreenShot2"), QStringLiteral("CaptureActiveWindow"));
        const QVariantMap options{{QStringLiteral("include-decoration"), true},
                                  {QStringLiteral("include-cursor"), false}};
        call << options << QVariant::fromValue(QDBusUnixFileDescriptor(pipe[1]));
        ::close(pipe[1]);
        reply = QDBusConnection::sessionBus().call(call);
    }
    if (reply.type() != QDBusMessage::ReplyMessage) {
        std::fprintf(stderr, "kwin_screenshot: %s\n", qPrintable(reply.errorMessage()));
        return 1;
    }
    const QVariantMap result = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    const int width = result.value(QStringLiteral("width")).toInt();
    const int height = result.value(QStringLiteral("height")).toInt();
    const int stride = result.value(QStringLiteral("stride")).toInt();
    const auto format = QImage::Format(result.value(QStringLiteral("format")).toInt());

    // KWin writes the pixels into the pipe after its reply: read to the end.
    QByteArray pixels;
    char buffer[65536];
    ssize_t n;
    while ((n = ::read(pipe[0], buffer, sizeof buffer)) > 0) {
        pixels.append(buffer, n);
    }
    ::close(pipe[0]);
    if (width <= 0 || height <= 0 || pixels.size() < qsizetype(stride) * height) {
        std::fprintf(stderr, "kwin_screenshot: %d x %d, %lld bytes\n", width, height,
                     static_cast<long long>(pixels.size()));
        return 1;
    }
    const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), width, height, stride,
                       format);
    return image.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
