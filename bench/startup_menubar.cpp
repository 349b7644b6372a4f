// The toolkit's floor with a menu bar: a main window holding one label, under a one-item menu.
// Set beside the plain floor, it shows what a menu bar alone costs at start.

#include "StartupProbe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    StartupProbe probe;
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.menuBar()->addMenu(QStringLiteral("&Program"))->addAction(QStringLiteral("E&xit"));
    window.show();
    return app.exec();
}
