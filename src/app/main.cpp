// tessarine: publishes without a display, and hands every start that can
// show the window to the window program.
#include "app/program.h"

int main(int argc, char* argv[])
{
    return RunProgram(argc, argv, StartWindowProgram);
}
