// One reward: its picture over its amount or its name. The template "RewardTile" carries it.
#pragma once

#include "engine/scene/Component.h"

namespace cb {

class RewardPicture;
class Text;
struct RewardContent;

class RewardTile : public Component {
public:
    static void Describe(Type<RewardTile>& a_type);

    void SetData(const RewardContent& a_content);

    Ref<RewardPicture> picture;
    Ref<Text> caption;
};

} // namespace cb
