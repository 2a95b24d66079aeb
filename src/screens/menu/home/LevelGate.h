// The level from which the features shared with other players open.
#pragma once

namespace cb {

// True from that level on; below it, tells the player when the feature opens.
bool PassesMultiplayerGate();

} // namespace cb
