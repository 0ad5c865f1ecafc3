#pragma once

#include <functional>
#include <memory>

#include "engine/render/Pixels.h"

namespace afterhours {

// The pixels behind a picture or a glyph. They never change, so two frames that show the same surfaces look the same,
// and they need not exist until somebody looks at them.
class Surface {
public:
    using Source = std::function<Pixels()>;

    // Pixels are made again whenever they are needed; what cannot be made twice is kept from the first time. The
    // source of a file may run on any thread, and throws DataError if it cannot be read.
    enum class Storage { Remade, Kept, File };

    Surface(Pixels pixels, bool opaque);
    Surface(int width, int height, bool opaque, Source source, Storage storage);

    std::shared_ptr<const Pixels> Read() const;
    bool IsFile() const { return storage == Storage::File; }
    // For a file, on any thread: none if it cannot be read, and Read then tells why.
    std::shared_ptr<const Pixels> TryRead() const;
    // Makes the pixels now if they are to be kept.
    void Settle() const;

    const int width;
    const int height;
    const bool opaque;

private:
    mutable Source source;
    mutable std::shared_ptr<const Pixels> kept;
    Storage storage = Storage::Kept;
};

using SharedSurface = std::shared_ptr<const Surface>;

}  // namespace afterhours
