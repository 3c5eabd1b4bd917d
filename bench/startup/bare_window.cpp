// The peers of the start-up benchmark: a bare Qt Widgets window of the
// application's size that reports its first frame the way the application does;
// with --label it also paints one line of text (the fonts set up and a glyph
// run drawn, as any window with words must).

#include "platform/first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(1280, 800);
    if (QApplication::arguments().contains(QStringLiteral("--label"))) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(new QLabel(QStringLiteral("Quintara Pro")), 0, Qt::AlignCenter);
    }
    afterFirstFrame(&window, [] {
        std::printf("first frame\n");
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    window.show();
    return QApplication::exec();
}
