/*
 * Builds the storage folder's path anew on each call and hands out the resource server's address
 * from the settings.
 */
#include "engine/URLs.h"

#include "platform/Platform.h"
#include "platform/Settings.h"

namespace brakkon::URLs {

std::string SDCARD() {
    return platform().documentsFolder() + '/' + std::string(FOLDER_NAME);
}

const std::string& RESOURCE() {
    return platform().settings().resourceServer;
}

}  // namespace brakkon::URLs
