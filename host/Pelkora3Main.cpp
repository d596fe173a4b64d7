/*
 * Entry point; passes its arguments to Host::winMain and returns its exit code.
 */
#include "Host.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand)
{
    return Host::winMain(instance, commandLine, showCommand);
}
