// A text file, as it stands.
#pragma once

#include "engine/scene/Asset.h"

namespace cb {

class TextAsset : public Asset {
public:
    explicit TextAsset(std::string a_text) : m_text(std::move(a_text)) {}

    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

} // namespace cb
