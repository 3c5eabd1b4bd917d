#pragma once

// Plain C++ (no Qt): the Windows Data Protection API for the current user.
// Kept free of Qt so that it builds and runs with a bare MinGW toolchain.

#include <cstdint>
#include <optional>
#include <vector>

namespace dpapi {

using Bytes = std::vector<unsigned char>;

// The DPAPI blob of `plain`, bound to the current Windows user and to this
// program's entropy; nullopt when Windows refuses (its error code in `error`).
std::optional<Bytes> protect(const Bytes& plain, std::uint32_t* error = nullptr);

// The original bytes; nullopt when the blob is altered, another user's or not a blob.
std::optional<Bytes> unprotect(const Bytes& blob, std::uint32_t* error = nullptr);

} // namespace dpapi
