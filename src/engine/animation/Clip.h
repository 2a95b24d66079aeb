// An animation of described fields on a tree of nodes, with events that call described actions:
//
//     type: Clip
//     length: 0.6                                  # Default: the time of the last key or event.
//     loop: false
//     tracks:
//       Lid:                                       # A node below the player's, or "." for its own.
//         rotation: { 0: 0, 0.3 OutBack: -40 }     # Keys are written as a Curve's are.
//         Image.color.a: { 0: 0, 0.1: 1 }
//         Image.sprite: { 0: Lid, 0.2: LidOpen }   # What cannot be blended changes at its key.
//     events: { 0.2: PlayFxSound Reward, 0.6: [OnOpened, ShowTexts] }
//
// An event goes to the components of the player's node or, when none has the action, of the nearest node above.
#pragma once

#include "engine/animation/Curve.h"
#include "engine/animation/FieldPath.h"
#include "engine/scene/ActionList.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace cb {

class Clip : public Asset {
public:
    struct Track {
        std::string nodePath;
        const TypeInfo* component = nullptr; // Null for a field of the node itself.
        FieldPath path;
        Curve curve;
        // For a field that cannot be blended: its values, of which the curve gives the index.
        std::vector<std::shared_ptr<void>> steps;

        // The track's object below a player's node; empty when it is not there.
        std::pair<Object*, BoundField> Bind(Node& a_player) const;
    };

    struct Event {
        float time = 0;
        ActionCall call;
    };

    static void Describe(Type<Clip>& a_type);
    void OnLoaded() override;

    // Throws DataError when a track or an event would find nothing from this node.
    void CheckAgainst(Node& a_player) const;

    float length = 0; // Seconds.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events; // By time.
};

// The nearest node, from a_start upwards, on which a component has the action.
Node* FindActionReceiver(Node& a_start, std::string_view a_action);

} // namespace cb
