#include "box_test_support.h"

#include <QFile>

#include <algorithm>
#include <csignal>
#include <stdexcept>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace BoxTest {

std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

QByteArray readFile(const std::filesystem::path& path)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + path.string());
    }
    return file.readAll();
}

void writeFile(const std::filesystem::path& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void truncateFile(const std::filesystem::path& path, std::uint64_t size)
{
    std::filesystem::resize_file(path, size);
}

// Inverts one bit, so the byte changes whatever it held and a second call restores it: 0x41
// becomes 0x01, then 0x41 again. The offset must lie inside the file.
void flipByte(const std::filesystem::path& path, std::uint64_t offset)
{
    QByteArray bytes = readFile(path);
    bytes[static_cast<qsizetype>(offset)] = static_cast<char>(bytes[static_cast<qsizetype>(offset)] ^ 0x40);
    writeFile(path, bytes);
}

void appendBytes(const std::filesystem::path& path, const QByteArray& bytes)
{
    writeFile(path, readFile(path) + bytes);
}

// For i = 7 the numbers are 8, 18, 28, 38, 48 and the stars 8, 12. With i from 0 up, created_at
// keeps three final digits (100 to 999), so its length does not vary.
BoxValue keyRecord(int i)
{
    const std::int64_t n = i;
    return BoxValue::Map{
        {"numbers", BoxValue::IntList{1 + n % 10, 11 + n % 10, 21 + n % 10, 31 + n % 10, 41 + n % 10}},
        {"stars", BoxValue::IntList{1 + n % 11, 12}},
        {"date", "2025-03-07"},
        {"source", "local"},
        {"matched_numbers", nullptr},
        {"matched_stars", nullptr},
        {"created_at", "2025-03-07T18:03:12." + std::to_string(100 + i % 900)},
        {"target_draw_date", "2025-03-07T20:00:00.000"},
        {"synced_to_server", i % 2 == 0},
    };
}

bool LogLines::contains(const std::string& line) const
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

#ifndef _WIN32
FileSizeLimit::FileSizeLimit(std::uint64_t bytes)
{
    // Exceeding the limit raises SIGXFSZ, which would end the test.
    _savedHandler = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_saved);
    rlimit limited = _saved;
    limited.rlim_cur = static_cast<rlim_t>(bytes);
    if (setrlimit(RLIMIT_FSIZE, &limited) != 0) {
        throw std::runtime_error("cannot limit the file size");
    }
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &_saved);
    std::signal(SIGXFSZ, _savedHandler);
}
#else
namespace {

std::wstring quoted(const std::string& argument)
{
    // Arguments here are paths, numbers and role names: no quotes inside.
    const std::filesystem::path wide(argument);
    return L"\"" + wide.wstring() + L"\"";
}

void closeHandle(void*& handle)
{
    if (handle != nullptr) {
        CloseHandle(static_cast<HANDLE>(handle));
        handle = nullptr;
    }
}

} // namespace

HelperProcess::HelperProcess(const std::vector<std::string>& arguments)
{
    std::wstring self(MAX_PATH, L'\0');
    self.resize(GetModuleFileNameW(nullptr, self.data(), static_cast<DWORD>(self.size())));
    std::wstring commandLine = L"\"" + self + L"\"";
    for (const std::string& argument : arguments) {
        commandLine += L" " + quoted(argument);
    }
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE childInput = nullptr;
    HANDLE childOutput = nullptr;
    HANDLE input = nullptr;
    HANDLE output = nullptr;
    if (!CreatePipe(&childInput, &input, &inherit, 0) || !CreatePipe(&output, &childOutput, &inherit, 0)) {
        throw std::runtime_error("cannot make the helper's pipes");
    }
    SetHandleInformation(input, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(output, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION started{};
    const BOOL ok = CreateProcessW(self.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                                   &startup, &started);
    CloseHandle(childInput);
    CloseHandle(childOutput);
    _input = input;
    _output = output;
    if (!ok) {
        closeHandle(_input);
        closeHandle(_output);
        throw std::runtime_error("cannot start the helper: error " + std::to_string(GetLastError()));
    }
    CloseHandle(started.hThread);
    _process = started.hProcess;
}

HelperProcess::~HelperProcess()
{
    if (_process != nullptr) {
        kill();
        wait();
    }
    closeHandle(_input);
    closeHandle(_output);
    closeHandle(_process);
}

std::string HelperProcess::readSome()
{
    char buffer[4096];
    DWORD read = 0;
    if (!ReadFile(static_cast<HANDLE>(_output), buffer, sizeof buffer, &read, nullptr)) {
        return {};
    }
    return std::string(buffer, read);
}

std::string HelperProcess::readToEnd()
{
    std::string all;
    for (std::string piece = readSome(); !piece.empty(); piece = readSome()) {
        all += piece;
    }
    return all;
}

void HelperProcess::closeInput()
{
    closeHandle(_input);
}

void HelperProcess::kill()
{
    TerminateProcess(static_cast<HANDLE>(_process), kKilledStatus);
}

unsigned HelperProcess::wait()
{
    if (WaitForSingleObject(static_cast<HANDLE>(_process), 60000) != WAIT_OBJECT_0) {
        kill();
        WaitForSingleObject(static_cast<HANDLE>(_process), 60000);
    }
    DWORD status = 0;
    GetExitCodeProcess(static_cast<HANDLE>(_process), &status);
    return status;
}
#endif

} // namespace BoxTest
