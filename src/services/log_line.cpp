#include "services/log_line.h"

#include <QDebug>

void logLine(const QString& line)
{
    qDebug().noquote() << line;
}

QString errorText(const std::exception& error)
{
    return QString::fromStdString(error.what());
}
