// Tells the leak checker what the system's libraries keep for themselves, and nothing of ours.
#pragma once

namespace brakkon {

// Call it once a driver has been loaded. A library that is unloaded takes with it its only pointers to what
// it has cached, which then looks leaked, and by nobody whom a suppression could name.
void keepDriversLoaded();

}  // namespace brakkon
