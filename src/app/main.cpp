/*
 * Hands runProgram the function that makes the application, not a finished object.
 */
#include "app/ZoMobile.h"
#include "platform/Program.h"

int main(int argc, char** argv) {
    return brakkon::runProgram(argc, argv, brakkon::make<brakkon::ZoMobile>);
}
