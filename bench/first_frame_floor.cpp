// The floor for the game's first frame: a bare Qt Widgets program that shows
// one label with Chinese text in a window of the game's size, and nothing else.
// bench_startup_window.sh launches it beside the game and compares the two.
#include <QApplication>
#include <QLabel>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("瓦尔德莫拉：首都之夜"));
    label.setAlignment(Qt::AlignCenter);
    label.resize(1280, 720);
    label.show();
    return app.exec();
}
