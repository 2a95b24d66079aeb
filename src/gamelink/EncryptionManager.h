// Readies the encryption library during start-up.
#pragma once

#include "core/Manager.h"

namespace cb {

class EncryptionManager : public Manager {
public:
    void Enter() override;
};

} // namespace cb
