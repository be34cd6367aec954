#pragma once
// Reports events to the attribution service, each by the token that service assigned to it.

#include <string_view>

#include "registry/ServiceRegistry.h"

namespace tolvar {

class IAttributionSystem : public ISystem {
public:
    virtual void LogEvent(std::string_view evtToken) = 0;
};

}  // namespace tolvar
