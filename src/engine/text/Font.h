// A typeface. Characters that it lacks are taken from the fonts of the system.
#pragma once

#include "engine/scene/Asset.h"

#include <memory>
#include <string>

namespace cb {

class FontFace;

class Font : public Asset {
public:
    // From the bytes of a TrueType or OpenType file; throws if they are not one.
    explicit Font(std::string a_bytes);

    const std::shared_ptr<FontFace>& Face() const { return m_face; }

private:
    std::shared_ptr<FontFace> m_face;
};

} // namespace cb
