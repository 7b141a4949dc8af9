// The yardstick for the program's start-up: a bare Qt window of the main
// window's client size with a title, shown the same way, doing nothing.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Bare window");
    window.setFixedSize(425, 225);
    window.move(275, 166);
    window.show();
    window.activateWindow();
    return QApplication::exec();
}
