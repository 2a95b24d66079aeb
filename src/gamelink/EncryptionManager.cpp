/*
 * Enter runs sodium_init; a negative result is logged and start-up goes on.
 */
#include "gamelink/EncryptionManager.h"

#include "engine/base/Log.h"

#include <sodium.h>

namespace cb {

void EncryptionManager::Enter()
{
    if (sodium_init() < 0)
        Log(ELogLevel::Error, "net", "The encryption library could not be initialised");
}

} // namespace cb
