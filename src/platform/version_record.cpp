#include "platform/version_record.h"

#ifdef Q_OS_WIN
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <string>
#include <vector>
#endif

#ifndef QUINTARA_VERSION
#define QUINTARA_VERSION "0.0.0"
#endif

namespace VersionRecord {

QString fromVersionWords(unsigned major, unsigned minor, unsigned patch, unsigned build)
{
    QString text = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(patch);
    if (build != 0) {
        text += QLatin1Char('.') + QString::number(build);
    }
    return text;
}

#ifdef Q_OS_WIN
std::optional<QString> ofProgramFile(const QString& path)
{
    const std::wstring file = path.toStdWString();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
    if (size == 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> data(size);
    if (!GetFileVersionInfoW(file.c_str(), 0, size, data.data())) {
        return std::nullopt;
    }
    VS_FIXEDFILEINFO* info = nullptr;
    UINT infoSize = 0;
    if (!VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &infoSize) ||
        infoSize < sizeof(VS_FIXEDFILEINFO) || info->dwSignature != 0xFEEF04BD) {
        return std::nullopt;
    }
    return fromVersionWords(HIWORD(info->dwProductVersionMS), LOWORD(info->dwProductVersionMS),
                            HIWORD(info->dwProductVersionLS), LOWORD(info->dwProductVersionLS));
}

namespace {

std::optional<QString> fromResource()
{
    std::vector<wchar_t> path(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return std::nullopt;
        }
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return ofProgramFile(QString::fromWCharArray(path.data(), static_cast<qsizetype>(path.size())));
}

} // namespace
#endif

QString installedVersion()
{
#ifdef Q_OS_WIN
    static const QString version = fromResource().value_or(QStringLiteral(QUINTARA_VERSION));
    return version;
#else
    return QStringLiteral(QUINTARA_VERSION);
#endif
}

} // namespace VersionRecord
