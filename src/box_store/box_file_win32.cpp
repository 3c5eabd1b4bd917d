#include "box_store/box_file.h"
#include "box_store/box_store_error.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <iterator>
#include <string>
#include <utility>

namespace {

std::string displayPath(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string systemMessage(DWORD error)
{
    char* buffer = nullptr;
    // The system allocates the text and stores its address in `buffer`, hence the cast and the
    // LocalFree() below. IGNORE_INSERTS is needed because no arguments are given for placeholders
    // such as %1.
    const DWORD length =
        FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<LPSTR>(&buffer), 0, nullptr);
    std::string message = length > 0 ? std::string(buffer, length) : "error " + std::to_string(error);
    if (buffer != nullptr) {
        LocalFree(buffer);
    }
    // System texts usually end in a full stop and a line break, which would look odd at the end of
    // an exception message.
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.')) {
        message.pop_back();
    }
    return message;
}

[[noreturn]] void throwLastError(const char* action, const std::filesystem::path& path)
{
    // Read first, since building the strings below may change the last error.
    const DWORD error = GetLastError();
    throw BoxStoreError(std::string("Cannot ") + action + " " + displayPath(path) + ": " + systemMessage(error));
}

HANDLE toHandle(void* handle)
{
    return handle == nullptr ? INVALID_HANDLE_VALUE : static_cast<HANDLE>(handle);
}

OVERLAPPED at(std::uint64_t offset)
{
    OVERLAPPED overlapped{};
    // The offset is split into two halves: 5 GiB (0x140000000) gives Offset 0x40000000 and
    // OffsetHigh 1.
    overlapped.Offset = static_cast<DWORD>(offset);
    overlapped.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return overlapped;
}

// Reads and writes are issued in pieces a DWORD can count.
constexpr std::size_t kMaxPiece = 1U << 30;

} // namespace

BoxFile BoxFile::open(const std::filesystem::path& path, Mode mode)
{
    DWORD access = GENERIC_READ;
    DWORD disposition = OPEN_EXISTING;
    if (mode != Mode::ReadOnly) {
        access |= GENERIC_WRITE;
    }
    if (mode == Mode::CreateReadWrite) {
        // CREATE_ALWAYS also empties a file that already exists.
        disposition = CREATE_ALWAYS;
    }
    // Without FILE_SHARE_DELETE, renaming or deleting the file would be refused while this handle
    // is open.
    const HANDLE handle = CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        throwLastError("open", path);
    }
    BoxFile file;
    file._path = path;
    file._handle = handle;
    return file;
}

BoxFile::BoxFile(BoxFile&& other) noexcept
{
    swap(other);
}

BoxFile& BoxFile::operator=(BoxFile&& other) noexcept
{
    BoxFile moved(std::move(other));
    swap(moved);
    return *this;
}

BoxFile::~BoxFile()
{
    close();
}

void BoxFile::swap(BoxFile& other) noexcept
{
    std::swap(_path, other._path);
    std::swap(_handle, other._handle);
}

bool BoxFile::isOpen() const
{
    return _handle != nullptr;
}

std::uint64_t BoxFile::size() const
{
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(toHandle(_handle), &size)) {
        throwLastError("get the size of", _path);
    }
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t BoxFile::readAt(std::uint64_t offset, void* data, std::size_t size) const
{
    auto* p = static_cast<char*>(data);
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED overlapped = at(offset + done);
        // The cap keeps the cast to DWORD from cutting off high bits: a 5 GiB request takes at
        // least five rounds of at most 1 GiB.
        const auto piece = static_cast<DWORD>(std::min(size - done, kMaxPiece));
        DWORD read = 0;
        if (!ReadFile(toHandle(_handle), p + done, piece, &read, &overlapped)) {
            // With an OVERLAPPED on a synchronous handle, reading at the end fails with this error
            // instead of giving 0 bytes. Both cases end in a short count.
            if (GetLastError() == ERROR_HANDLE_EOF) {
                break;
            }
            throwLastError("read", _path);
        }
        if (read == 0) {
            break;
        }
        done += read;
    }
    return done;
}

void BoxFile::writeAt(std::uint64_t offset, const void* data, std::size_t size)
{
    const auto* p = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        OVERLAPPED overlapped = at(offset + done);
        const auto piece = static_cast<DWORD>(std::min(size - done, kMaxPiece));
        DWORD written = 0;
        if (!WriteFile(toHandle(_handle), p + done, piece, &written, &overlapped)) {
            throwLastError("write", _path);
        }
        done += written;
    }
}

void BoxFile::truncate(std::uint64_t size)
{
    // Sets the end directly; SetEndOfFile() would cut at the file pointer and need a seek first.
    FILE_END_OF_FILE_INFO info{};
    info.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    if (!SetFileInformationByHandle(toHandle(_handle), FileEndOfFileInfo, &info, sizeof(info))) {
        throwLastError("truncate", _path);
    }
}

void BoxFile::sync()
{
    // FlushFileBuffers() needs write access, so this throws for a file opened ReadOnly.
    if (!FlushFileBuffers(toHandle(_handle))) {
        throwLastError("sync", _path);
    }
}

void BoxFile::close()
{
    if (_handle != nullptr) {
        CloseHandle(toHandle(std::exchange(_handle, nullptr)));
    }
}

void BoxFile::replace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        return;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) {
        SetLastError(error);
        throwLastError("rename", from);
    }
    // Windows refuses to rename over a file that is open anywhere (a reader, the
    // support tool, a scanner). A file open only by handles that share its
    // deletion can itself be renamed and deleted: move the old one aside, put
    // the new one in its place, and delete the old one, which goes once its last
    // reader closes it (they keep reading the old bytes). A crash in between
    // leaves only the new file under its own name, which the next open
    // restores; a reader that does not share deletion makes the first move
    // fail, and the old file stays in use.
    static std::atomic<unsigned> counter{0};
    std::filesystem::path aside = to;
    wchar_t suffix[48];
    std::swprintf(suffix, std::size(suffix), L".%lu-%u.replaced", GetCurrentProcessId(), counter++);
    aside += suffix;
    if (!MoveFileExW(to.c_str(), aside.c_str(), MOVEFILE_WRITE_THROUGH)) {
        throwLastError("rename", to);
    }
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) {
        const DWORD moveError = GetLastError();
        MoveFileExW(aside.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
        SetLastError(moveError);
        throwLastError("rename", from);
    }
    DeleteFileW(aside.c_str());
}

void BoxFile::syncDirectory(const std::filesystem::path&)
{
    // Windows has no folder flush; MOVEFILE_WRITE_THROUGH makes the rename durable.
}
