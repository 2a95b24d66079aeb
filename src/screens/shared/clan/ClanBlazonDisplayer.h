// Draws a clan's emblem: a shield with its outline, a pattern and an icon.
#pragma once

#include "engine/scene/Component.h"
#include "playerdata/clan/ClanBlazon.h"

namespace cb {

class Image;

class ClanBlazonDisplayer : public Component {
public:
    static void Describe(Type<ClanBlazonDisplayer>& a_type);

    // Nothing stands for the empty blazon.
    void LoadPreset(const std::optional<ClanBlazon>& a_preset);
    const ClanBlazon& GetPreset() const { return m_preset; }

    Ref<Image> background;
    Ref<Image> foreground;
    Ref<Image> icon;
    Ref<Image> outline;

private:
    ClanBlazon m_preset;
};

} // namespace cb
