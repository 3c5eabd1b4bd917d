// Writes the application icon at the sizes of the hicolor icon theme:
//   make_icon_sizes SOURCE.png OUTPUT_FOLDER NAME
// makes OUTPUT_FOLDER/<N>x<N>/apps/NAME.png for each size, from the largest
// picture of the logo. Smooth scaling only; no display is needed.

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: make_icon_sizes SOURCE.png OUTPUT_FOLDER NAME\n");
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    if (source.isNull()) {
        std::fprintf(stderr, "make_icon_sizes: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        QDir().mkpath(dir);
        const QImage icon = source.convertToFormat(QImage::Format_ARGB32)
                                .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!icon.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "make_icon_sizes: cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    return 0;
}
