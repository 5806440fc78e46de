// Facts about the device, found once at start-up, and where the design area lies in the view.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Geometry.h"

namespace brakkon {

struct HardwareInfo {
    enum Network { NETWORK_WIFI, NETWORK_3G, NETWORK_ETC };
    enum Cpu { CPU_X86, CPU_ARM, CPU_ETC };

    static constexpr std::array<std::string_view, 3> NETWORK{"WIFI", "3G", "ETC"};
    static constexpr std::array<std::string_view, 3> CPU{"X86", "ARM", "ETC"};
    // The resource set that each CPU class downloads.
    static constexpr std::array<std::string_view, 3> TEXTURE{"IMAGE", "ETC1", "DXT5"};

    // The design area, which every screen is laid out in.
    static constexpr int WIDTH = 800;
    static constexpr int HEIGHT = 480;
    static inline int START_X = 0;
    static inline int START_Y = 0;
    static Point start() { return {static_cast<double>(START_X), static_cast<double>(START_Y)}; }

    static inline std::string VERSION;
    static inline Cpu cpuState = CPU_X86;
    static inline Network netWorkState = NETWORK_WIFI;
    static inline std::string macAdress;

    static void setVersion();
    static void setCPUInfo();
    static void setNetworkInfo();
};

}  // namespace brakkon
