// The yardsticks for start-up: a bare window of a given size and nothing
// else, or with one line of text, which is what starting the font system
// costs by itself.
//   empty_window WIDTH HEIGHT [text]
#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int width = argc > 2 ? std::atoi(argv[1]) : 746;
    const int height = argc > 2 ? std::atoi(argv[2]) : 493;
    QWidget window;
    window.resize(width, height);
    if (argc > 3 && std::strcmp(argv[3], "text") == 0) {
        auto* label = new QLabel(QStringLiteral("Cut-off frequency"), &window);
        label->move(8, 8);
    }
    window.show();
    return app.exec();
}
