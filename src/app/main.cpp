#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName("Vantrel Software");
    QApplication::setApplicationName("Gravale");
    QMainWindow window;
    window.setWindowTitle("Gravale - [untitled]");
    window.resize(1024, 768);
    window.show();
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);
    return app.exec();
}
