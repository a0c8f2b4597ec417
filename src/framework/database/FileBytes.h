#pragma once
// A file known by its bytes: a 64-bit digest of everything in it, read in large blocks. It tells
// whether a file whose time stamp moved still holds the very bytes it held (a `touch`, a copy of
// itself); it is no defence against a file made to match on purpose.

#include <QString>

#include <cstdint>
#include <optional>

namespace filebytes {

// The digest of the file at `path`; nothing when it cannot be read whole.
std::optional<std::uint64_t> Digest(const QString& path);

}  // namespace filebytes
