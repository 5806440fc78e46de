// Facts about the machine and the installed program.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace brakkon::device {

struct NetworkInterface {
    // "wifi" for a wireless interface, "3g" for a mobile one, otherwise the system's name.
    std::string name;
    std::string hardwareAddress;
    bool isActive = false;
};

// Numbers joined by ".".
std::string applicationVersion();
// The setting `cpu` when there is one; otherwise "x86", "arm" or the system's name for anything else.
std::string cpuArchitecture();
// Nothing when they cannot be listed.
std::optional<std::vector<NetworkInterface>> networkInterfaces();

}  // namespace brakkon::device
