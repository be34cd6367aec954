#pragma once
// Starts the platform's privacy-consent flow when the registry initialises. The game never reads
// the outcome, so the interface has no operations.

#include "registry/ServiceRegistry.h"

namespace tolvar {

class IConsentSystem : public ISystem {};

}  // namespace tolvar
