// Watches the screen of an X server for a program's first drawing, so that
// its start-up can be timed from outside, without changing the program.
//
//   znakomer_startup_probe wait black|painted X Y -- program [args...]
//     starts the program, polls the root window's pixel at (X, Y) and prints
//     "<milliseconds from start> <pid>" once it is black (the digit's outline)
//     or, for "painted", no longer the white of the empty screen. The program
//     keeps running.
//   znakomer_startup_probe locate X Y W H
//     prints the screen position of the top-left corner of the digit's top
//     bar (segment a, dark) inside that region, or fails.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <cstring>

namespace {

QImage Grab(int x, int y, int w, int h) {
    return QGuiApplication::primaryScreen()->grabWindow(0, x, y, w, h).toImage();
}

int Wait(bool black, int x, int y, const QString& program, const QStringList& arguments) {
    QElapsedTimer clock;
    qint64 pid = 0;
    clock.start();
    if (!QProcess::startDetached(program, arguments, QString(), &pid)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return 1;
    }
    while (clock.elapsed() < 20000) {
        const QRgb pixel = Grab(x, y, 1, 1).pixel(0, 0) & 0xFFFFFF;
        if (black ? pixel == 0 : pixel != 0xFFFFFF) {
            std::printf("%.1f %lld\n", clock.nsecsElapsed() / 1e6, static_cast<long long>(pid));
            return 0;
        }
        QThread::usleep(500);
    }
    std::fprintf(stderr, "nothing drawn at %d,%d within 20 s\n", x, y);
    std::printf("timeout %lld\n", static_cast<long long>(pid));
    return 1;
}

int Locate(int x0, int y0, int w, int h) {
    const QImage image = Grab(x0, y0, w, h);
    const auto black = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
               (image.pixel(x, y) & 0xFFFFFF) == 0;
    };
    const auto white = [&](int x, int y) {
        return x < image.width() && y < image.height() &&
               (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    };
    // Segment a's outline: 55 by 17 pixels, black ring, white inside.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (black(x, y) && black(x + 54, y) && black(x, y + 16) && black(x + 54, y + 16) &&
                white(x + 27, y + 8) && white(x + 1, y + 1) && !black(x - 1, y + 8)) {
                std::printf("%d %d\n", x0 + x, y0 + y);
                return 0;
            }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() >= 7 && args[1] == "wait" && args[5] == "--")
        return Wait(args[2] == "black", args[3].toInt(), args[4].toInt(), args[6], args.mid(7));
    if (args.size() == 6 && args[1] == "locate")
        return Locate(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());
    std::fprintf(stderr,
                 "usage: %s wait black|painted X Y -- program [args]\n"
                 "       %s locate X Y W H\n",
                 argv[0], argv[0]);
    return 2;
}
