#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// An open file of the box store: unbuffered positional reads and writes. The
// implementation is chosen per platform (box_file_posix.cpp, box_file_win32.cpp).
// Every failure throws BoxStoreError naming the file and the system's reason.
class BoxFile {
public:
    enum class Mode {
        ReadOnly,       // an existing file
        ReadWrite,      // an existing file
        CreateReadWrite // created, or emptied if it exists
    };

    BoxFile() = default;
    static BoxFile open(const std::filesystem::path& path, Mode mode);
    BoxFile(BoxFile&& other) noexcept;
    BoxFile& operator=(BoxFile&& other) noexcept;
    BoxFile(const BoxFile&) = delete;
    BoxFile& operator=(const BoxFile&) = delete;
    ~BoxFile();

    bool isOpen() const;
    std::uint64_t size() const;
    // Reads up to `size` bytes at `offset`; fewer only at the end of the file.
    std::size_t readAt(std::uint64_t offset, void* data, std::size_t size) const;
    // Writes all `size` bytes at `offset` or throws; after a throw any part of
    // them may have reached the file.
    void writeAt(std::uint64_t offset, const void* data, std::size_t size);
    void truncate(std::uint64_t size);
    // Returns once the file's data and length are on the disk.
    void sync();
    void close();

    // Renames `from` over `to`, replacing it.
    static void replace(const std::filesystem::path& from, const std::filesystem::path& to);
    // Makes the folder's entries (created, renamed files) durable; no-op where
    // the platform has no such operation.
    static void syncDirectory(const std::filesystem::path& folder);

private:
    void swap(BoxFile& other) noexcept;

    std::filesystem::path _path;
#ifdef _WIN32
    void* _handle = nullptr;
#else
    int _fd = -1;
#endif
};
