// The life of a client's process.
#pragma once

namespace cb::drive {

// Plays the game and serves the driver's requests until it is told to quit. Returns the exit status.
int RunClient();

} // namespace cb::drive
