/*
 * Answers questions about the program, the processor and the network afresh at each call, keeping
 * nothing between calls. The system's own names are folded into a few short ones, and unknown
 * names pass through.
 */
#include "platform/Device.h"

#include <filesystem>
#include <span>

#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netpacket/packet.h>
#include <sys/utsname.h>

#include "platform/Owned.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

namespace brakkon::device {
namespace {

std::string phoneName(const std::string& interface) {
    std::error_code error;
    // With an error code the test does not throw; a failure counts as not wireless.
    if (std::filesystem::exists("/sys/class/net/" + interface + "/wireless", error)) return "wifi";
    return interface.starts_with("ww") ? "3g" : interface;
}

}  // namespace

std::string applicationVersion() {
    return BRAKKON_VERSION;
}

std::string cpuArchitecture() {
    // The setting is given back as written, without the folding below.
    if (const std::string& cpu = platform().settings().cpu; !cpu.empty()) return cpu;
    utsname system{};
    uname(&system);
    const std::string machine = system.machine;
    // The ending also covers "i386" and "i686".
    if (machine == "x86_64" || machine.ends_with("86")) return "x86";
    return machine == "aarch64" || machine.starts_with("arm") ? "arm" : machine;
}

std::optional<std::vector<NetworkInterface>> networkInterfaces() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return std::nullopt;
    const Owned<ifaddrs, freeifaddrs> list(first);

    std::vector<NetworkInterface> interfaces;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // The system lists an interface once per address, and some entries have none. Only the
        // packet entry carries the hardware address, so the others are skipped.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET || entry->ifa_flags & IFF_LOOPBACK)
            continue;
        const auto& link = *reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // The stated length can exceed the field, so it is cut to the bytes that are there.
        const std::span address(link.sll_addr, std::min<std::size_t>(link.sll_halen, sizeof(link.sll_addr)));
        interfaces.push_back({phoneName(entry->ifa_name), fmt::format("{:02X}", fmt::join(address, ":")),
                              (entry->ifa_flags & IFF_RUNNING) != 0});
    }
    return interfaces;
}

}  // namespace brakkon::device
