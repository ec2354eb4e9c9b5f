// Tallimo: arithmetic drill and worksheets.
#include <QApplication>

#include "shell/program.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallimo"));
    tallimo::Program program;
    program.show();
    // The event loop's exit code becomes the program's once the loop ends.
    return QApplication::exec();
}
