#include "engine/HardwareInfo.h"

#include "base/Text.h"
#include "engine/Debug.h"
#include "platform/Device.h"

namespace brakkon {
namespace {

constexpr std::size_t kMacAddressDigits = 12;

}  // namespace

void HardwareInfo::setVersion() {
    VERSION = device::applicationVersion();
}

void HardwareInfo::setCPUInfo() {
    const std::string name = toLowerAscii(device::cpuArchitecture());
    cpuState = name == "x86" ? CPU_X86 : name == "arm" ? CPU_ARM : CPU_ETC;
    Debug::info("CPU : " + std::string(CPU[cpuState]));
}

void HardwareInfo::setNetworkInfo() {
    if (const auto interfaces = device::networkInterfaces()) {
        for (const device::NetworkInterface& interface : *interfaces) {
            const std::string name = toLowerAscii(interface.name);
            if (interface.isActive) {
                netWorkState = name == "wifi" ? NETWORK_WIFI : name == "3g" ? NETWORK_3G : NETWORK_ETC;
            }
            const std::string digits = replaceAll(replaceAll(interface.hardwareAddress, "-", ""), ":", "");
            if (digits.size() == kMacAddressDigits) macAdress = digits;
        }
    } else {
        netWorkState = NETWORK_WIFI;
    }
    Debug::info("Network Status : " + std::string(NETWORK[netWorkState]));
    Debug::info("MacAddress : " + macAdress);
}

}  // namespace brakkon
