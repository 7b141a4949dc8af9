// The yardstick for the program's start-up: a bare Qt window of the main
// window's client size with a title, shown the same way, holding the same
// four tabs in the same face over empty pages and running a 100 ms timer
// that does nothing. So the first font lookup, which every window with text
// pays, is on both sides; what the program does beyond it is its own.

#include <QApplication>
#include <QTabWidget>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.setFixedSize(425, 225);
    window.move(275, 166);
    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 0, 425, 225);
    QFont font("Liberation Sans");
    font.setPixelSize(11);
    font.setBold(true);
    tabs->setFont(font);
    for (const char* caption :
         {"Семисегментный индикатор", "ЖК (HD44780) индикатор", " Справка  ", "Свои символы"})
        tabs->addTab(new QWidget, QString::fromUtf8(caption));
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(100);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
