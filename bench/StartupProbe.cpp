// Watches the screen of an X server for a program's first drawing, so that
// its start-up can be timed from outside, without changing the program.
//
//   znakomer_startup_probe wait black|painted|digit X Y -- program [args...]
//     starts the program, polls the root window's pixel at (X, Y) and prints
//     "<milliseconds from start> <pid>" once it is black (the digit's outline)
//     or, for "painted", no longer the white of the empty screen; for "digit",
//     once the digit is drawn whole, the corner of its top bar at (X, Y), as
//     "locate" finds it (a window that shows black before it paints, or shows
//     another black frame, cannot pass for it). The program keeps running.
//   znakomer_startup_probe wait-cpu black|painted|digit X Y -- program [args...]
//     the same, with a third figure: the milliseconds of CPU the program's
//     threads had used by then, which a machine busy with other work
//     stretches far less than the time.
//   znakomer_startup_probe shows PICTURE X Y -- command [args...]
//     runs the command (the input that turns a page, say) and prints the
//     milliseconds from its start until the screen at (X, Y) shows PICTURE
//     (a PNG) pixel for pixel: until a page is drawn whole for the first time.
//   znakomer_startup_probe grab PICTURE X Y W H
//     saves that part of the screen as PICTURE, for "shows" to compare with
//     (a picture saved by another tool may carry a gamma that Qt applies).
//   znakomer_startup_probe locate X Y W H
//     prints the screen position of the top-left corner of the digit's top
//     bar (segment a, dark) inside that region, or fails: the bars a, g and d,
//     dark, stacked 80 pixels apart.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

// A dark bar's outline, 55 by 17 pixels with its top-left corner at (x, y):
// a black ring, white inside.
constexpr int BarWidth = 55, BarHeight = 17;

bool IsBlack(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           (image.pixel(x, y) & 0xFFFFFF) == 0;
}

bool IsWhite(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
}

bool IsBar(const QImage& image, int x, int y) {
    const int right = x + BarWidth - 1, bottom = y + BarHeight - 1;
    return IsBlack(image, x, y) && IsBlack(image, right, y) && IsBlack(image, x, bottom) &&
           IsBlack(image, right, bottom) && IsWhite(image, x + BarWidth / 2, y + BarHeight / 2) &&
           IsWhite(image, x + 1, y + 1);
}

// The bars a, g and d, one above the other, the corner of a at (x, y).
constexpr int BarSpacing = 80, DigitHeight = 2 * BarSpacing + BarHeight;

bool IsDigit(const QImage& image, int x, int y) {
    return IsBar(image, x, y) && IsBar(image, x, y + BarSpacing) &&
           IsBar(image, x, y + 2 * BarSpacing);
}

enum class Sign { Black, Painted, Digit };

bool Shows(Sign sign, int x, int y) {
    if (sign == Sign::Digit)
        return IsDigit(Grab(x, y, BarWidth, DigitHeight), 0, 0);
    const QRgb pixel = Grab(x, y, 1, 1).pixel(0, 0) & 0xFFFFFF;
    return sign == Sign::Black ? pixel == 0 : pixel != 0xFFFFFF;
}

Sign SignNamed(const QString& name) {
    if (name == "digit")
        return Sign::Digit;
    return name == "black" ? Sign::Black : Sign::Painted;
}

// The CPU time the threads of process `pid` have run, in milliseconds.
double CpuMs(qint64 pid) {
    double ns = 0;
    const QDir tasks(QString("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + "/schedstat"));
        if (stat.open(QIODevice::ReadOnly))
            ns += stat.readAll().split(' ').value(0).toDouble();
    }
    return ns / 1e6;
}

int Wait(Sign sign, int x, int y, const QString& program, const QStringList& arguments, bool cpu) {
    QElapsedTimer clock;
    qint64 pid = 0;
    clock.start();
    if (!QProcess::startDetached(program, arguments, QString(), &pid)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return 1;
    }
    while (clock.elapsed() < 20000) {
        if (Shows(sign, x, y)) {
            const double ms = clock.nsecsElapsed() / 1e6;
            if (cpu)
                std::printf("%.1f %lld %.1f\n", ms, static_cast<long long>(pid), CpuMs(pid));
            else
                std::printf("%.1f %lld\n", ms, static_cast<long long>(pid));
            return 0;
        }
        QThread::usleep(500);
    }
    std::fprintf(stderr, "nothing drawn at %d,%d within 20 s\n", x, y);
    std::printf("timeout %lld\n", static_cast<long long>(pid));
    return 1;
}

int WaitFor(const QImage& picture, int x, int y, const QString& program,
            const QStringList& arguments) {
    const QImage wanted = picture.convertToFormat(QImage::Format_RGB32);
    QElapsedTimer clock;
    clock.start();
    if (!QProcess::startDetached(program, arguments)) {
        std::fprintf(stderr, "cannot start %s\n", qPrintable(program));
        return 1;
    }
    while (clock.elapsed() < 20000) {
        if (Grab(x, y, wanted.width(), wanted.height()).convertToFormat(QImage::Format_RGB32) ==
            wanted) {
            std::printf("%.1f\n", clock.nsecsElapsed() / 1e6);
            return 0;
        }
        QThread::usleep(500);
    }
    std::fprintf(stderr, "the picture never showed at %d,%d within 20 s\n", x, y);
    std::printf("timeout\n");
    return 1;
}

int Locate(int x0, int y0, int w, int h) {
    const QImage image = Grab(x0, y0, w, h);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsDigit(image, x, y) && !IsBlack(image, x - 1, y + BarHeight / 2)) {
                std::printf("%d %d\n", x0 + x, y0 + y);
                return 0;
            }
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    if (args.size() >= 7 && (args[1] == "wait" || args[1] == "wait-cpu") && args[5] == "--")
        return Wait(SignNamed(args[2]), args[3].toInt(), args[4].toInt(), args[6], args.mid(7),
                    args[1] == "wait-cpu");
    if (args.size() >= 7 && args[1] == "shows" && args[5] == "--") {
        const QImage picture(args[2]);
        if (picture.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[2]));
            return 2;
        }
        return WaitFor(picture, args[3].toInt(), args[4].toInt(), args[6], args.mid(7));
    }
    if (args.size() == 7 && args[1] == "grab")
        return Grab(args[3].toInt(), args[4].toInt(), args[5].toInt(), args[6].toInt())
                       .save(args[2], "PNG")
                   ? 0
                   : 1;
    if (args.size() == 6 && args[1] == "locate")
        return Locate(args[2].toInt(), args[3].toInt(), args[4].toInt(), args[5].toInt());
    std::fprintf(stderr,
                 "usage: %s wait|wait-cpu black|painted|digit X Y -- program [args]\n"
                 "       %s shows PICTURE X Y -- command [args]\n"
                 "       %s grab PICTURE X Y W H\n"
                 "       %s locate X Y W H\n",
                 argv[0], argv[0], argv[0], argv[0]);
    return 2;
}
