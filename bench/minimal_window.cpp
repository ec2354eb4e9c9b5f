// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Tallimo's start-up, memory and idle figures: a Qt Widgets program that shows
// one empty window of the main window's size and does nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    // The main window's client area: 5610 twips wide, and tall enough for its lowest control (the
    // Exit button's bottom at 3615 twips plus a 60-twip margin), at 15 twips a pixel.
    window.setFixedSize(374, 245);
    window.setWindowTitle("Minimal window");
    window.show();
    return application.exec();
}
